// The filtered list page: the list view of the current direction's filtered
// words, its clicks, double clicks and keys. See filtered_list_page.h.

#include "views/filtered_list_page.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidgetItem>

#include "controls/code_page_text.h"
#include "views/report_list_ctrl.h"

namespace quillon {

namespace {

// Space between the page's edge and the list view.
constexpr int kMargin = 2;
// Where a point looks for its row: inside column 0 whatever x it has.
constexpr int kRowProbeX = 2;
// Each row keeps its headword's bytes here, beside the text shown.
constexpr int kBytesRole = Qt::UserRole;

}  // namespace

FilteredListPage::FilteredListPage(DictionaryDatabase* database, QWidget* parent)
    : QWidget(parent), database_(database), list_(new ReportListCtrl(this)) {
  list_->setObjectName(QStringLiteral("filteredList"));
  list_->setColumnCount(1);
  list_->setHeaderHidden(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Key presses reach the list itself but mouse events reach its viewport, so the page filters
  // both, and eventFilter tells them apart by the watched object.
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
}

// The source language decides how AppendEntry decodes new rows and which side of the index
// FindEntry searches; rows already present keep their text, so this must come before SetEntries.
void FilteredListPage::SetLanguages(int source_language, int target_language) {
  source_language_ = source_language;
  target_language_ = target_language;
  list_->SetLanguageId(source_language);
}

void FilteredListPage::SetSourceFont(const QFont& font) {
  list_->setFont(font);
  list_->SetRowFont(font);
}

// Reads the bytes kept under kBytesRole, not the shown text, so a decode to Unicode and back never
// alters what is stored.
std::vector<std::string> FilteredListPage::Entries() const {
  std::vector<std::string> entries;
  entries.reserve(static_cast<size_t>(list_->rowCount()));
  for (int row = 0; row < list_->rowCount(); ++row) {
    entries.push_back(list_->topLevelItem(row)->data(0, kBytesRole).toByteArray().toStdString());
  }
  return entries;
}

// AppendEntry emits nothing, so replacing the rows raises no listChanged.
void FilteredListPage::SetEntries(const std::vector<std::string>& entries) {
  list_->Clear();
  for (const std::string& entry : entries) AppendEntry(entry);
}

int FilteredListPage::rowCount() const { return list_->rowCount(); }

// The shown text is decoded with the current source language, while the bytes stay untouched
// beside it.
void FilteredListPage::AppendEntry(const std::string& entry) {
  auto* item = new QTreeWidgetItem(QStringList{FromCodePage(entry, source_language_)});
  item->setData(0, kBytesRole, QByteArray::fromStdString(entry));
  list_->addTopLevelItem(item);
}

bool FilteredListPage::AddWord(const std::string& word) {
  const int rows = list_->rowCount();
  // Only the last row's bytes are compared: adding "dog", "cat", "dog" keeps three rows. On an
  // empty list anything is added, even an empty string.
  if (rows > 0 && list_->topLevelItem(rows - 1)->data(0, kBytesRole).toByteArray().toStdString() == word) {
    return false;
  }
  AppendEntry(word);
  emit listChanged();
  return true;
}

void FilteredListPage::ShowEntryTranslation(int row) {
  // -1 falls back to the focused row; when nothing is focused, or the row is out of range, the
  // view is cleared instead.
  if (row < 0) row = list_->focusedRow();
  if (row < 0 || row >= list_->rowCount()) {
    emit translationCleared();
    return;
  }
  // The row is focused before the lookup, so it moves even when the entry turns out to be no
  // headword.
  FocusRow(row);
  const QByteArray text = list_->topLevelItem(row)->data(0, kBytesRole).toByteArray();
  // Exact lookup by the stored bytes; a negative index means the entry is not a headword of the
  // source language.
  const int32_t index = database_->FindEntry(text.constData(), source_language_, /*exact=*/true);
  if (index < 0) {
    emit translationCleared();
    return;
  }
  emit translationReady(database_->GetTranslation(index, source_language_, target_language_, false));
}

void FilteredListPage::FocusRow(int row) {
  const QModelIndex index = list_->model()->index(row, 0);
  // Select adds to the selection rather than replacing it, so callers that want one selected row
  // clear the selection first.
  list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void FilteredListPage::RemoveRow(int row) {
  if (row < 0 || row >= list_->rowCount()) return;
  delete list_->takeTopLevelItem(row);
  // With three rows, removing row 1 focuses the new row 1, while removing row 2 focuses min(2, 1)
  // = 1, the new last row.
  if (list_->rowCount() > 0) FocusRow(std::min(row, list_->rowCount() - 1));
  emit listChanged();
  ShowEntryTranslation(-1);
}

void FilteredListPage::RemoveSelectedRows() {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  // Deleting a QTreeWidgetItem takes it out of its tree.
  for (QTreeWidgetItem* item : selected) delete item;
  if (list_->rowCount() > 0) {
    // The row at the top edge of the view; -1 over blank space falls back to row 0.
    const int top = RowAt(QPoint(kRowProbeX, 0));
    list_->selectionModel()->clearSelection();
    FocusRow(top < 0 ? 0 : top);
  }
  emit listChanged();
  ShowEntryTranslation(-1);
}

int FilteredListPage::RowAt(const QPoint& point) const {
  // The x is fixed inside column 0, so a point anywhere across a row finds that row.
  const QModelIndex index = list_->indexAt(QPoint(kRowProbeX, point.y()));
  return index.isValid() ? index.row() : -1;
}

bool FilteredListPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport()) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Only the row under the pointer is removed: a double click on blank
      // space below the rows removes nothing, whatever row has the focus.
      if (mouse->button() == Qt::LeftButton) RemoveRow(RowAt(mouse->position().toPoint()));
      // The double click is consumed, so the list never acts on it itself.
      return true;
    }
    // By the release, the press has already been handled, so the focused row is the one clicked.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      ShowEntryTranslation(-1);
    }
    return false;
  }
  // passing_key_ stops the resent key below from being handled a second time when it passes back
  // through this filter.
  if (watched == list_ && event->type() == QEvent::KeyPress && !passing_key_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete) {
      RemoveSelectedRows();
      return true;
    }
    // Without a selection the arrow keys reach the list as usual and no translation is shown.
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && !list_->selectedItems().isEmpty()) {
      // The list moves first; the row it reached is shown.
      passing_key_ = true;
      QCoreApplication::sendEvent(list_, event);
      passing_key_ = false;
      ShowEntryTranslation(-1);
      return true;
    }
  }
  return false;
}

void FilteredListPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The max(0, ...) keeps sizes non-negative: a page 3 pixels wide gives the list width 0, not -1.
  list_->setGeometry(kMargin, kMargin, std::max(0, width() - 2 * kMargin), std::max(0, height() - 2 * kMargin));
}

}  // namespace quillon
