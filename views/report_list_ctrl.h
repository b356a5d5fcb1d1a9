// ReportListCtrl is the owner-drawn report list of the main window: rows of
// one or more columns, drawn with a highlight across the whole row, in a
// chosen row font and aligned by the language of their text. A click
// anywhere on a row's line selects it; the context menu's one live command
// copies the focused row's last column to the clipboard. The last column
// always fills the width the others leave. A cell whose text is cut off
// shows it in full in a title tip while the mouse rests on it.
//
// Two instances: the translation view (TranslationView, two columns, single
// selection) and the filtered word list (one column, no header, several
// rows selectable).
//
// Rows are as high as the control's own font (not the row font) plus 4
// pixels, so that the row font may be larger than the font the list was
// measured with only by that margin.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_REPORT_LIST_CTRL_H_
#define QUILLON_VIEWS_REPORT_LIST_CTRL_H_

#include <QFont>
#include <QStringList>
#include <QTreeWidget>
#include <optional>

#include "controls/title_tip.h"

class QMenu;

namespace quillon {

class ContextMenu;

class ReportListCtrl : public QTreeWidget {
  Q_OBJECT

 public:
  // Pixels added to the font's height for a row.
  static constexpr int kRowExtraHeight = 4;

  explicit ReportListCtrl(QWidget* parent = nullptr);

  // Dictionary language of the rows, 0 until set: right-to-left languages
  // right-align every column; clipboard copies are in this language.
  int languageId() const { return language_id_; }
  void SetLanguageId(int language);

  // The font rows are drawn in; unset, the control's own font.
  const std::optional<QFont>& rowFont() const { return row_font_; }
  void SetRowFont(const QFont& font);

  // The height of every row: RowHeightForFont of the control's own font.
  int rowHeight() const;
  // A font's character height in pixels (its pixel size, or its point size
  // at `dpi`) plus kRowExtraHeight.
  static int RowHeightForFont(const QFont& font, int dpi);

  void AppendRow(const QStringList& cells);
  void Clear() { clear(); }
  int rowCount() const { return topLevelItemCount(); }
  QString CellText(int row, int column) const;

  // The row with the focus (the current row), -1 when none.
  int focusedRow() const;

  // "Copy to clipboard": the focused row's last column, as plain text and
  // as Rich Text in the list's language (CopyTextToClipboard). Returns
  // false, copying nothing, without a focused row or columns.
  bool CopyFocusedRow();

  // The cell under `point` (viewport coordinates) as the title tip sees
  // it: a text cut off by its column or by the list's edge gets a tip.
  std::optional<TitleTip::Item> TitleTipItemAt(const QPoint& point) const;

  // The shared context menu (the window's, in the interface language);
  // without one the list opens an English menu of its own.
  void SetContextMenu(ContextMenu* menu) { context_menu_ = menu; }
  // Of the menu's commands only the copy is live, and only while a row is
  // focused.
  void PrepareContextMenu(ContextMenu* menu) const;
  // Carries out a command chosen in the menu.
  void RunContextCommand(int command);

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Where a cell's text is drawn, and the rectangle that cuts it off.
  struct CellArea {
    QRect text;
    QRect clip;
  };
  CellArea CellTextArea(int row_top, int row_height, int column) const;
  QFont RowFont() const;

  int language_id_ = 0;
  std::optional<QFont> row_font_;
  ContextMenu* context_menu_ = nullptr;  // the window's, when it gave one
  ContextMenu* own_menu_ = nullptr;      // else this list's own
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_REPORT_LIST_CTRL_H_
