// MainDialog: the private messages. Every message of the window, every
// command of its icon bars and the workers' ends come through Dispatch,
// which keeps one handler per message name.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/main_dialog.h"

#include "input/virtual_keyboard.h"
#include "app/main_messages.h"

namespace quillon {

namespace {

// The senders of these messages repeat the message number in wParam, and
// the handlers act only on that.
bool CarriesItsNumber(int message) {
  return (message >= WM_MAIN_PROPERTIES && message <= WM_MAIN_HELP) ||
         (message >= WM_MAIN_LOOKUPTEXT && message <= WM_MAIN_SHOWHIDE);
}

}  // namespace

void MainDialog::Dispatch(int message, int w_param, intptr_t l_param) {
  if (CarriesItsNumber(message) && w_param != message) return;
  switch (message) {
    case WM_MAIN_TRAYNOTIFY:
      break;  // the tray icon is not built yet
    case WM_MAIN_PROPERTIES:
      ToggleProperties();
      break;
    case WM_MAIN_SOURCEFLAG:
    case WM_MAIN_TARGETFLAG:
    case WM_MAIN_CHANGEDIRECTION:
      ChangeDirectionCommand();
      break;
    case WM_MAIN_SEARCH:
      if (ready()) StartHeadwordSearch();
      break;
    case WM_MAIN_VIRTUALKEYBOARD:
      virtual_keyboard_->ToggleView();
      break;
    case WM_MAIN_HELP:
    case WM_MAIN_ABOUT:
      break;  // the help and the About box come later
    case WM_MAIN_EXPAND:
      Expand();
      break;
    case WM_MAIN_COLLAPSE:
      Collapse();
      break;
    case WM_MAIN_LOOKUPTEXT:
      LookUpTextMessage(reinterpret_cast<const char*>(l_param));
      break;
    case WM_MAIN_WORKERDONE:
      WorkerDone(static_cast<int>(l_param));
      break;
    case WM_MAIN_SHOWHIDE:
      ShowOrHide(l_param != 0);
      break;
    case kCloseCommand:
      close();
      break;
    default:
      break;
  }
}

void MainDialog::ChangeDirectionCommand() {
  // Refused while a worker reads the dictionary in the current direction.
  if (!ready()) return;
  SetDirection(targetLanguage(), sourceLanguage());
  flow_.ForgetLastInput();
}

void MainDialog::ToggleProperties() {
  // The Properties window is built later; the two flags already follow
  // the button, so that showing and hiding the main window can use them.
  properties_visible_ = !properties_shown_;
  properties_shown_ = !properties_shown_;
}

void MainDialog::Expand() {
  const int h = last_height_ < lower_height_ / 2 + client_height_ ? client_height_ + lower_height_ : last_height_;
  expanded_ = true;
  resize(window_width_, h);
  PlaceLowerPart();
  source_label_->show();
  translation_label_->show();
  expand_button_->setArrowType(Qt::UpArrow);
  source_edit_->setFocus();
}

void MainDialog::Collapse() {
  expanded_ = false;
  resize(window_width_, collapsed_height_);
  PlaceLowerPart();
  source_label_->hide();
  translation_label_->hide();
  expand_button_->setArrowType(Qt::DownArrow);
}

void MainDialog::LookUpTextMessage(const char* text) {
  if (text == nullptr) return;
  input_combo_->setEditText(QString::fromUtf8(text));
  OnInputChanged();
}

void MainDialog::ShowOrHide(bool show) {
  if (show) {
    if (hidden_to_tray_) {
      showNormal();
      hidden_to_tray_ = false;
    }
    raise();
    activateWindow();
    return;
  }
  // A window not shown yet (Escape in the box that reports a dictionary that
  // would not open) has nothing to hide: minimising would show it.
  if (!hidden_to_tray_ && isVisible()) {
    hidden_to_tray_ = true;
    // Without a tray icon a hidden window could not come back: minimise.
    showMinimized();
  }
}

}  // namespace quillon
