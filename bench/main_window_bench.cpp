// Benchmarks of the main window's lookup as the user sees it, each beside a
// baseline in the same run:
//
//   BM_KeystrokeToRowsShown   a key pressed in the input combo, until the word
//                             list stands on the nearest headword and the
//                             translation view has been painted with its rows
//   BM_LookupEngineOnly       the same texts through FindEntry (nearest) and
//                             GetTranslation, with no window
//   BM_WordListRefill         the word list page moved to another window of
//                             the index: 164 headwords fetched and shown
//   BM_RefillHeadwordsOnly    the 164 GetHeadword calls and row texts alone
//   BM_Fill164FromVector      164 ready QStrings put into the same list box
//
// The dictionary is the real one when the build has compiled it
// (QUILLON_DATABASE_DIR), else a generated one of 20,000 headwords. The typed
// texts are every 97th headword of the English index. The window runs on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/font_table.h"
#include "app/main_dialog.h"
#include "controls/code_page_text.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"
#include "ui/settings_folder.h"
#include "views/headword_list_box.h"
#include "views/word_list_page.h"
#include "views/word_list_window.h"

namespace quillon {
namespace {

constexpr int kGeneratedHeadwords = 20000;
constexpr int kTypedStride = 97;

// Everything the benchmarks share, made once.
struct Setup {
  std::unique_ptr<TempDir> generated;
  QString database_dir;
  std::unique_ptr<FontTable> fonts;
  std::unique_ptr<MainDialog> dialog;
  DictionaryDatabase database;  // a second reader for the baselines
  std::vector<QString> typed;   // texts to type, in the user's encoding
  std::vector<std::string> typed_bytes;
};

Setup* g_setup = nullptr;

DictionarySource GeneratedDictionary() {
  DictionarySource source;
  for (int i = 0; i < kGeneratedHeadwords; ++i) {
    char english[32], turkish[32];
    std::snprintf(english, sizeof english, "word%05d", i);
    std::snprintf(turkish, sizeof turkish, "kelime%05d", i);
    source.entries[0].push_back({english, {{turkish, 1}}});
    source.entries[1].push_back({turkish, {{english, 1}}});
  }
  return source;
}

bool MakeSetup(Setup* setup) {
  static TempDir settings_dir("main-window-bench-settings");
  UseSettingsFolder(QString::fromStdString(settings_dir.path()));
  const QString real = QStringLiteral(QUILLON_DATABASE_DIR);
  if (QDir(real).exists(QStringLiteral("l1_key.bin"))) {
    setup->database_dir = real;
  } else {
    setup->generated = std::make_unique<TempDir>("main-window-bench");
    if (!WriteDatabase(GeneratedDictionary(), setup->generated->path(), nullptr).ok()) return false;
    setup->database_dir = QString::fromStdString(setup->generated->path());
  }
  std::fprintf(stderr, "dictionary: %s\n", qPrintable(setup->database_dir));

  setup->fonts = std::make_unique<FontTable>(QString());
  MainDialogOptions options;
  options.database_dir = setup->database_dir;
  setup->dialog = std::make_unique<MainDialog>(*setup->fonts, options);
  if (!setup->dialog->Initialise().ok()) return false;
  setup->dialog->show();
  QApplication::processEvents();

  if (!setup->database.OpenDirectory(setup->database_dir.toStdString(), kLanguageEnglish, kLanguageTurkish).ok()) {
    return false;
  }
  setup->database.SetCurrentCount(setup->database.count1());
  for (uint32_t i = 0; i < setup->database.count1(); i += kTypedStride) {
    const std::string headword = setup->database.GetHeadword(static_cast<int32_t>(i), kLanguageEnglish);
    if (headword.size() < 2) continue;
    setup->typed_bytes.push_back(headword);
    setup->typed.push_back(FromCodePage(headword, kLanguageEnglish));
  }
  return !setup->typed.empty();
}

// A key pressed and released in `widget`, as the window system delivers it.
void Key(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// Each iteration is one keystroke: the last character of a typed text
// comes off (Backspace) or goes on again, so every keystroke changes the
// text and leads to a lookup.
void BM_KeystrokeToRowsShown(benchmark::State& state) {
  MainDialog* dialog = g_setup->dialog.get();
  QComboBox* combo = dialog->inputCombo();
  size_t word = 0;
  bool full = false;
  for (auto _ : state) {
    if (!full) {
      state.PauseTiming();
      const QString& text = g_setup->typed[word++ % g_setup->typed.size()];
      combo->lineEdit()->setText(text.left(text.size() - 1));
      const QChar last = text.back();
      state.ResumeTiming();
      const int key = last.isLetter() ? Qt::Key_A + (last.toUpper().unicode() - 'A') : Qt::Key_unknown;
      Key(combo, key, QString(last));
    } else {
      Key(combo, Qt::Key_Backspace, QString());
    }
    full = !full;
    QApplication::processEvents();  // layout and paint of the list and the view
    benchmark::DoNotOptimize(dialog->hasRows());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_LookupEngineOnly(benchmark::State& state) {
  DictionaryDatabase& database = g_setup->database;
  size_t word = 0;
  bool full = false;
  for (auto _ : state) {
    const std::string& typed = g_setup->typed_bytes[word % g_setup->typed_bytes.size()];
    const std::string text = full ? typed : typed.substr(0, typed.size() - 1);
    if (!full) ++word;
    full = !full;
    const int32_t index = database.FindEntry(text.c_str(), kLanguageEnglish, false);
    TranslationResult result = database.GetTranslation(index, kLanguageEnglish, kLanguageTurkish, false);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations());
}

// Two headword numbers in different windows of the index, far apart.
int32_t FarIndex(int32_t count, int step) { return (static_cast<int64_t>(count) * (step % 7 + 1) / 8) % count; }

void BM_WordListRefill(benchmark::State& state) {
  WordListPage* page = g_setup->dialog->wordListPage();
  const int32_t count = static_cast<int32_t>(g_setup->dialog->database()->currentCount());
  int step = 0;
  for (auto _ : state) {
    // Every step lands in another window, so the list is filled anew.
    page->SelectIndex(FarIndex(count, step++));
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * kWindowLength);
}

void BM_RefillHeadwordsOnly(benchmark::State& state) {
  DictionaryDatabase& database = g_setup->database;
  const int32_t count = static_cast<int32_t>(database.count1());
  int step = 0;
  for (auto _ : state) {
    const int32_t base = FarIndex(count, step++) / kWindowStride * kWindowStride;
    std::vector<std::string> rows =
        WindowRows(base, count, [&database](int32_t i) { return database.GetHeadword(i, kLanguageEnglish); });
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kWindowLength);
}

void BM_Fill164FromVector(benchmark::State& state) {
  HeadwordListBox* list = g_setup->dialog->wordListPage()->listBox();
  std::vector<QString> texts;
  for (int i = 0; i < kWindowLength; ++i) texts.push_back(g_setup->typed[i % g_setup->typed.size()]);
  for (auto _ : state) {
    QStringList rows;
    rows.reserve(kWindowLength);
    for (const QString& text : texts) rows.append(text);
    list->SetRows(rows);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * kWindowLength);
}

BENCHMARK(BM_KeystrokeToRowsShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupEngineOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordListRefill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefillHeadwordsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fill164FromVector)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  quillon::InitQuillonResources();
  quillon::Setup setup;
  if (!quillon::MakeSetup(&setup)) {
    std::fprintf(stderr, "main_window_bench: cannot set up the window\n");
    return 1;
  }
  quillon::g_setup = &setup;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  quillon::g_setup = nullptr;
  return 0;
}
