// The one way the input fields put text on the clipboard. It writes plain
// text; the clipboard's Rich Text form with the character set of
// `language` is added here, so every field gains it at once.

#ifndef QUILLON_UI_CLIPBOARD_TEXT_H_
#define QUILLON_UI_CLIPBOARD_TEXT_H_

#include <QString>

namespace quillon {

// Puts `text` (a text of `language`) on the clipboard; empty text leaves
// the clipboard alone.
void CopyTextToClipboard(const QString& text, int language);

}  // namespace quillon

#endif  // QUILLON_UI_CLIPBOARD_TEXT_H_
