// Looks at the main window as a user would see it: opens it on the small
// test dictionary (or on the full one when it has been built, or on the
// folder given as the first argument), types "abandon" and saves the window
// to /tmp/quillon-abandon.png, then types "xq" and saves
// /tmp/quillon-xq.png. Run it with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "app/snapshot_setup.h"
#include "engine/test_dictionary.h"

namespace {

bool TypeAndGrab(quillon::MainDialog* dialog, const QString& text, const QString& path) {
  QComboBox* combo = dialog->inputCombo();
  combo->lineEdit()->selectAll();
  QTest::keyClick(combo, Qt::Key_Backspace);
  QTest::keyClicks(combo, text);
  QTest::qWait(50);
  const bool saved = dialog->grab().save(path);
  std::printf("%s: %s (%d rows, not found: %d)\n", qPrintable(path), saved ? "saved" : "NOT SAVED",
              dialog->hasRows() ? int(dialog->lookupWords().size()) : 0, int(dialog->notFound()));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  quillon::SnapshotSetup fixture("quillon-snapshot");
  QString database_dir;
  if (argc > 1) {
    database_dir = QString::fromLocal8Bit(argv[1]);
  } else if (QDir(QStringLiteral(QUILLON_REAL_DATABASE_DIR)).exists(QStringLiteral("l1_key.bin"))) {
    database_dir = QStringLiteral(QUILLON_REAL_DATABASE_DIR);
  } else {
    // The small dictionary, with a word after which "xq" falls.
    quillon::DictionarySource source = quillon::SmallDictionarySource();
    source.entries[0].push_back({"xylophone", {{"ksilofon", quillon::kTagNoun}}});
    source.entries[1].push_back({"ksilofon", {{"xylophone", quillon::kTagNoun}}});
    if (!quillon::WriteDatabase(source, fixture.path(), nullptr).ok()) return 1;
    database_dir = QString::fromStdString(fixture.path());
  }
  std::printf("database: %s\n", qPrintable(database_dir));

  const std::unique_ptr<quillon::MainDialog> window = fixture.OpenWindow(database_dir);
  if (window == nullptr) return 1;
  quillon::MainDialog& dialog = *window;
  bool ok = TypeAndGrab(&dialog, QStringLiteral("abandon"), QStringLiteral("/tmp/quillon-abandon.png"));
  ok = TypeAndGrab(&dialog, QStringLiteral("xq"), QStringLiteral("/tmp/quillon-xq.png")) && ok;
  if (argc > 2) {
    // Also the expanded window with a phrase translated.
    dialog.Dispatch(quillon::WM_MAIN_EXPAND, 0, 0);
    QTest::keyClicks(dialog.sourceEdit(), QString::fromLocal8Bit(argv[2]));
    QTest::qWait(2600);
    ok = dialog.grab().save(QStringLiteral("/tmp/quillon-expanded.png")) && ok;
    std::printf("/tmp/quillon-expanded.png\n");
  }
  return ok ? 0 : 1;
}
