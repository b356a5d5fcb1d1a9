// MainDialog: what lies around the dictionary. The tray icon and the rules
// for hiding to it, the window's own menu with "&About...", the About box,
// the help window, and the keyboard's ways to the commands that the mouse
// reaches through the icon bars.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "app/about_box.h"
#include "app/help_window.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "app/tray_icon.h"
#include "controls/icon_button_bar.h"
#include "controls/region_tool_tip.h"
#include "controls/takes_enter.h"
#include "views/translation_view.h"

namespace quillon {

namespace {

// The top bar's buttons by index, in the order the bar was built.
constexpr int kSourceFlagButton = 0;
constexpr int kChangeDirectionButton = 1;
constexpr int kTargetFlagButton = 2;

// Changes the direction from the keyboard, as the three direction buttons do.
const QKeySequence kChangeDirectionKeys(Qt::CTRL | Qt::Key_D);

}  // namespace

void MainDialog::CreateShell() {
  // The history of searched texts is a list to choose from, never a
  // completion: completing "h" to an old search would leave the word list
  // on "h" while the field shows another word.
  input_combo_->setCompleter(nullptr);

  window_menu_ = new QMenu(this);
  window_menu_->setObjectName(QStringLiteral("windowMenu"));
  connect(window_menu_->addAction(QStringLiteral("&About...")), &QAction::triggered, this,
          [this] { Dispatch(WM_MAIN_ABOUT, WM_MAIN_ABOUT, 0); });
  window_menu_->addSeparator();
  connect(window_menu_->addAction(QStringLiteral("E&xit")), &QAction::triggered, this,
          [this] { Dispatch(kCloseCommand, kCloseCommand, 0); });

  CreateKeyboardPaths();
}

void MainDialog::CreateKeyboardPaths() {
  // Change of direction: a shortcut anywhere in the window.
  auto* change_direction = new QShortcut(kChangeDirectionKeys, this);
  connect(change_direction, &QShortcut::activated, this,
          [this] { Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0); });
  for (int button : {kSourceFlagButton, kChangeDirectionButton, kTargetFlagButton}) {
    SetTopBarTip(button, top_bar_->ButtonToolTip(button));
  }

  // Search: Enter in the input field.
  QLineEdit* input = input_combo_->lineEdit();
  SetTakesEnter(input);
  connect(input, &QLineEdit::returnPressed, this, [this] { Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0); });
  search_bar_->SetToolTip(0, QStringLiteral("Search (Enter)"));

  // Reverse lookup: Enter on the focused translation row.
  connect(translation_view_, &TranslationView::rowActivated, this, &MainDialog::ReverseLookUp);
}

void MainDialog::SetTopBarTip(int button, const QString& text) {
  // The three direction buttons name their shortcut, in every language.
  QString tip = text;
  if (button == kSourceFlagButton || button == kChangeDirectionButton || button == kTargetFlagButton) {
    const QString keys = kChangeDirectionKeys.toString(QKeySequence::NativeText);
    if (!tip.endsWith(QStringLiteral(" (%1)").arg(keys))) tip = QStringLiteral("%1 (%2)").arg(tip, keys);
  }
  top_bar_->SetToolTip(button, tip);
  if (button < top_bar_tips_->ToolCount()) top_bar_tips_->SetToolText(button, tip);
}

int MainDialog::Run() {
  // Not exec(): a dialog's own loop ends when the dialog hides, and this
  // window hides to the tray. Nor does the program end when the last
  // window it shows (the help, say) closes while this one is hidden.
  const bool quit_on_last = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(false);
  QEventLoop loop;
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  show();
  loop.exec();
  QApplication::setQuitOnLastWindowClosed(quit_on_last);
  return result();
}

void MainDialog::AddTrayIcon() {
  // Once a tray manager runs: without one there is nowhere to put the icon.
  // A tray that starts later gets the icon the first time the window would
  // hide.
  if (tray_icon_ != nullptr || !TrayIcon::Available()) return;
  tray_icon_ = new TrayIcon(windowTitle(), this);
  connect(tray_icon_, &TrayIcon::clicked, this,
          [this] { Dispatch(WM_MAIN_TRAYNOTIFY, kTrayIconId, kTrayLeftClick); });
  connect(tray_icon_, &TrayIcon::showRequested, this, [this] { Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 1); });
  connect(tray_icon_, &TrayIcon::aboutRequested, this, [this] { Dispatch(WM_MAIN_ABOUT, WM_MAIN_ABOUT, 0); });
  // Ends the window even while it is hidden, which a close request would
  // not: a dialog that is not shown takes no close.
  connect(tray_icon_, &TrayIcon::exitRequested, this, &QDialog::reject);
  tray_icon_->Show();
}

void MainDialog::RemoveTrayIcon() {
  if (tray_icon_ != nullptr) tray_icon_->Remove();
}

bool MainDialog::HidesToTray() {
  AddTrayIcon();
  return tray_icon_ != nullptr && quillon::HidesToTray(TrayIcon::Available(), tray_icon_->IsShown());
}

bool MainDialog::InFront() const {
  // The window system's focus, not only the widgets' active window: a
  // window shown again from the tray has the first before the second.
  const bool focused = isActiveWindow() || (windowHandle() != nullptr && QGuiApplication::focusWindow() == windowHandle());
  return isVisible() && !isMinimized() && focused;
}

void MainDialog::ClickTrayIcon() {
  const bool in_front = InFront();
  const TrayClickAction action = DecideTrayClick(hidden_to_tray_, in_front);
  ShowOrHide(action == TrayClickAction::kShow);
  // Plain text only: an image or an empty clipboard leaves the source text.
  const QString text = QGuiApplication::clipboard()->text();
  if (ShouldPasteIntoSource(hidden_to_tray_, expanded_, ready(), text)) {
    // The change starts the phrase translation once the text rests.
    source_edit_->setPlainText(text);
  }
}

void MainDialog::ShowOrHide(bool show) {
  if (show) {
    if (hidden_to_tray_) {
      hidden_to_tray_ = false;
      // Hidden to the tray the window is not minimised; minimised where
      // there is no tray, it is restored.
      showNormal();
      if (about_hidden_with_window_ && about_box_ != nullptr) about_box_->show();
      about_hidden_with_window_ = false;
    }
    raise();
    activateWindow();
    return;
  }
  // A window not shown yet (Escape in the box that reports a dictionary that
  // would not open) has nothing to hide: minimising would show it.
  if (hidden_to_tray_ || !isVisible()) return;
  hidden_to_tray_ = true;
  if (HidesToTray()) {
    HideWithOwnWindows();
  } else {
    // No tray to come back from: minimise, keeping the task-bar button.
    showMinimized();
  }
}

void MainDialog::OnWindowStateChanged() {
  if (isMinimized()) {
    // Minimised by the desktop (the title bar's button, the window menu):
    // with a tray the window goes there instead, without staying minimised.
    hidden_to_tray_ = true;
    if (HidesToTray()) QMetaObject::invokeMethod(this, &MainDialog::SwallowMinimise, Qt::QueuedConnection);
  } else if (isVisible()) {
    // Restored by the desktop (its task-bar button).
    hidden_to_tray_ = false;
  }
}

void MainDialog::SwallowMinimise() {
  if (!isMinimized() || !HidesToTray()) return;
  // Restored first, then hidden: the desktop takes the two requests in
  // order and ends with the window withdrawn, not minimised; shown again,
  // it comes back as it was, not as a task-bar button.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  HideWithOwnWindows();
  // The restore above looked like one by the desktop.
  hidden_to_tray_ = true;
}

void MainDialog::HideWithOwnWindows() {
  hide();
  // An open About box goes with the window and comes back with it; left on
  // the desktop it would stand for a window that is not there.
  if (about_box_ != nullptr && about_box_->isVisible()) {
    about_box_->hide();
    about_hidden_with_window_ = true;
  }
}

void MainDialog::contextMenuEvent(QContextMenuEvent* event) {
  // The window's own menu, where a desktop puts "&About..." in the
  // window menu.
  window_menu_->popup(event->globalPos());
  event->accept();
}

void MainDialog::ShowAbout() {
  if (hidden_to_tray_) ShowOrHide(true);
  if (about_box_ == nullptr) {
    about_box_ = new AboutBox(link_base_, this);
    about_box_->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to this window only, so that the help stays reachable.
    about_box_->open();
  }
  about_box_->raise();
  about_box_->activateWindow();
}

void MainDialog::ShowHelp() {
  if (help_window_ == nullptr) {
    // A window of its own: not above the main window, not hidden with it.
    help_window_ = new HelpWindow(help_folders_.isEmpty() ? HelpWindow::DefaultFolders() : help_folders_);
    // Whole on the main window's screen, in its middle.
    const QRect screen = this->screen()->availableGeometry();
    QRect frame(QPoint(), help_window_->size().boundedTo(screen.size() * 9 / 10));
    frame.moveCenter(screen.center());
    help_window_->setGeometry(frame);
  }
  help_window_->show();
  help_window_->raise();
  help_window_->activateWindow();
}

AboutBox* MainDialog::aboutBox() const { return about_box_; }

HelpWindow* MainDialog::helpWindow() const { return help_window_; }

void MainDialog::CloseShellWindows() {
  if (about_box_ != nullptr) about_box_->close();
  delete help_window_;  // has no parent; null when the user never opened it
  RemoveTrayIcon();
}

}  // namespace quillon
