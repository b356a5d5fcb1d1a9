/*
 * Scans the pasted text once, turning line breaks and tabs into blanks, dropping other controls
 * and unpaired surrogate halves, and stops as soon as the output fills the room.
 */
#include "input/pasted_text.h"

namespace quillon {

QString FitPastedText(const QString& text, int room) {
  QString out;
  if (room <= 0) return out;
  out.reserve(qMin<qsizetype>(text.size(), room));
  for (qsizetype i = 0; i < text.size() && out.size() < room; ++i) {
    const QChar c = text.at(i);
    // A CR directly before LF is skipped, so the pair becomes one blank rather than two.
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) continue;
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      out.append(QLatin1Char(' '));
      continue;
    }
    if (c.category() == QChar::Other_Control) continue;
    if (c.isHighSurrogate()) {
      // A pair goes in whole or not at all; a lone half is dropped.
      const bool paired = i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
      if (!paired) continue;
      // A pair that would overflow the room by one unit ends the copy, so the output never holds a
      // lone half.
      if (out.size() + 2 > room) break;
      out.append(c);
      out.append(text.at(++i));
      continue;
    }
    if (c.isLowSurrogate()) continue;
    out.append(c);
  }
  return out;
}

}  // namespace quillon
