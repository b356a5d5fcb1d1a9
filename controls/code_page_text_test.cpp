// The crossing between the engine's code-page bytes and the window's Unicode.

#include <QTest>

#include "controls/code_page_text.h"
#include "engine/script_class.h"

namespace quillon {

class CodePageTextTest : public QObject {
  Q_OBJECT

 private slots:
  void convertsByLanguage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Turkish s-cedilla") << QByteArray("\xFE" "eker") << kLanguageTurkish << QString::fromUtf8("şeker");
    QTest::newRow("same byte in English is thorn") << QByteArray("\xFE") << kLanguageEnglish << QString::fromUtf8("þ");
    QTest::newRow("euro sign") << QByteArray("\x80") << kLanguageEnglish << QString::fromUtf8("€");
  }
  void convertsByLanguage() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, language);
    QFETCH(QString, text);
    QCOMPARE(FromCodePage(bytes.toStdString(), language), text);
    QCOMPARE(QByteArray::fromStdString(ToCodePage(text, language)), bytes);
  }

  void characterOutsideThePageNeverMatchesAHeadword() {
    QCOMPARE(QByteArray::fromStdString(ToCodePage(QString::fromUtf8("ş"), kLanguageEnglish)), QByteArray("?"));
    QCOMPARE(QByteArray::fromStdString(ToCodePage(QString::fromUtf8("日本"), kLanguageTurkish)), QByteArray("??"));
  }

  void phraseOutputKeepsCopiedTurkishWords() {
    // English output with a Turkish word copied in: "good Ayşe".
    QCOMPARE(FromPhraseOutput("good Ay\xFE" "e ", kLanguageTurkish, kLanguageEnglish), QString::fromUtf8("good Ayşe "));
    QCOMPARE(FromPhraseOutput("iyi \xFE" "eker ", kLanguageEnglish, kLanguageTurkish), QString::fromUtf8("iyi şeker "));
  }
};

}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::CodePageTextTest)
#include "code_page_text_test.moc"
