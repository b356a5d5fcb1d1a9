// MainDialog: the private messages. Every message of the window, every
// command of its icon bars and the workers' ends come through Dispatch,
// which keeps one handler per message name.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "app/main_dialog.h"

#include "input/virtual_keyboard.h"
#include "app/main_messages.h"
#include "ui/properties_dialog.h"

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
      if (w_param == kTrayIconId && l_param == kTrayLeftClick) ClickTrayIcon();
      break;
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
      ShowHelp();
      break;
    case WM_MAIN_ABOUT:
      ShowAbout();
      break;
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
  WriteSettings();
}

void MainDialog::ToggleProperties() {
  // The button opens the window and closes it again as Cancel would.
  if (properties_shown_) {
    properties_->reject();
    return;
  }
  properties_shown_ = true;
  properties_visible_ = true;
  properties_->Open();
}

void MainDialog::Expand() {
  ApplyFold(quillon::Expand(foldGeometry(), CurrentFold()));
  source_edit_->setFocus();
  // A text folded away before its translation started (the timer does not
  // translate a folded text) is translated now that it shows.
  if (!source_edit_->toPlainText().isEmpty() && translation_edit_->toPlainText().isEmpty()) idle_ticks_ = 0;
  WriteSettings();
}

void MainDialog::Collapse() {
  // The focus must not stay in an edit that is folded away.
  if (source_edit_->hasFocus() || translation_edit_->hasFocus()) input_combo_->setFocus();
  ApplyFold(quillon::Collapse(foldGeometry(), CurrentFold()));
  WriteSettings();
}

void MainDialog::LookUpTextMessage(const char* text) {
  if (text == nullptr) return;
  input_combo_->setEditText(QString::fromUtf8(text));
  OnInputChanged();
}

}  // namespace quillon
