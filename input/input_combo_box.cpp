#include "input/input_combo_box.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include "engine/headword_index.h"
#include "engine/script_class.h"
#include "input/pasted_text.h"
#include "controls/clipboard_export.h"
#include "controls/context_menu.h"

namespace quillon {

InputComboBox::InputComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // No text longer than the longest headword can be looked up.
  lineEdit()->setMaxLength(kMaxHeadwordLength);
  lineEdit()->installEventFilter(this);
  lineEdit()->setContextMenuPolicy(Qt::DefaultContextMenu);
}

void InputComboBox::SetLanguage(int language) {
  language_ = language;
  lineEdit()->setAlignment((IsRightToLeft(language) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void InputComboBox::UpdateMenuItems() const {
  if (menu_ == nullptr) return;
  const QLineEdit* edit = lineEdit();
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  menu_->SetItemEnabled(kCommandAddToFiltered, false);
  menu_->SetItemEnabled(kCommandCut, edit->hasSelectedText());
  menu_->SetItemEnabled(kCommandCopy, edit->hasSelectedText());
  menu_->SetItemEnabled(kCommandPaste, clipboard != nullptr && clipboard->hasText());
  menu_->SetItemEnabled(kCommandSelectAll, !edit->text().isEmpty());
}

void InputComboBox::RunCommand(int command) {
  QLineEdit* edit = lineEdit();
  switch (command) {
    case kCommandCopy:
      CopyTextToClipboard(edit->selectedText(), language_);
      break;
    case kCommandCut:
      if (!edit->hasSelectedText()) break;
      CopyTextToClipboard(edit->selectedText(), language_);
      edit->del();  // reported by textEdited
      break;
    case kCommandPaste:
      PasteText();
      break;
    case kCommandSelectAll:
      edit->selectAll();
      break;
    default:
      break;
  }
}

void InputComboBox::PasteText(QClipboard::Mode mode) {
  const QString text = QGuiApplication::clipboard()->text(mode);
  if (text.isEmpty()) return;
  InsertFitted(text);
}

void InputComboBox::InsertFitted(const QString& text) {
  QLineEdit* edit = lineEdit();
  const int room = edit->maxLength() - static_cast<int>(edit->text().size() - edit->selectedText().size());
  const QString fitted = FitPastedText(text, room);
  if (fitted.isEmpty() && !edit->hasSelectedText()) return;
  edit->insert(fitted);  // reported by textEdited
}

void InputComboBox::ShowContextMenu(const QPoint& global_position) {
  if (!menu_enabled_ || menu_ == nullptr) return;
  UpdateMenuItems();
  RunCommand(menu_->Track(global_position));
}

bool InputComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lineEdit()) return QComboBox::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ContextMenu:
      // The field's own menu never shows; ours only when enabled.
      ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        PasteText();
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
          QGuiApplication::clipboard()->supportsSelection()) {
        PasteText(QClipboard::Selection);
        return true;
      }
      break;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->mimeData() != nullptr && drop->mimeData()->hasText()) {
        InsertFitted(drop->mimeData()->text());
        drop->acceptProposedAction();
      }
      return true;
    }
    default:
      break;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace quillon
