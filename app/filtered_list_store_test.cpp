// FilteredListStore: the line format both ways, when a list is written and
// when it is not, files that cannot be read or written, and a saving
// process killed at random moments.

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "app/filtered_list_saver.h"
#include "app/filtered_list_store.h"
#include "engine/script_class.h"

// Lets FilteredList serve as a QTest data column and QFETCH type.
Q_DECLARE_METATYPE(quillon::FilteredList)

namespace quillon {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // An unopenable file reads as a marker no expected content matches, so the comparison fails
  // rather than passing as empty.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QVERIFY and QCOMPARE return from this helper on failure; the failure is still recorded for the
// calling test.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The generation a list is, or -1 when it is none (torn or lost entries).
long GenerationOf(const FilteredList& list) {
  // Shorter than the base is no generation. Otherwise the size fixes n and the list must equal
  // FilteredListSaverGeneration(n) entry for entry: 4003 entries are generation 3 only if the base
  // entries are intact and the last three are "added 0" to "added 2".
  if (list.size() < kSaverBaseEntries) return -1;
  const size_t n = list.size() - kSaverBaseEntries;
  return list == FilteredListSaverGeneration(n) ? static_cast<long>(n) : -1;
}

class FilteredListStoreTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs file bytes with the entries ParseFilteredList must return for them.
  void Parses_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FilteredList>("entries");
    const std::string long_line(200, 'w');
    QTest::newRow("empty file") << QByteArray() << FilteredList{};
    QTest::newRow("one entry") << QByteArray("dog\n") << FilteredList{"dog"};
    QTest::newRow("last line without LF") << QByteArray("dog\ncat") << FilteredList{"dog", "cat"};
    QTest::newRow("CR LF from Windows") << QByteArray("dog\r\ncat\r\n") << FilteredList{"dog", "cat"};
    // Only the CR just before the LF goes; the inner CR and the first of the two at the end stay.
    QTest::newRow("only the CR before LF") << QByteArray("a\rb\r\r\n") << FilteredList{"a\rb\r"};
    QTest::newRow("empty line") << QByteArray("dog\n\ncat\n") << FilteredList{"dog", "", "cat"};
    QTest::newRow("duplicates kept, unsorted") << QByteArray("dog\ncat\ndog\n") << FilteredList{"dog", "cat", "dog"};
    // A 200-byte line stays one entry; the parser never wraps lines.
    QTest::newRow("line over 78 bytes is one entry")
        << QByteArray::fromStdString(long_line + "\nend\n") << FilteredList{long_line, "end"};
    // Bytes above 0x7F pass through with no decoding.
    QTest::newRow("code-page bytes as they are")
        << QByteArray("k\xFDy\xFD\n\xE7ok\n") << FilteredList{"k\xFDy\xFD", "\xE7ok"};
  }
  void Parses() {
    QFETCH(QByteArray, bytes);
    QFETCH(FilteredList, entries);
    QCOMPARE(ParseFilteredList(bytes), entries);
  }

  void FormatsOneLinePerEntry_data() {
    QTest::addColumn<FilteredList>("entries");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty list, empty file") << FilteredList{} << QByteArray();
    QTest::newRow("LF after each") << FilteredList{"dog", "", "cat"} << QByteArray("dog\n\ncat\n");
    // An entry holding a line break still makes exactly one line.
    QTest::newRow("line breaks inside become spaces") << FilteredList{"a\nb", "c\r"} << QByteArray("a b\nc \n");
  }
  void FormatsOneLinePerEntry() {
    QFETCH(FilteredList, entries);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FormatFilteredList(entries), bytes);
  }

  void FileNamesAndFolder() {
    QCOMPARE(FilteredListStore::FileName(kLanguageEnglish), QStringLiteral("lang1.sav"));
    QCOMPARE(FilteredListStore::FileName(kLanguageTurkish), QStringLiteral("lang2.sav"));
    QVERIFY(FilteredListStore::FileName(6).isEmpty());
    // AppDataLocation depends on the application name, so it is set before DefaultDir is called.
    QCoreApplication::setApplicationName(QStringLiteral("filtered-list-store-test"));
    // The per-user data folder, never the current directory.
    const QString dir = FilteredListStore::DefaultDir();
    QVERIFY(QDir::isAbsolutePath(dir));
    QVERIFY(dir.contains(QStringLiteral("filtered-list-store-test")));
  }

  void MissingFilesGiveEmptyListsAndWriteNothing() {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("data"));
    FilteredListStore store(dir);
    store.Load();
    QCOMPARE(store.State(kLanguageEnglish), FilteredListStore::FileState::kLoaded);
    QVERIFY(store.List(kLanguageEnglish).empty());
    QVERIFY(store.List(kLanguageTurkish).empty());
    // Nothing changed, so SaveChanged succeeds without writing and the folder is never created.
    QVERIFY(store.SaveChanged());
    QVERIFY(!QDir(dir).exists());
  }

  void ChangeIsSavedAtOnceAndReadBack() {
    QTemporaryDir tmp;
    FilteredListStore store(tmp.path());
    store.Load();
    // SetList writes at once: once it returns true nothing is pending and the file holds the
    // bytes.
    QVERIFY(store.SetList(kLanguageTurkish, {"k\xFDy\xFD", "dog"}));
    QVERIFY(!store.HasUnsavedChange(kLanguageTurkish));
    QCOMPARE(ReadAll(store.FilePath(kLanguageTurkish)), QByteArray("k\xFDy\xFD\ndog\n"));
    // The other list was not changed: its file is not written.
    QVERIFY(!QFile::exists(store.FilePath(kLanguageEnglish)));

    FilteredListStore again(tmp.path());
    again.Load();
    QCOMPARE(again.List(kLanguageTurkish), (FilteredList{"k\xFDy\xFD", "dog"}));
    // Setting the same list again writes nothing.
    QFile::remove(again.FilePath(kLanguageTurkish));
    QVERIFY(again.SetList(kLanguageTurkish, {"k\xFDy\xFD", "dog"}));
    QVERIFY(!QFile::exists(again.FilePath(kLanguageTurkish)));
  }

  void WindowsFileWrittenBackWithoutCR() {
    QTemporaryDir tmp;
    FilteredListStore store(tmp.path());
    // The CR LF file exists before Load; the save after the change has LF only, as
    // FormatFilteredList writes no CR.
    WriteAll(store.FilePath(kLanguageEnglish), QByteArray("dog\r\ncat\r\n"));
    store.Load();
    FilteredList list = store.List(kLanguageEnglish);
    list.push_back("bird");
    QVERIFY(store.SetList(kLanguageEnglish, list));
    QCOMPARE(ReadAll(store.FilePath(kLanguageEnglish)), QByteArray("dog\ncat\nbird\n"));
  }

  void NeverLoadedIsNeverSaved() {
    // The window closes without having opened the dictionary.
    QTemporaryDir tmp;
    FilteredListStore store(tmp.path());
    WriteAll(store.FilePath(kLanguageEnglish), QByteArray("dog\n"));
    // Without Load the state is kNotLoaded, so SetList refuses, SaveChanged finds nothing pending
    // and the file keeps its content.
    QCOMPARE(store.State(kLanguageEnglish), FilteredListStore::FileState::kNotLoaded);
    QVERIFY(!store.SetList(kLanguageEnglish, {}));
    QVERIFY(store.SaveChanged());
    QCOMPARE(ReadAll(store.FilePath(kLanguageEnglish)), QByteArray("dog\n"));
  }

  void LanguageWithoutAListTakesNothing() {
    QTemporaryDir tmp;
    FilteredListStore store(tmp.path());
    store.Load();
    // Language 6 has no slot, as FileName(6) is empty in FileNamesAndFolder: SetList refuses, List
    // gives the empty list and no file appears.
    QVERIFY(!store.SetList(6, {"x"}));
    QVERIFY(store.List(6).empty());
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList());
  }

  void UnreadableFileIsKeptUntilItsListChanges_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("far too large") << "large";
  }
  void UnreadableFileIsKeptUntilItsListChanges() {
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    FilteredListStore store(tmp.path());
    const QString path = store.FilePath(kLanguageEnglish);
    // A folder at the path or a file one byte over the limit both leave the English list
    // kUnreadable after Load.
    if (kind == QLatin1String("folder")) {
      QVERIFY(QDir().mkpath(path));
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // resize extends the file without writing its bytes, so no 16 MiB are written.
      QVERIFY(file.resize(kMaxFilteredListFileSize + 1));  // sparse
    }
    WriteAll(store.FilePath(kLanguageTurkish), QByteArray("kedi\n"));
    store.Load();
    QCOMPARE(store.State(kLanguageEnglish), FilteredListStore::FileState::kUnreadable);
    QVERIFY(store.List(kLanguageEnglish).empty());
    QCOMPARE(store.List(kLanguageTurkish), FilteredList{"kedi"});

    // Changing the other list and closing leave it as it is.
    QVERIFY(store.SetList(kLanguageTurkish, {"kedi", "köpek"}));
    QVERIFY(store.SaveChanged());
    // Saving the other list and SaveChanged never touch the unreadable file: still a folder, or
    // still its full size.
    QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("folder"));
    if (kind == QLatin1String("large")) QCOMPARE(QFileInfo(path).size(), kMaxFilteredListFileSize + 1);

    if (kind == QLatin1String("large")) {
      // Once the user changes that list, the new list replaces the file.
      QVERIFY(store.SetList(kLanguageEnglish, {"dog"}));
      QCOMPARE(ReadAll(path), QByteArray("dog\n"));
      QCOMPARE(store.State(kLanguageEnglish), FilteredListStore::FileState::kLoaded);
    }
  }

  void EachFileIsSavedOnItsOwn() {
    QTemporaryDir tmp;
    FilteredListStore store(tmp.path());
    store.Load();
    // lang1.sav cannot be replaced: a folder with a file in it stands there.
    const QString blocked = store.FilePath(kLanguageEnglish);
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
    // The failed save returns false but keeps the change pending; the Turkish save below does not
    // depend on it.
    QVERIFY(!store.SetList(kLanguageEnglish, {"dog"}));
    QVERIFY(store.HasUnsavedChange(kLanguageEnglish));
    QVERIFY(store.SetList(kLanguageTurkish, {"kedi"}));
    QCOMPARE(ReadAll(store.FilePath(kLanguageTurkish)), QByteArray("kedi\n"));

    // At close the failed one is tried again and the other still saved.
    QVERIFY(store.SetList(kLanguageTurkish, {"kedi", "at"}));
    // False because the English retry fails again, yet the Turkish change is written.
    QVERIFY(!store.SaveChanged());
    QCOMPARE(ReadAll(store.FilePath(kLanguageTurkish)), QByteArray("kedi\nat\n"));
    // Once the way is free, the kept change reaches the disk.
    QVERIFY(QDir(blocked).removeRecursively());
    // With the folder gone, SaveChanged alone writes the kept English change.
    QVERIFY(store.SaveChanged());
    QCOMPARE(ReadAll(blocked), QByteArray("dog\n"));
  }

  void KillDuringSaveLosesNoEntry() {
    // 200 times: a process saving both lists over and over is killed at a
    // random moment; each file must then hold a whole list, no older than
    // the one the previous run left.
    QTemporaryDir tmp;
    FilteredListStore first(tmp.path());
    first.Load();
    // Both files start at generation 0, the floor for the first run.
    QVERIFY(first.SetList(kLanguageEnglish, FilteredListSaverGeneration(0)));
    QVERIFY(first.SetList(kLanguageTurkish, FilteredListSaverGeneration(0)));
    long english = 0;
    long turkish = 0;
    QRandomGenerator random(20261213);
    // Each saver run continues from the generations on disk, so they climb from run to run.
    for (int run = 0; run < 200; ++run) {
      QProcess saver;
      // The saver program's path comes from QUILLON_FILTERED_LIST_SAVER; loop mode saves both
      // lists over and over.
      saver.start(QStringLiteral(QUILLON_FILTERED_LIST_SAVER),
                  {tmp.path(), QStringLiteral("loop")});
      QVERIFY(saver.waitForStarted());
      // A delay of 0 to 39 ms from a fixed-seed generator, so the kill moments repeat between test
      // runs.
      QTest::qSleep(random.bounded(40));
      ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
      QVERIFY(saver.waitForFinished());

      FilteredListStore store(tmp.path());
      store.Load();
      // A torn or lost list gives -1, which fails the checks below just as an older generation
      // would.
      const long english_now = GenerationOf(store.List(kLanguageEnglish));
      const long turkish_now = GenerationOf(store.List(kLanguageTurkish));
      // Equal is allowed: a kill may land before the saver's first save.
      QVERIFY2(english_now >= english, qPrintable(QStringLiteral("run %1: lang1.sav").arg(run)));
      QVERIFY2(turkish_now >= turkish, qPrintable(QStringLiteral("run %1: lang2.sav").arg(run)));
      english = english_now;
      turkish = turkish_now;
    }
    // The kills did fall while lists were being saved.
    QVERIFY(english > 0 && turkish > 0);
  }

  void SigtermAfterAChangeKeepsIt() {
    // The session ends (log-out, SIGTERM) without closing a window.
    QTemporaryDir tmp;
    FilteredListStore first(tmp.path());
    first.Load();
    QVERIFY(first.SetList(kLanguageEnglish, {"dog"}));
    QProcess program;
    program.start(QStringLiteral(QUILLON_FILTERED_LIST_SAVER), {tmp.path(), QStringLiteral("once")});
    // Waiting for "saved" ensures SetList has returned before the signal is sent.
    QVERIFY(program.waitForReadyRead());
    QCOMPARE(program.readLine().trimmed(), QByteArray("saved"));
    // The saver installs no SIGTERM handler; what is checked is that the change written before the
    // signal remains.
    program.terminate();
    QVERIFY(program.waitForFinished());
    // The saver loaded the "dog" list written above and appended its one entry.
    QCOMPARE(ReadAll(first.FilePath(kLanguageEnglish)), QByteArray("dog\nkept at the end\n"));
  }
};

}  // namespace
}  // namespace quillon

// Builds a QCoreApplication, which FileNamesAndFolder needs in order to set the application name.
QTEST_GUILESS_MAIN(quillon::FilteredListStoreTest)
#include "filtered_list_store_test.moc"
