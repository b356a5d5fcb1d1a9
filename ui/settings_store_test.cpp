// SettingsStore against INI files in a temporary folder: first run, the
// range of every value, the direction rules, corrupt files and the round
// trip through Save.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/settings_store.h"

namespace quillon {
namespace {

// Slot 3 has no language, so KB3 always reads back as Generic.
const SlotLanguages kEditionSlots = {1, 11, 0};

class SettingsStoreTest : public QObject {
  Q_OBJECT

 private:
  // qFatal stops the whole run, because a test on a file that was never written would check the
  // defaults by accident.
  QString WriteFile(const QByteArray& bytes) {
    // A new name each time: QSettings caches a file it has read.
    const QString path = dir_.filePath(QStringLiteral("settings%1.ini").arg(++files_));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
  }

  // One folder per test object. QTemporaryDir deletes it with its contents when the object is
  // destroyed.
  QTemporaryDir dir_;
  int files_ = 0;

 private slots:
  // Qt Test runs init before each test function. Removing settings.ini gives the tests that use
  // that name a start with no file.
  void init() { QFile::remove(dir_.filePath(QStringLiteral("settings.ini"))); }

  // A missing file is a first run, not a failure: Load only probes a file that exists, and
  // QSettings reports no error for an absent one.
  void firstRunGivesDefaults() {
    SettingsStore store(dir_.filePath(QStringLiteral("settings.ini")));
    const StoredSettings s = store.Load(kEditionSlots);
    QVERIFY(!store.lastLoadFailed());
    QCOMPARE(s.interfaceLanguage, 1);
    QVERIFY(s.logoShown);
    QCOMPARE(s.keyboardVirtual, 0);
    QCOMPARE(s.keyboardChoice, (std::array<int, 3>{0, 0, 0}));
    QVERIFY(!s.expanded);
    QCOMPARE(s.sourceLanguage, 1);
    QCOMPARE(s.targetLanguage, 11);
    QVERIFY(s.emptyArticleText.isEmpty());
  }

  void valuesAreRead_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("interface");
    QTest::addColumn<int>("kb1");
    QTest::addColumn<int>("kb2");
    QTest::addColumn<int>("kb3");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");

    QTest::newRow("turkish interface") << QByteArray("[Settings]\nInterface=11\n") << 11 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("swedish interface") << QByteArray("[Settings]\nInterface=21\n") << 21 << 0 << 0 << 0 << 1 << 11;
    // 0, 5, 14, 20, 25, 28 and negative ids fail IsInterfaceLanguage and fall back to 1.
    QTest::newRow("interface 0") << QByteArray("[Settings]\nInterface=0\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("interface 5 has no table") << QByteArray("[Settings]\nInterface=5\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("hebrew has no interface") << QByteArray("[Settings]\nInterface=14\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("interface 20") << QByteArray("[Settings]\nInterface=20\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("interface 25") << QByteArray("[Settings]\nInterface=25\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("interface 28") << QByteArray("[Settings]\nInterface=28\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("interface negative") << QByteArray("[Settings]\nInterface=-6\n") << 1 << 0 << 0 << 0 << 1 << 11;
    // 4294967302 is 2^32 + 6; wrapped to int it would become 6, an accepted interface language.
    // ReadInt parses the text instead, toInt reports overflow, and the fallback 1 is used.
    QTest::newRow("interface huge") << QByteArray("[Settings]\nInterface=4294967302\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("interface text") << QByteArray("[Settings]\nInterface=abc\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("keyboards in range") << QByteArray("[Settings]\nKB1=2\nKB2=1\n") << 1 << 2 << 1 << 0 << 1 << 11;
    // Choices outside 0..2, such as 3 and -1, read as Generic.
    QTest::newRow("keyboard 3") << QByteArray("[Settings]\nKB1=3\nKB2=-1\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("slot without language") << QByteArray("[Settings]\nKB3=2\n") << 1 << 0 << 0 << 0 << 1 << 11;
    // The backward direction (slot 2's language into slot 1's) is kept as read.
    QTest::newRow("turkish to english") << QByteArray("[Settings]\nSource=11\nTarget=1\n") << 1 << 0 << 0 << 0 << 11 << 1;
    QTest::newRow("source equals target") << QByteArray("[Settings]\nSource=11\nTarget=11\n") << 1 << 0 << 0 << 0 << 1 << 11;
    // Source 0 is replaced by slot 0's language 1, which gives the forward pair 1 to 11.
    QTest::newRow("source 0") << QByteArray("[Settings]\nSource=0\nTarget=11\n") << 1 << 0 << 0 << 0 << 1 << 11;
    // Source 0 becomes 1, which gives 1 to 1. That matches neither direction, so the defaults 1
    // and 11 stay.
    QTest::newRow("source 0 target 1") << QByteArray("[Settings]\nSource=0\nTarget=1\n") << 1 << 0 << 0 << 0 << 1 << 11;
    // Target 0 becomes 11, which gives 11 to 11. That is rejected like the row with equal source
    // and target.
    QTest::newRow("target 0 after turkish") << QByteArray("[Settings]\nSource=11\nTarget=0\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("foreign pair") << QByteArray("[Settings]\nSource=3\nTarget=11\n") << 1 << 0 << 0 << 0 << 1 << 11;
    QTest::newRow("out of range pair") << QByteArray("[Settings]\nSource=11\nTarget=900\n") << 1 << 0 << 0 << 0 << 1 << 11;
  }

  void valuesAreRead() {
    QFETCH(QByteArray, ini);
    SettingsStore store(WriteFile(ini));
    const StoredSettings s = store.Load(kEditionSlots);
    QVERIFY(!store.lastLoadFailed());
    QTEST(s.interfaceLanguage, "interface");
    QTEST(s.keyboardChoice[0], "kb1");
    QTEST(s.keyboardChoice[1], "kb2");
    QTEST(s.keyboardChoice[2], "kb3");
    QTEST(s.sourceLanguage, "source");
    QTEST(s.targetLanguage, "target");
  }

  void flagsAndTextAreRead() {
    // Logo and Crib are tested only against zero. KBVirt is returned as stored, with no range
    // check, and Language/0 is read from its own group.
    SettingsStore store(WriteFile("[Settings]\nLogo=0\nCrib=1\nKBVirt=7\n[Language]\n0=No translation\n"));
    const StoredSettings s = store.Load(kEditionSlots);
    QVERIFY(!s.logoShown);
    QVERIFY(s.expanded);
    QCOMPARE(s.keyboardVirtual, 7);
    QCOMPARE(s.emptyArticleText, QStringLiteral("No translation"));
  }

  void corruptFileGivesDefaults_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("unclosed section") << QByteArray("[Settings\nInterface=3\nCrib=1\n");
    // The length is given because the literal holds a NUL byte, which would otherwise end the
    // array after three bytes. All 18 bytes are written.
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01garbage\n[[[\n=\n", 18);
    // A last line that ends in a line continuation is expected to count as unparsable.
    QTest::newRow("continued last line") << QByteArray("a\\\n");
  }

  void corruptFileGivesDefaults() {
    QFETCH(QByteArray, bytes);
    SettingsStore store(WriteFile(bytes));
    const StoredSettings s = store.Load(kEditionSlots);
    QVERIFY(store.lastLoadFailed());
    QCOMPARE(s.interfaceLanguage, 1);
    QVERIFY(!s.expanded);
    QCOMPARE(s.sourceLanguage, 1);

    // The next save replaces the file with readable values.
    StoredSettings chosen;
    chosen.interfaceLanguage = 17;
    // Save sees the parse error, deletes the file, reopens it and writes fresh values. The next
    // Load then succeeds and returns 17.
    QVERIFY(store.Save(chosen, kEditionSlots));
    const StoredSettings again = store.Load(kEditionSlots);
    QVERIFY(!store.lastLoadFailed());
    QCOMPARE(again.interfaceLanguage, 17);
  }

  // A folder with the file's name: either QSettings reports an error or Load's read probe cannot
  // open it. Both set lastLoadFailed.
  void folderInPlaceOfFileGivesDefaults() {
    const QString path = dir_.filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.ini")));
    SettingsStore store(path);
    const StoredSettings s = store.Load(kEditionSlots);
    QVERIFY(store.lastLoadFailed());
    QCOMPARE(s.interfaceLanguage, 1);
  }

  void saveThenLoadRoundTrips() {
    const QString path = dir_.filePath(QStringLiteral("settings.ini"));
    SettingsStore store(path);
    StoredSettings chosen;
    chosen.interfaceLanguage = 6;
    chosen.logoShown = false;
    chosen.keyboardVirtual = 3;
    // Slot 3 is saved as Generic because it has no language, so {2, 1, 2} reads back as {2, 1, 0}.
    chosen.keyboardChoice = {2, 1, 2};
    chosen.expanded = true;
    chosen.sourceLanguage = 11;
    chosen.targetLanguage = 1;
    QVERIFY(store.Save(chosen, kEditionSlots));

    const StoredSettings s = store.Load(kEditionSlots);
    QCOMPARE(s.interfaceLanguage, 6);
    QVERIFY(!s.logoShown);
    QCOMPARE(s.keyboardVirtual, 3);
    QCOMPARE(s.keyboardChoice, (std::array<int, 3>{2, 1, 0}));
    QVERIFY(s.expanded);
    QCOMPARE(s.sourceLanguage, 11);
    QCOMPARE(s.targetLanguage, 1);

    // The names in the file are the ones other copies of the program read;
    // the slot without a language is always written as Generic.
    QSettings raw(path, QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("Settings/Interface")).toInt(), 6);
    QCOMPARE(raw.value(QStringLiteral("Settings/Logo")).toInt(), 0);
    QCOMPARE(raw.value(QStringLiteral("Settings/Crib")).toInt(), 1);
    QCOMPARE(raw.value(QStringLiteral("Settings/KB1")).toInt(), 2);
    QCOMPARE(raw.value(QStringLiteral("Settings/KB3")).toInt(), 0);
    QCOMPARE(raw.value(QStringLiteral("Settings/Source")).toInt(), 11);
    // Save never writes the Language group, so the round trip leaves Language/0 absent.
    QVERIFY(!raw.contains(QStringLiteral("Language/0")));
  }

  void emptyArticleTextIsBounded() {
    // A text of 100000 characters is cut by Load to its first 255.
    SettingsStore store(WriteFile("[Language]\n0=" + QByteArray(100000, 'x') + "\n"));
    QCOMPARE(store.Load(kEditionSlots).emptyArticleText.size(), 255);
  }

  void saveKeepsTheReadOnlyText() {
    // The file parses cleanly, so Save keeps it and only sets Settings values. The Language/0 text
    // written by hand survives.
    SettingsStore store(WriteFile("[Language]\n0=Empty\n"));
    QVERIFY(store.Save(StoredSettings(), kEditionSlots));
    QCOMPARE(store.Load(kEditionSlots).emptyArticleText, QStringLiteral("Empty"));
  }
};

}  // namespace
}  // namespace quillon

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(quillon::SettingsStoreTest)
#include "settings_store_test.moc"
