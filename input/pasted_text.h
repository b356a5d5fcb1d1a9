// What the input fields accept from the clipboard. A clipboard may hold
// anything: megabytes, line breaks, control characters, letters of other
// scripts. A one-line field takes it as one line: line breaks and tabs
// become blanks, other control characters are dropped, and the text is cut
// to the room left in the field (never between the two halves of a
// surrogate pair). Letters outside the field's code page stay as the user
// sees them; the lookup converts them on its own way into the engine.
//
// Pure and thread-safe.

#ifndef QUILLON_INPUT_PASTED_TEXT_H_
#define QUILLON_INPUT_PASTED_TEXT_H_

#include <QString>

namespace quillon {

// `text` made fit for a one-line field with `room` characters (UTF-16
// units) left; room <= 0 gives an empty text.
QString FitPastedText(const QString& text, int room);

}  // namespace quillon

#endif  // QUILLON_INPUT_PASTED_TEXT_H_
