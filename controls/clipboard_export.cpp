// Rich Text and plain text on the clipboard; see clipboard_export.h.

#include "controls/clipboard_export.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "engine/code_page.h"
#include "engine/script_class.h"

namespace quillon {

const char kWindowsRichTextMime[] = "application/x-qt-windows-mime;value=\"Rich Text Format\"";

namespace {

constexpr char kTrailer[] = "}}";

// One font, \f4, in the script's character set; the text follows the blank.
struct ScriptFont {
  int script_class;
  const char* header;
  int code_page;  // the page the charset names
};

// Classes -2, -1, 2 and 8 share the default entry: charset 1 (the reader's
// own), which readers take as the Western page.
constexpr ScriptFont kDefaultFont = {
    2, R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset1\fprq2 Arial;}}{\f4\fs24 )", 1252};
constexpr ScriptFont kScriptFonts[] = {
    {0, R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset238\fprq2 Arial CE;}}{\f4\fs24 )", 1250},
    {1, R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset204\fprq2 Arial Cyr;}}{\f4\fs24 )", 1251},
    {3, R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset161\fprq2 Arial Greek;}}{\f4\fs24 )", 1253},
    {4, R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset162\fprq2 Arial Tur;}}{\f4\fs24 )", 1254},
    {5, R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset177\fprq2 Tahoma;}}{\f4\fs24 )", 1255},
    {6, R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset178\fprq2 Tahoma;}}{\f4\fs24 )", 1256},
    // Baltic: without a header of its own the text would have no font to be
    // read in and its trailer would close groups that were never opened.
    {7, R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset186\fprq2 Arial Baltic;}}{\f4\fs24 )", 1257},
};

const ScriptFont& FontOf(int script_class) {
  for (const ScriptFont& font : kScriptFonts) {
    if (font.script_class == script_class) return font;
  }
  return kDefaultFont;
}

void AppendByteEscape(int byte, QByteArray* out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out->append("\\'");
  out->append(kHex[(byte >> 4) & 0xF]);
  out->append(kHex[byte & 0xF]);
}

// \uN takes a signed 16-bit N; '?' stands in for readers without Unicode.
void AppendUnicodeEscape(char16_t unit, QByteArray* out) {
  out->append("\\u");
  out->append(QByteArray::number(static_cast<int16_t>(unit)));
  out->append('?');
}

// The text up to its first NUL: what follows it would be cut off by any
// program that takes the plain text as a C string.
QString UpToNul(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? text : text.left(nul);
}

}  // namespace

QByteArray RichTextHeader(int script_class) { return QByteArray(FontOf(script_class).header); }

int RichTextCodePage(int script_class) { return FontOf(script_class).code_page; }

QByteArray RichTextOf(const QString& text, int language) {
  const ScriptFont& font = FontOf(ScriptClass(language));
  const QString body = UpToNul(text);
  QByteArray out(font.header);
  out.reserve(out.size() + 4 * body.size() + static_cast<qsizetype>(sizeof kTrailer));
  for (const QChar c : body) {
    const char16_t unit = c.unicode();
    // Every page agrees with ASCII; the engine has tables for the two pages
    // of this edition, and the other scripts' letters go as Unicode.
    int byte = -1;
    if (unit < 0x80) {
      byte = unit;
    } else if (!c.isSurrogate()) {
      byte = CodePointToCodePageByte(unit, font.code_page);
    }
    if (byte >= 0) {
      AppendByteEscape(byte, &out);
    } else {
      AppendUnicodeEscape(unit, &out);
    }
  }
  out.append(kTrailer);
  return out;
}

QMimeData* ClipboardDataOf(const QString& text, int language) {
  auto* data = new QMimeData;
  const QByteArray rich_text = RichTextOf(text, language);
  data->setText(UpToNul(text));
  data->setData(QString::fromLatin1(kRichTextMime), rich_text);
  data->setData(QString::fromLatin1(kWindowsRichTextMime), rich_text);
  return data;
}

void CopyTextToClipboard(const QString& text, int language) {
  QGuiApplication::clipboard()->setMimeData(ClipboardDataOf(text, language));
}

}  // namespace quillon
