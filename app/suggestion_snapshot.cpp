// Looks at the window's suggestions as a user would see them: opens the
// window on the full dictionary (or the folder given as the first argument),
// types each case in its direction and saves the window into a folder (the
// second argument, default /tmp): folded letters, capitals with a plain I,
// an inflected Turkish noun,
// a word of the other language, a word typed on the wrong layout, a
// misspelling, and the entry that the first suggestion of the other
// direction leads to (F2).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

#include "app/assistant_loader.h"
#include "app/main_dialog.h"
#include "app/snapshot_setup.h"
#include "engine/script_class.h"

namespace {

using quillon::MainDialog;

void Type(MainDialog* dialog, int source, const QString& text) {
  if (dialog->sourceLanguage() != source) {
    dialog->SetDirection(source, source == quillon::kLanguageEnglish ? quillon::kLanguageTurkish
                                                                     : quillon::kLanguageEnglish);
  }
  // Put in whole, as a paste would: typed keys would go through the
  // keyboard emulation of the source language.
  dialog->inputCombo()->setEditText(text);
  dialog->OnInputChanged();
  // The first lookup that wants suggestions starts building them.
  if (dialog->assistantLoader() != nullptr && dialog->assistantLoader()->assistant() == nullptr) {
    QSignalSpy loaded(dialog->assistantLoader(), &quillon::AssistantLoader::loaded);
    loaded.wait(20000);
  }
  QTest::qWait(100);
}

bool Grab(MainDialog* dialog, const QString& path) {
  const bool saved = dialog->grab().save(path);
  std::printf("%s: %s (%zu suggestions, not found: %d)\n", qPrintable(path), saved ? "saved" : "NOT SAVED",
              dialog->suggestions().size(), int(dialog->notFound()));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  quillon::SnapshotSetup fixture("quillon-suggestion-snapshot");
  const QString database_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QUILLON_REAL_DATABASE_DIR);
  const QDir out(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp"));

  const std::unique_ptr<MainDialog> window = fixture.OpenWindow(database_dir);
  if (window == nullptr) return 1;
  MainDialog& dialog = *window;

  struct Case {
    int source;
    const char* typed;  // UTF-8
    const char* file;
  };
  const Case cases[] = {
      {quillon::kLanguageTurkish, "sisman", "suggest-folded.png"},
      {quillon::kLanguageTurkish, "ISIK", "suggest-capitals.png"},
      {quillon::kLanguageTurkish, "evlerimizden", "suggest-inflected.png"},
      {quillon::kLanguageEnglish, "kitap", "suggest-other-direction.png"},
      {quillon::kLanguageEnglish, "u\xC3\xA7uzehz", "suggest-wrong-layout.png"},
      {quillon::kLanguageEnglish, "abadnon", "suggest-did-you-mean.png"},
      {quillon::kLanguageTurkish, "ogretmen", "suggest-notice.png"},
  };
  bool ok = true;
  for (const Case& c : cases) {
    Type(&dialog, c.source, QString::fromUtf8(c.typed));
    ok = Grab(&dialog, out.filePath(QString::fromLatin1(c.file))) && ok;
  }
  // F2 takes the first suggestion of "kitap": the Turkish entry, direction turned.
  Type(&dialog, quillon::kLanguageEnglish, QStringLiteral("kitap"));
  QTest::keyClick(&dialog, Qt::Key_F2);
  QTest::qWait(100);
  ok = Grab(&dialog, out.filePath(QStringLiteral("suggest-after-f2.png"))) && ok;
  return ok ? 0 : 1;
}
