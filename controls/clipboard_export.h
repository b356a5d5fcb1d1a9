// Copying dictionary text out of the program. Every "Copy to clipboard" (the
// translation view, the word lists, the input field) puts the text on the
// clipboard twice: as plain text, and as Rich Text whose one font carries
// the character set of the text's language, so that a word processor shows
// Turkish (or Cyrillic, Greek, ...) letters in the right font.
//
// The Rich Text has one font table entry, chosen by ScriptClass(language),
// and escapes every character: a character of the script's code page as
// \'hh (its byte there), any other as \uN? (its UTF-16 unit, '?' for readers
// without Unicode). So no text, whatever it holds (braces, backslashes,
// control characters, letters of another script), can break out of the
// group or be misread. Example, Turkish "abc":
//   {\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset162\fprq2
//   Arial Tur;}}{\f4\fs24 \'61\'62\'63}}            (one line, no break)
//
// The text is always the control's own (its selected row or selection);
// callers never read it back from the clipboard, which may hold another
// program's text by then.
//
// Formats offered: "text/plain", "text/rtf" (what X11 and macOS programs
// read) and the Windows format named "Rich Text Format".
//
// Not thread-safe: the clipboard belongs to the user-interface thread.

#ifndef QUILLON_CONTROLS_CLIPBOARD_EXPORT_H_
#define QUILLON_CONTROLS_CLIPBOARD_EXPORT_H_

#include <QByteArray>
#include <QString>

class QMimeData;

namespace quillon {

// Mime type under which Qt hands data to the Windows clipboard format
// "Rich Text Format"; elsewhere it is offered under this name as it stands.
extern const char kWindowsRichTextMime[];
constexpr char kRichTextMime[] = "text/rtf";

// The opening of the Rich Text for script class `script_class` (ScriptClass),
// up to and including the blank before the text. Every class has one.
QByteArray RichTextHeader(int script_class);

// The Windows code page whose bytes the header's font charset names: the
// page in which \'hh escapes are read.
int RichTextCodePage(int script_class);

// The whole Rich Text document for `text` in dictionary language `language`.
// The text ends at its first NUL character, as the plain text does.
QByteArray RichTextOf(const QString& text, int language);

// The clipboard contents for `text`: plain text and both Rich Text names.
// The caller owns the result.
QMimeData* ClipboardDataOf(const QString& text, int language);

// Replaces the clipboard's contents with `text` as plain text and Rich Text.
void CopyTextToClipboard(const QString& text, int language);

}  // namespace quillon

#endif  // QUILLON_CONTROLS_CLIPBOARD_EXPORT_H_
