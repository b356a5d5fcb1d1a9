// HeadwordListBox is the list of headwords on the word list page and on the
// search results page: fixed rows in the font of the source language, drawn
// by the list itself, aligned by the language, one selectable row.
//
// On the word list it has no scroll bar of its own: its owner moves it row
// by row, holding a window of the index in it (SetTopRow and SelectRow). On
// the search results it scrolls itself (SetScrollsItself).
//
// Input goes to the owner first:
//   - every key is offered to the key handler before the list's own action
//     (as a Windows list box asks its owner with WM_VKEYTOITEM); a handler
//     that returns true has carried out the key entirely;
//   - each notch of the wheel (120 units of angle, however many events
//     bring them) becomes one wheelStepped signal; a list that scrolls
//     itself scrolls as well;
//   - a selection made by the user (mouse button released over a row, or a
//     key the list carried out) is reported by selectionChangedByUser;
//     selections made through SelectRow are not.
//
// Its context menu copies the selected row's headword to the clipboard or
// asks for it to be added to the filtered list (addToFilteredRequested). A
// row may show an abbreviation of its headword; the owner then says what
// the full headword of a row is (SetRowHeadword).
//
// The owner can cap the rows in view (SetMaxVisibleRows): the rows then grow
// taller instead of showing more. A headword too wide for the list shows in
// full in a title tip while the mouse rests on it.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_HEADWORD_LIST_BOX_H_
#define QUILLON_VIEWS_HEADWORD_LIST_BOX_H_

#include <QListWidget>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QMenu;
#include "controls/title_tip.h"

namespace quillon {

class ContextMenu;

class HeadwordListBox : public QListWidget {
  Q_OBJECT

 public:
  // Returns true when it has carried out the key (the list then does nothing
  // more), false to let the list act on it.
  using KeyHandler = std::function<bool(const QKeyEvent& event)>;
  // The full headword (code-page bytes) of a row.
  using RowHeadword = std::function<std::string(int row)>;

  // Wheel angle of one notch.
  static constexpr int kWheelNotch = 120;

  explicit HeadwordListBox(QWidget* parent = nullptr);

  void SetKeyHandler(KeyHandler handler);
  // Unset: a row's headword is its text in the list's code page.
  void SetRowHeadword(RowHeadword headword) { row_headword_ = std::move(headword); }
  std::string RowHeadwordOf(int row) const;

  // A list that scrolls itself has a vertical scroll bar and a frame, and
  // follows its selection; the owner does not place its top row.
  void SetScrollsItself(bool scrolls);
  bool scrollsItself() const { return scrolls_itself_; }

  // "Copy to clipboard" and "Add to filtered" on the selected row; nothing
  // without one.
  void CopySelectedRow();
  void AddSelectedRowToFiltered();
  // The shared context menu (the window's, in the interface language);
  // without one the list opens an English menu of its own.
  void SetContextMenu(ContextMenu* menu) { context_menu_ = menu; }
  // Of the menu's commands "Add to filtered" and the copy are live, while a
  // row is selected.
  void PrepareContextMenu(ContextMenu* menu) const;
  // Carries out a command chosen in the menu.
  void RunContextCommand(int command);

  // Dictionary language of the rows; right-to-left languages right-align them.
  int languageId() const { return language_id_; }
  void SetLanguageId(int language);

  // The full text (code-page bytes) of the headword the user last selected:
  // an abbreviated row ("» fast") stands for it.
  const std::string& fullHeadword() const { return full_headword_; }
  void SetFullHeadword(std::string headword) { full_headword_ = std::move(headword); }

  // Replaces every row; no row is selected afterwards and row 0 is on top.
  void SetRows(const QStringList& rows);

  // The row shown at the top, and moving it. The list takes top rows from 0
  // to rows - visibleRows() only; a hidden list takes the row once shown.
  int topRow() const;
  void SetTopRow(int row);

  // The selected row, -1 when none. SelectRow(-1) clears the selection;
  // neither scrolls the list nor reports a user selection.
  int selectedRow() const;
  void SelectRow(int row);

  // Rows shown in full, at least 1.
  int visibleRows() const;
  int rowHeight() const { return row_height_; }
  // Rows grow taller so that at most `rows` are shown in full.
  // REQUIRES: rows >= 1.
  void SetMaxVisibleRows(int rows);

  // Where the text of a row at `row` (viewport coordinates) is drawn; it
  // is cut off at this rectangle's edges.
  static QRect TextRect(const QRect& row);
  // The row under `point` as the title tip sees it: a headword wider than
  // the list gets a tip.
  std::optional<TitleTip::Item> TitleTipItemAt(const QPoint& point) const;

  // Typing does not search the rows: the list holds only a window of the
  // index, and a jump inside it would go around the owner. Words are looked
  // up through the input box.
  void keyboardSearch(const QString&) override {}

 signals:
  void selectionChangedByUser();
  void doubleClickedByUser();
  // One wheel event over the list: down for a wheel turned towards the user.
  void wheelStepped(bool down);
  // "Add to filtered" was chosen for a headword (code-page bytes).
  void addToFilteredRequested(const std::string& headword);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateRowHeight();
  void ApplyWantedTop();

  KeyHandler key_handler_;
  RowHeadword row_headword_;
  bool scrolls_itself_ = false;
  int wheel_angle_ = 0;  // angle of a notch not yet complete
  int language_id_ = 0;
  std::string full_headword_;
  int max_visible_rows_ = 0;  // 0: no cap
  int row_height_ = 1;
  int wanted_top_ = 0;  // the top row last asked for, kept while the list cannot show it yet
  ContextMenu* context_menu_ = nullptr;  // the window's, when it gave one
  ContextMenu* own_menu_ = nullptr;      // else this list's own
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_HEADWORD_LIST_BOX_H_
