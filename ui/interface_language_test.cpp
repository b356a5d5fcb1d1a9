// The interface-language tables: which ids have an interface, the list
// order, the English fallback, and the texts themselves (complete, Unicode,
// the mended spellings).

#include <QSet>
#include <QtTest>

#include "ui/interface_language.h"

namespace quillon {
namespace {

const int kInterfaceLanguages[kInterfaceLanguageCount] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21};

class InterfaceLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void eighteenLanguagesHaveAnInterface() {
    QList<int> available;
    for (int id = -2; id <= 30; ++id) {
      if (IsInterfaceLanguage(id)) available.append(id);
    }
    QCOMPARE(available, QList<int>(std::begin(kInterfaceLanguages), std::end(kInterfaceLanguages)));
  }

  void listPositionsRoundTrip() {
    for (int p = 0; p < kInterfaceLanguageCount; ++p) {
      QCOMPARE(LanguageAtListPosition(p), kInterfaceLanguages[p]);
      QCOMPARE(ListPositionOfLanguage(kInterfaceLanguages[p]), p);
    }
    QCOMPARE(LanguageAtListPosition(kInterfaceLanguageCount), -1);
    QCOMPARE(LanguageAtListPosition(-1), -1);
    QCOMPARE(ListPositionOfLanguage(5), -1);
    QCOMPARE(ListPositionOfLanguage(0), -1);
  }

  void everyLanguageHasEveryText() {
    for (int language : kInterfaceLanguages) {
      QVERIFY2(!OwnLanguageName(language).isEmpty(), qPrintable(QString::number(language)));
      QVERIFY(!LanguageName(language, 1).isEmpty());
      QVERIFY(!LanguageName(language, 11).isEmpty());
      for (int table = 0; table < kInterfaceTextCount; ++table) {
        const QString text = InterfaceText(table, language);
        QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("%1/%2").arg(language).arg(table)));
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
      }
    }
  }

  void onlyEnglishKeepsEnglishTexts() {
    // A language whose texts are mostly English would be a missing table.
    const QSet<int> same_as_english_allowed = {BTN_OK};
    for (int language : kInterfaceLanguages) {
      if (language == 1) continue;
      int english = 0;
      for (int table = 0; table < kInterfaceTextCount; ++table) {
        if (!same_as_english_allowed.contains(table) && InterfaceText(table, language) == InterfaceText(table, 1)) {
          ++english;
        }
      }
      QVERIFY2(english <= 1, qPrintable(QStringLiteral("language %1: %2 English texts").arg(language).arg(english)));
    }
  }

  void fallsBackToEnglish() {
    // Languages without a table, and ids outside the numbering.
    for (int language : {0, 5, 14, 20, 25, 27, 28, -1, 1000}) {
      QCOMPARE(InterfaceText(TAB_MAIN, language), QStringLiteral("Main"));
      QCOMPARE(InterfaceText(MENU_SELECT_ALL, language), QStringLiteral("Select all"));
    }
    QCOMPARE(InterfaceText(-1, 1), QString());
    QCOMPARE(InterfaceText(kInterfaceTextCount, 11), QString());
    QCOMPARE(LanguageName(3, 9), QStringLiteral("Czech"));
    QCOMPARE(LanguageName(1, 25), QString());
    QCOMPARE(LanguageName(99, 11), QStringLiteral("Turkish"));
    QCOMPARE(OwnLanguageName(25), QString());
  }

  // Texts that once were wrong, and texts that prove a table was not read
  // through the wrong code page.
  void textsReadRight_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("tr filtered") << int(TAB_FILTERED) << 11 << QStringLiteral("Süzülmüş");
    QTest::newRow("tr us intl") << int(KBD_US_INTL) << 11 << QStringLiteral("Amerikan (uluslararası)");
    QTest::newRow("tr us 101") << int(KBD_US101) << 11 << QStringLiteral("Amerikan  101");
    QTest::newRow("tr source") << int(TIP_SOURCE_LANGUAGE) << 11 << QStringLiteral("Kaynak dil");
    QTest::newRow("tr target") << int(TIP_TARGET_LANGUAGE) << 11 << QStringLiteral("Hedef dil");
    QTest::newRow("tr cancel") << int(BTN_CANCEL) << 11 << QStringLiteral("İptal Et");
    QTest::newRow("tr direction") << int(TIP_CHANGE_DIRECTION) << 11 << QStringLiteral("Yönü Değiştir");
    QTest::newRow("tr paste") << int(MENU_PASTE) << 11 << QStringLiteral("Yapıştır");
    QTest::newRow("tr add") << int(MENU_ADD_TO_FILTERED) << 11 << QStringLiteral("Süzülmüşe ekle");
    QTest::newRow("hu add") << int(MENU_ADD_TO_FILTERED) << 8 << QStringLiteral("Hozzáadás a szűrtekhez");
    QTest::newRow("de keyboard") << int(TIP_VIRTUAL_KEYBOARD) << 4 << QStringLiteral("Virtuelle Tastatur");
    QTest::newRow("de exit") << int(TIP_EXIT) << 4 << QStringLiteral("Beenden");
    QTest::newRow("de add") << int(MENU_ADD_TO_FILTERED) << 4 << QStringLiteral("Zu Gefiltert hinzufügen");
    QTest::newRow("de select all") << int(MENU_SELECT_ALL) << 4 << QStringLiteral("Alles markieren");
    QTest::newRow("fr about") << int(TIP_ABOUT) << 2 << QStringLiteral("À propos...");
    QTest::newRow("ru help") << int(TIP_HELP) << 3 << QStringLiteral("Справка");
    QTest::newRow("el cancel") << int(BTN_CANCEL) << 17 << QStringLiteral("Άκυρο");
    QTest::newRow("ar ok") << int(BTN_OK) << 6 << QStringLiteral("موافق");
  }

  void textsReadRight() {
    QFETCH(int, table);
    QFETCH(int, language);
    QTEST(InterfaceText(table, language), "text");
  }

  void namesReadRight() {
    QCOMPARE(OwnLanguageName(15), QStringLiteral("Español"));
    QCOMPARE(OwnLanguageName(11), QStringLiteral("Türkçe"));
    QCOMPARE(OwnLanguageName(3), QStringLiteral("Русский"));
    QCOMPARE(OwnLanguageName(17), QStringLiteral("Ελληνικά"));
    QCOMPARE(LanguageName(4, 2), QStringLiteral("Französisch"));
    QCOMPARE(LanguageName(11, 1), QStringLiteral("İngilizce"));
    QCOMPARE(LanguageName(1, 7), QStringLiteral("Portuguese(Brasilian)"));
  }

  void noTextWasReadAsLatin1() {
    // ğ ı ş Ğ İ Ş read through Latin-1 turn into ð ý þ Ð Ý Þ (Czech alone
    // writes ý); Cyrillic and Greek into accented Latin letters.
    for (int language : kInterfaceLanguages) {
      const QString wrong = language == 9 ? QStringLiteral("ðþÐÞ") : QStringLiteral("ðýþÐÝÞ");
      for (int table = 0; table < kInterfaceTextCount; ++table) {
        const QString text = InterfaceText(table, language);
        for (QChar c : wrong) QVERIFY2(!text.contains(c), qPrintable(text));
      }
      for (QChar c : wrong) QVERIFY(!OwnLanguageName(language).contains(c));
    }
  }

  void mirroredLanguages() {
    QList<int> mirrored;
    for (int id = 0; id <= 28; ++id) {
      if (IsRightToLeftInterface(id)) mirrored.append(id);
    }
    QCOMPARE(mirrored, (QList<int>{6, 14, 24}));
  }

  void fontsOfInterfaceLanguages() {
    QCOMPARE(InterfaceScriptClass(1), 2);
    QCOMPARE(InterfaceScriptClass(3), 1);
    QCOMPARE(InterfaceScriptClass(11), 4);
    QCOMPARE(InterfaceScriptClass(17), 3);
    QCOMPARE(InterfaceScriptClass(6), 6);
    QCOMPARE(InterfaceScriptClass(25), -2);
  }
};

}  // namespace
}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::InterfaceLanguageTest)
#include "interface_language_test.moc"
