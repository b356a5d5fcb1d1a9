// The cost of the application-wide key adapter (input/key_event_adapter.h),
// each beside the same event in an application without it, in one run:
//
//   BM_OtherEvent/NoAdapter      an event that is no key press, sent to a
//   BM_OtherEvent/Adapter        widget (what every paint, timer and mouse
//                                event pays for the filter)
//   BM_TypedKey/NoAdapter        a key press whose system text is "ı", into a
//                                line edit
//   BM_TypedKey/Adapter          the press of the same physical key under the
//                                Turkish Q emulation, translated to "ı" and
//                                sent on as a new event
//
// Both sides of a pair leave the same text in the edit (checked before the
// timing). Runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "input/key_event_adapter.h"
#include "input/layout_switcher.h"

namespace quillon {
namespace {

constexpr int kScanI = 0x17;  // the key printed I on a US keyboard

struct Setup {
  KeyboardMode mode;
  NullLayoutSwitcher layouts;
  std::unique_ptr<KeyEventAdapter> adapter;
  std::unique_ptr<QLineEdit> edit;

  Setup() : adapter(std::make_unique<KeyEventAdapter>(&mode, &layouts)), edit(std::make_unique<QLineEdit>()) {
    ApplyModeMessage(WM_KBMODE_TURKISH_Q, &mode);
    edit->show();
    edit->setFocus();
  }
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

// Adds the adapter to the application for one benchmark.
class AdapterScope {
 public:
  explicit AdapterScope(bool on) : on_(on) {
    if (on_) qApp->installEventFilter(TheSetup().adapter.get());
  }
  ~AdapterScope() {
    if (on_) qApp->removeEventFilter(TheSetup().adapter.get());
  }

 private:
  bool on_;
};

// One press and release of the I key: with the adapter the key says "i"
// (a US system layout) and is translated; without it the system's Turkish
// layout has already given "ı".
void PressI(QLineEdit* edit, bool adapter) {
  const QString text = adapter ? QStringLiteral("i") : QString::fromUtf8("ı");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, kScanI + 8, 0, 0, text);
  QApplication::sendEvent(edit, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_I, Qt::NoModifier, kScanI + 8, 0, 0, text);
  QApplication::sendEvent(edit, &release);
}

void BM_OtherEvent(benchmark::State& state) {
  const bool adapter = state.range(0) != 0;
  AdapterScope scope(adapter);
  QLineEdit* edit = TheSetup().edit.get();
  for (auto _ : state) {
    QEvent event(QEvent::User);
    benchmark::DoNotOptimize(QApplication::sendEvent(edit, &event));
  }
  state.SetLabel(adapter ? "Adapter" : "NoAdapter");
}
BENCHMARK(BM_OtherEvent)->ArgName("adapter")->Arg(0)->Arg(1);

void BM_TypedKey(benchmark::State& state) {
  const bool adapter = state.range(0) != 0;
  AdapterScope scope(adapter);
  QLineEdit* edit = TheSetup().edit.get();
  edit->clear();
  PressI(edit, adapter);
  if (edit->text() != QString::fromUtf8("ı")) {
    state.SkipWithError("the key did not type the dotless i");
    return;
  }
  int typed = 0;
  for (auto _ : state) {
    PressI(edit, adapter);
    // Keep the edit short, the same for both sides.
    if (++typed == 64) {
      edit->clear();
      typed = 0;
    }
  }
  state.SetLabel(adapter ? "Adapter" : "NoAdapter");
}
BENCHMARK(BM_TypedKey)->ArgName("adapter")->Arg(0)->Arg(1);

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
