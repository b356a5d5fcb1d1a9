// The headword search as the user sees it, beside the engine alone, in the
// same run:
//
//   BM_SearchToLastRowShown  the search button pressed in the main window,
//                            until the worker has ended, its last row is in
//                            the result list and the list has been painted
//                            scrolled to it. Counter stall_ms: the longest
//                            time the user-interface thread went without
//                            turning its event loop while a search ran (the
//                            worst of all iterations); stall_median_ms: the
//                            median of each search's longest stall, which
//                            says more on a busy machine, where the worst
//                            one may be the system's doing; busy_ms: the
//                            longest stretch of the thread's own processor
//                            time between two turns, which leaves out the
//                            time other processes held the processor.
//   BM_SearchEngineOnly      HeadwordSearchWorker over the same index for
//                            the same text, collecting the headwords in a
//                            vector, with no window
//
// The dictionary is the real one (QUILLON_DATABASE_DIR; the benchmark
// stops without it), in the Turkish direction. The searched text is the one
// of a few short candidates whose result count is nearest to 30,000. The
// window runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "engine/dictionary_database.h"
#include "engine/headword_search_worker.h"
#include "engine/script_class.h"
#include "resources/resources.h"
#include "views/headword_list_box.h"
#include "views/search_results_page.h"

namespace quillon {
namespace {

constexpr uint32_t kWantedResults = 30000;
const char* const kCandidates[] = {"a", "e", "i", "k", "l", "m", "n", "r", "s", "t", "u", "ar", "an", "er", "la"};

struct Setup {
  QTemporaryDir lists;  // the filtered lists, untouched
  std::unique_ptr<FontTable> fonts;
  std::unique_ptr<MainDialog> dialog;
  DictionaryDatabase database;  // a second reader for the baseline
  std::string text;
  uint32_t expected = 0;
};

Setup* g_setup = nullptr;

uint32_t EngineSearch(DictionaryDatabase* database, const std::string& text, std::vector<std::string>* found) {
  std::atomic<bool> abort{false};
  HeadwordSearchCallbacks callbacks;
  if (found != nullptr) callbacks.found = [found](const std::string& headword) { found->push_back(headword); };
  return HeadwordSearchWorker(database, kLanguageTurkish, text, abort, callbacks);
}

// Processor time of the calling thread.
qint64 ThreadCpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool MakeSetup(Setup* setup) {
  const QString dir = QStringLiteral(QUILLON_DATABASE_DIR);
  if (!QDir(dir).exists(QStringLiteral("l2_key.bin"))) {
    std::fprintf(stderr, "search_results_bench: the real dictionary is not built in %s\n", qPrintable(dir));
    return false;
  }
  if (!setup->database.OpenDirectory(dir.toStdString(), kLanguageEnglish, kLanguageTurkish).ok()) return false;
  setup->database.SetCurrentCount(setup->database.count2());
  for (const char* candidate : kCandidates) {
    const uint32_t found = EngineSearch(&setup->database, candidate, nullptr);
    const auto distance = [](uint32_t n) { return n > kWantedResults ? n - kWantedResults : kWantedResults - n; };
    if (setup->text.empty() || distance(found) < distance(setup->expected)) {
      setup->text = candidate;
      setup->expected = found;
    }
  }
  std::fprintf(stderr, "searching Turkish headwords for \"%s\": %u found of %u\n", setup->text.c_str(),
               setup->expected, setup->database.count2());

  setup->fonts = std::make_unique<FontTable>(QString());
  MainDialogOptions options;
  options.database_dir = dir;
  options.filtered_list_dir = setup->lists.path();
  setup->dialog = std::make_unique<MainDialog>(*setup->fonts, options);
  if (!setup->dialog->Initialise().ok()) return false;
  setup->dialog->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0);
  setup->dialog->show();
  QApplication::processEvents();
  return true;
}

void BM_SearchToLastRowShown(benchmark::State& state) {
  MainDialog* dialog = g_setup->dialog.get();
  HeadwordListBox* list = dialog->searchPage()->resultList();
  // A zero timer runs once per turn of the event loop: the longest gap
  // between two runs is the longest the window did not answer.
  QElapsedTimer clock;
  qint64 last_turn = 0;
  qint64 last_turn_cpu = 0;
  qint64 longest_busy = 0;
  qint64 longest_stall = 0;
  qint64 search_stall = 0;
  std::vector<qint64> search_stalls;
  bool searching = false;
  QTimer turn;
  turn.setInterval(0);
  QObject::connect(&turn, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    const qint64 cpu = ThreadCpuNanoseconds();
    if (searching) {
      search_stall = std::max(search_stall, now - last_turn);
      longest_busy = std::max(longest_busy, cpu - last_turn_cpu);
    }
    last_turn = now;
    last_turn_cpu = cpu;
  });
  clock.start();
  turn.start();
  for (auto _ : state) {
    dialog->inputCombo()->setEditText(QString::fromStdString(g_setup->text));
    last_turn = clock.nsecsElapsed();
    last_turn_cpu = ThreadCpuNanoseconds();
    search_stall = 0;
    searching = true;
    dialog->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    while (!dialog->ready()) QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::processEvents();
    list->scrollToBottom();
    list->viewport()->repaint();
    searching = false;
    search_stalls.push_back(search_stall);
    longest_stall = std::max(longest_stall, search_stall);
    if (static_cast<uint32_t>(list->count()) != g_setup->expected) {
      state.SkipWithError("the window lists another number of headwords than the engine finds");
      break;
    }
  }
  turn.stop();
  state.counters["rows"] = g_setup->expected;
  state.counters["stall_ms"] = static_cast<double>(longest_stall) / 1e6;
  state.counters["busy_ms"] = static_cast<double>(longest_busy) / 1e6;
  if (!search_stalls.empty()) {
    std::nth_element(search_stalls.begin(), search_stalls.begin() + search_stalls.size() / 2, search_stalls.end());
    state.counters["stall_median_ms"] = static_cast<double>(search_stalls[search_stalls.size() / 2]) / 1e6;
  }
}

void BM_SearchEngineOnly(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> found;
    const uint32_t count = EngineSearch(&g_setup->database, g_setup->text, &found);
    benchmark::DoNotOptimize(found.data());
    if (count != g_setup->expected) {
      state.SkipWithError("the engine's count changed");
      break;
    }
  }
  state.counters["rows"] = g_setup->expected;
}

BENCHMARK(BM_SearchToLastRowShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchEngineOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  quillon::InitQuillonResources();
  quillon::Setup setup;
  if (!quillon::MakeSetup(&setup)) return 1;
  quillon::g_setup = &setup;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  quillon::g_setup = nullptr;
  return 0;
}
