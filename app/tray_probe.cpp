// A stand-in for the program on a real X display, for tray_icon_test: opens
// the main window on the dictionary in DIR and walks through hiding and
// showing it. "with-tray" expects a tray manager on the display (the test
// starts trayer): minimising and Escape hide the window to the tray without
// leaving it minimised, and a click on the icon (a real one, by xdotool,
// when it is installed) brings it back. "without-tray" expects none: the
// window minimises and never hides. Ends with 0 when every step held, else
// 1 with the failed step on stderr; 77 when the tray never appeared.
//
//   tray_probe with-tray|without-tray DIR

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <cstdio>

#include "app/about_box.h"
#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "app/tray_icon.h"
#include "resources/resources.h"

namespace quillon {
namespace {

constexpr int kWaitMs = 5000;
constexpr int kSkipped = 77;

int failures = 0;
const MainDialog* probed = nullptr;

void Check(bool held, const char* step) {
  std::fprintf(stderr, "%s: %s", held ? "ok" : "FAILED", step);
  if (!held && probed != nullptr) {
    std::fprintf(stderr, " (visible %d, minimised %d, hidden to the tray %d, active %d, state %d)",
                 probed->isVisible(), probed->isMinimized(), probed->hiddenToTray(), probed->isActiveWindow(),
                 int(probed->windowState()));
  }
  std::fprintf(stderr, "\n");
  if (!held) ++failures;
}

template <typename Condition>
bool WaitFor(Condition condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < kWaitMs) QTest::qWait(20);
  return condition();
}

// A real left click on the tray icon, where xdotool is at hand; else the
// icon's own report of one.
void ClickIcon(MainDialog* dialog) {
  // Apart from the last click: two close together are a double click,
  // which is no second click.
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
  const QRect icon = dialog->trayIcon()->icon()->geometry();
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (!xdotool.isEmpty() && icon.isValid()) {
    const QPoint centre = icon.center();
    QProcess::execute(xdotool, {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                                QStringLiteral("click"), QStringLiteral("1")});
  } else {
    emit dialog->trayIcon()->icon()->activated(QSystemTrayIcon::Trigger);
  }
}

bool ShownNormally(const MainDialog* dialog) {
  return dialog->isVisible() && !dialog->isMinimized() && !dialog->hiddenToTray();
}

bool HiddenToTray(const MainDialog* dialog) {
  return !dialog->isVisible() && !dialog->isMinimized() && dialog->hiddenToTray();
}

int WithTray(MainDialog* dialog) {
  if (!WaitFor([] { return TrayIcon::Available(); })) return kSkipped;
  Check(WaitFor([&] { return dialog->isActiveWindow(); }), "the window starts in front");
  dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);  // Escape
  Check(dialog->trayIcon() != nullptr && dialog->trayIcon()->IsShown(), "the icon is in the tray");
  Check(WaitFor([&] { return HiddenToTray(dialog); }), "Escape hides the window to the tray, not minimised");
  if (dialog->trayIcon() == nullptr) return 1;
  WaitFor([&] { return dialog->trayIcon()->icon()->geometry().isValid(); });

  ClickIcon(dialog);
  Check(WaitFor([&] { return ShownNormally(dialog); }), "a click on the icon shows the window");
  Check(WaitFor([&] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }),
        "and brings it to the front");

  ClickIcon(dialog);
  Check(WaitFor([&] { return HiddenToTray(dialog); }), "a click while it is in front hides it");
  ClickIcon(dialog);
  Check(WaitFor([&] { return ShownNormally(dialog); }), "a second click shows it again");

  // Covered by another window that has the focus: a click brings it to
  // the front instead of hiding it.
  {
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.setGeometry(dialog->frameGeometry());
    other.show();
    other.activateWindow();
    Check(WaitFor([&] { return other.isActiveWindow(); }), "another window takes the focus");
    ClickIcon(dialog);
    Check(WaitFor([&] { return ShownNormally(dialog) && QGuiApplication::focusWindow() == dialog->windowHandle(); }),
          "a click brings the covered window to the front");
  }

  // The desktop's minimise: swallowed, the window goes to the tray.
  dialog->showMinimized();
  Check(WaitFor([&] { return HiddenToTray(dialog); }), "minimising hides the window to the tray");
  Check(!(dialog->windowState() & Qt::WindowMinimized), "and the window forgets it was minimised");
  ClickIcon(dialog);
  Check(WaitFor([&] { return ShownNormally(dialog); }), "the icon brings it back, not minimised");
  Check(!(dialog->windowState() & Qt::WindowMinimized), "its state is normal");

  // The translator unfolded: a click pastes the clipboard's text.
  dialog->Dispatch(WM_MAIN_EXPAND, 0, 0);
  QGuiApplication::clipboard()->setText(QStringLiteral("good morning"));
  dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);
  WaitFor([&] { return HiddenToTray(dialog); });
  ClickIcon(dialog);
  Check(WaitFor([&] { return ShownNormally(dialog); }), "shown with the translator unfolded");
  Check(dialog->sourceEdit()->toPlainText() == QStringLiteral("good morning"), "the clipboard's text is pasted");

  // An open About box hides with the window and comes back with it.
  dialog->ShowAbout();
  QWidget* about = dialog->aboutBox();
  Check(WaitFor([&] { return about->isVisible(); }), "the About box opens");
  dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);
  Check(WaitFor([&] { return HiddenToTray(dialog) && !about->isVisible(); }), "the About box hides with the window");
  ClickIcon(dialog);
  Check(WaitFor([&] { return ShownNormally(dialog) && about->isVisible(); }), "and comes back with it");
  about->close();

  // The icon's Exit ends the program even while the window is hidden.
  QSignalSpy finished(dialog, &QDialog::finished);
  dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);
  WaitFor([&] { return HiddenToTray(dialog); });
  dialog->trayIcon()->menu()->actions().last()->trigger();
  Check(finished.size() == 1, "Exit in the icon's menu ends the hidden window");
  return failures == 0 ? 0 : 1;
}

int WithoutTray(MainDialog* dialog) {
  Check(!TrayIcon::Available(), "no tray on this display");
  dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);  // Escape
  Check(dialog->trayIcon() == nullptr, "no icon is made");
  Check(WaitFor([&] { return dialog->isMinimized(); }), "Escape minimises the window");
  Check(dialog->isVisible(), "which is not hidden: its task-bar button stays");
  dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 1);  // a second copy
  Check(WaitFor([&] { return ShownNormally(dialog); }), "the show message restores it");

  dialog->showMinimized();
  Check(WaitFor([&] { return dialog->isMinimized(); }), "the desktop's minimise minimises");
  QTest::qWait(300);
  Check(dialog->isVisible() && dialog->isMinimized(), "and the window stays minimised, not hidden");
  dialog->showNormal();  // the task-bar button
  Check(WaitFor([&] { return ShownNormally(dialog); }), "restored by the desktop, it is shown");
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: tray_probe with-tray|without-tray DIR\n");
    return 64;
  }
  quillon::InitQuillonResources();
  const quillon::FontTable fonts{QString()};
  quillon::MainDialogOptions options;
  options.database_dir = QString::fromLocal8Bit(argv[2]);
  // Settings and lists of its own, beside the test's dictionary.
  options.settings_file = options.database_dir + QStringLiteral("/probe-settings.ini");
  options.filtered_list_dir = options.database_dir;
  quillon::MainDialog dialog(fonts, options);
  if (!dialog.Initialise().ok()) {
    std::fprintf(stderr, "cannot open the dictionary in %s\n", argv[2]);
    return 2;
  }
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) {
    std::fprintf(stderr, "the window never showed\n");
    return 2;
  }
  quillon::probed = &dialog;
  const QByteArray mode(argv[1]);
  if (mode == "with-tray") return quillon::WithTray(&dialog);
  if (mode == "without-tray") return quillon::WithoutTray(&dialog);
  return 64;
}
