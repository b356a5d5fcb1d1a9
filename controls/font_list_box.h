// FontListBox is a list whose every item has its own font and direction:
// the Properties dialog lists the interface languages each in its own
// script, right-aligned for the languages written right to left.
//
// The owner adds a style (AddItemStyle) and the item's text (addItem) for
// each item, in the same order; an item without a style is drawn without
// text. Rows are drawn by the list itself: the highlight for the selected
// row, the text on one line, vertically centred, 2 pixels from the left
// edge or 5 from the right.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_FONT_LIST_BOX_H_
#define QUILLON_CONTROLS_FONT_LIST_BOX_H_

#include <QFont>
#include <QListWidget>
#include <vector>

namespace quillon {

class FontListBox : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kTextLeftMargin = 2;
  static constexpr int kTextRightMargin = 5;

  explicit FontListBox(QWidget* parent = nullptr);

  // The style of the next item without one.
  void AddItemStyle(const QFont& font, bool right_to_left);
  int StyleCount() const { return static_cast<int>(styles_.size()); }
  // Removes every item and every style.
  void ClearItems();

  // Where row `row`'s text is drawn, and how: nullptr without a style.
  struct Style {
    QFont font;
    bool right_to_left = false;
  };
  const Style* StyleOf(int row) const;
  static QRect TextRect(const QRect& row) { return row.adjusted(kTextLeftMargin, 0, -kTextRightMargin, 0); }

 private:
  std::vector<Style> styles_;
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_FONT_LIST_BOX_H_
