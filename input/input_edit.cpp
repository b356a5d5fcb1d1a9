#include "input/input_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>

#include "engine/script_class.h"
#include "controls/clipboard_export.h"
#include "controls/context_menu.h"

namespace quillon {

InputEdit::InputEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void InputEdit::SetLanguage(int language) {
  language_ = language;
  const bool rtl = IsRightToLeft(language);
  if (rtl == right_to_left_) return;
  right_to_left_ = rtl;
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(rtl ? Qt::AlignRight : Qt::AlignLeft);
  option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
  document()->setDefaultTextOption(option);
  setVerticalScrollBarPolicy(rtl ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void InputEdit::UpdateMenuItems() const {
  if (menu_ == nullptr) return;
  const bool selection = textCursor().hasSelection();
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  menu_->SetItemEnabled(kCommandAddToFiltered, false);
  menu_->SetItemEnabled(kCommandCut, selection && !isReadOnly());
  menu_->SetItemEnabled(kCommandCopy, selection);
  menu_->SetItemEnabled(kCommandPaste, !isReadOnly() && clipboard != nullptr && clipboard->hasText());
  menu_->SetItemEnabled(kCommandSelectAll, !document()->isEmpty());
}

void InputEdit::RunCommand(int command) {
  switch (command) {
    case kCommandCopy:
      CopyTextToClipboard(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
                          language_);
      break;
    case kCommandCut:
      if (isReadOnly() || !textCursor().hasSelection()) break;
      RunCommand(kCommandCopy);
      textCursor().removeSelectedText();
      break;
    case kCommandPaste:
      paste();
      break;
    case kCommandSelectAll:
      selectAll();
      ensureCursorVisible();
      break;
    default:
      break;
  }
}

void InputEdit::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_ == nullptr) {
    QPlainTextEdit::contextMenuEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  UpdateMenuItems();
  RunCommand(menu_->Track(event->globalPos()));
}

}  // namespace quillon
