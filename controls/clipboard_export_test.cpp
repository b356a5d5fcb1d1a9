// Rich Text for the clipboard: the headers of every script class, the
// escapes of hostile texts, the formats offered, and what a real Rich Text
// reader (unrtf) makes of the output.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "controls/clipboard_export.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

constexpr int kRussian = 3;  // a Cyrillic language (script class 1)
constexpr int kLatvian = 12;  // the one Baltic language (script class 7)

QByteArray TurkishHeader() {
  return R"({\rtf1\ansi \deff4\deflang1033{\fonttbl{\f4\fswiss\fcharset162\fprq2 Arial Tur;}}{\f4\fs24 )";
}

// The body between the header and the trailer; the test fails (empty
// result) when either is missing.
QByteArray BodyOf(const QByteArray& rich_text, int language) {
  const QByteArray header = RichTextHeader(ScriptClass(language));
  if (!rich_text.startsWith(header) || !rich_text.endsWith("}}")) return "<malformed>";
  return rich_text.mid(header.size(), rich_text.size() - header.size() - 2);
}

// True when every brace of `document` is paired and the last one closes the
// first: no text can end the document early or leave a group open.
bool BalancedAsOneGroup(const QByteArray& document) {
  int depth = 0;
  for (qsizetype i = 0; i < document.size(); ++i) {
    const char c = document[i];
    if (c == '\\') {
      ++i;  // an escaped character is text
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && --depth == 0 && i != document.size() - 1) return false;
    if (depth < 0) return false;
  }
  return depth == 0;
}

}  // namespace

class ClipboardExportTest : public QObject {
  Q_OBJECT

 private slots:
  void everyScriptClassHasAWholeHeader_data() {
    QTest::addColumn<int>("scriptClass");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<int>("codePage");
    QTest::newRow("none") << -2 << QByteArray("\\fcharset1\\") << 1252;
    QTest::newRow("English") << -1 << QByteArray("\\fcharset1\\") << 1252;
    QTest::newRow("Central European") << 0 << QByteArray("\\fcharset238\\") << 1250;
    QTest::newRow("Cyrillic") << 1 << QByteArray("\\fcharset204\\") << 1251;
    QTest::newRow("Western") << 2 << QByteArray("\\fcharset1\\") << 1252;
    QTest::newRow("Greek") << 3 << QByteArray("\\fcharset161\\") << 1253;
    QTest::newRow("Turkish") << 4 << QByteArray("\\fcharset162\\") << 1254;
    QTest::newRow("Hebrew") << 5 << QByteArray("\\fcharset177\\") << 1255;
    QTest::newRow("Arabic") << 6 << QByteArray("\\fcharset178\\") << 1256;
    QTest::newRow("Baltic") << 7 << QByteArray("\\fcharset186\\") << 1257;
    QTest::newRow("Vietnamese") << 8 << QByteArray("\\fcharset1\\") << 1252;
  }
  void everyScriptClassHasAWholeHeader() {
    QFETCH(int, scriptClass);
    QFETCH(QByteArray, charset);
    QFETCH(int, codePage);
    const QByteArray header = RichTextHeader(scriptClass);
    QVERIFY(header.startsWith("{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f4\\fswiss"));
    QVERIFY(header.contains(charset));
    QVERIFY(header.endsWith(";}}{\\f4\\fs24 "));
    QVERIFY(BalancedAsOneGroup(header + "}}"));
    QCOMPARE(RichTextCodePage(scriptClass), codePage);
  }

  void escapesEveryCharacter_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("plain letters") << kLanguageTurkish << QStringLiteral("abc") << QByteArray(R"(\'61\'62\'63)");
    QTest::newRow("empty") << kLanguageTurkish << QString() << QByteArray();
    QTest::newRow("dotless i in Turkish") << kLanguageTurkish << QStringLiteral(u"ı") << QByteArray(R"(\'FD)");
    QTest::newRow("same byte in English is y-acute")
        << kLanguageEnglish << QStringLiteral(u"ý") << QByteArray(R"(\'FD)");
    QTest::newRow("Turkish letter in English text")
        << kLanguageEnglish << QStringLiteral(u"ş") << QByteArray(R"(\u351?)");
    QTest::newRow("euro sign") << kLanguageEnglish << QStringLiteral(u"€") << QByteArray(R"(\'80)");
    QTest::newRow("braces and backslash")
        << kLanguageEnglish << QStringLiteral("{\\}") << QByteArray(R"(\'7B\'5C\'7D)");
    QTest::newRow("control characters")
        << kLanguageTurkish << QStringLiteral("\t\n\r\x01\x7f") << QByteArray(R"(\'09\'0A\'0D\'01\'7F)");
    QTest::newRow("C1 control") << kLanguageEnglish << QStringLiteral(u"\u0081") << QByteArray(R"(\'81)");
    QTest::newRow("unit above 32767 is negative")
        << kLanguageTurkish << QStringLiteral(u"\uFFFD") << QByteArray(R"(\u-3?)");
    QTest::newRow("pair of surrogates") << kLanguageTurkish << QStringLiteral(u"\U0001F600")
                                        << QByteArray(R"(\u-10179?\u-8704?)");
    QTest::newRow("lone surrogate") << kLanguageTurkish << QString(QChar(0xD800)) << QByteArray(R"(\u-10240?)");
    QTest::newRow("text ends at NUL")
        << kLanguageTurkish << QString::fromUtf16(u"ab\0cd", 5) << QByteArray(R"(\'61\'62)");
    QTest::newRow("Cyrillic without a table goes as Unicode")
        << kRussian << QStringLiteral(u"Да!") << QByteArray(R"(\u1044?\u1072?\'21)");
    QTest::newRow("Baltic") << kLatvian << QStringLiteral("a") << QByteArray(R"(\'61)");
    QTest::newRow("language out of range") << 99 << QStringLiteral(u"é") << QByteArray(R"(\'E9)");
  }
  void escapesEveryCharacter() {
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QByteArray, body);
    const QByteArray rich_text = RichTextOf(text, language);
    QCOMPARE(BodyOf(rich_text, language), body);
  }

  void turkishExampleIsExact() {
    QCOMPARE(RichTextOf(QStringLiteral("abc"), kLanguageTurkish), TurkishHeader() + R"(\'61\'62\'63}})");
  }

  void noTextBreaksTheDocument() {
    // Random texts of ASCII, controls, Latin, Turkish, other scripts and
    // surrogates: the output stays 7-bit printable, one group.
    QRandomGenerator random(20261213);
    const char16_t pool[] = {u'\0', u'\n', u'{', u'}', u'\\', u'a', u'\x1f', u'\x7f', u'é', u'ş', u'İ',
                             u'Ж', u'א', u'€', 0xD83D, 0xDE00, 0xFFFF, u' '};
    for (int round = 0; round < 500; ++round) {
      QString text;
      const int length = random.bounded(40);
      for (int i = 0; i < length; ++i) text.append(QChar(pool[random.bounded(int(std::size(pool)))]));
      for (int language : {kLanguageEnglish, kLanguageTurkish, kRussian, kLatvian, 0}) {
        const QByteArray rich_text = RichTextOf(text, language);
        for (const char c : rich_text) QVERIFY2(c >= 0x20 && c < 0x7f, qPrintable(text));
        QVERIFY2(BalancedAsOneGroup(rich_text), rich_text.constData());
      }
    }
  }

  void offersPlainAndRichText() {
    const QString text = QStringLiteral(u"ılık şeker");
    std::unique_ptr<QMimeData> data(ClipboardDataOf(text, kLanguageTurkish));
    QVERIFY(data->hasText());
    QCOMPARE(data->text(), text);
    QCOMPARE(data->data(QString::fromLatin1(kRichTextMime)), RichTextOf(text, kLanguageTurkish));
    QCOMPARE(data->data(QString::fromLatin1(kWindowsRichTextMime)), RichTextOf(text, kLanguageTurkish));
  }

  void copyReplacesTheClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's text"));
    CopyTextToClipboard(QStringLiteral(u"dağ"), kLanguageTurkish);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->text(), QStringLiteral(u"dağ"));
    QCOMPARE(data->data(QString::fromLatin1(kRichTextMime)), TurkishHeader() + R"(\'64\'61\'F0}})");
  }

  // A real reader must give back exactly the letters that were copied.
  void unrtfReadsTheLettersBack_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Turkish lower case") << kLanguageTurkish << QStringLiteral(u"ışığın güzel çiçeği öğle");
    QTest::newRow("Turkish upper case") << kLanguageTurkish << QStringLiteral(u"IŞIĞIN İĞDE ÇÖÜ Ş");
    QTest::newRow("English accents") << kLanguageEnglish << QStringLiteral(u"café naïve façade € ß");
    QTest::newRow("Turkish word in English") << kLanguageEnglish << QStringLiteral(u"Ayşe Işık");
    QTest::newRow("markup characters") << kLanguageTurkish << QStringLiteral("a{b}\\c <d> & e");
    QTest::newRow("Cyrillic") << kRussian << QStringLiteral(u"Привет, мир");
  }
  void unrtfReadsTheLettersBack() {
    QFETCH(int, language);
    QFETCH(QString, text);
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) QSKIP("unrtf is not installed (apt-get install unrtf): the output is not read back");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("copy.rtf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(RichTextOf(text, language));
    file.close();

    QProcess process;
    process.start(unrtf, {QStringLiteral("--html"), path});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QTextDocument html;
    html.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
    QCOMPARE(html.toPlainText().trimmed(), text);
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::ClipboardExportTest)
#include "clipboard_export_test.moc"
