// CopyTextToClipboard is the one way the lists put a word on the clipboard:
// the copy commands of the report lists (translation view, filtered list)
// and of the headword lists (word list, search results) all come here, so
// that what a copy holds is decided in one place.

#ifndef QUILLON_VIEWS_CLIPBOARD_TEXT_H_
#define QUILLON_VIEWS_CLIPBOARD_TEXT_H_

#include <QString>

namespace quillon {

// Puts `text`, a word of dictionary language `language`, on the clipboard.
void CopyTextToClipboard(const QString& text, int language);

}  // namespace quillon

#endif  // QUILLON_VIEWS_CLIPBOARD_TEXT_H_
