#include "views/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quillon {

void CopyTextToClipboard(const QString& text, int language) {
  // Plain text for now; the language is what a richer format needs to pick
  // the text's character set.
  (void)language;
  QGuiApplication::clipboard()->setText(text);
}

}  // namespace quillon
