// TitleTip shows the whole text of a list item that its list cuts off: while
// the mouse rests on such an item, a small pop-up lies exactly over it with
// the text in full, and goes away when the mouse leaves the item, a button
// or key is pressed, the list changes under it, or the program loses the
// focus. Items whose text fits get no tip.
//
// The tip takes no part in input: it is transparent to the mouse (the
// window system sends clicks, double clicks and the wheel straight to the
// list under it), never takes the focus (keys keep going to the list), and
// never grabs the mouse or the keyboard. It only watches the list's events.
//
// One call attaches a tip to any item view:
//   TitleTip::Attach(list);                   // text rectangle from the style
//   TitleTip::Attach(list, [list](QPoint p) { // owner-drawn rows say where
//     return ...;                             // they draw their text
//   });
// The tip is a child of the view and dies with it. Attaching twice keeps
// one tip (a new probe replaces the old one).
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_TITLE_TIP_H_
#define QUILLON_CONTROLS_TITLE_TIP_H_

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractItemView;

namespace quillon {

class TitleTip : public QWidget {
  Q_OBJECT

 public:
  // An item as its view draws it, in the view's viewport coordinates.
  struct Item {
    QRect rect;       // the item's cell; the tip stays while the mouse is in it
    QRect text_rect;  // where its text may be drawn before it is cut off
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;  // AlignLeft or AlignRight

    bool operator==(const Item& other) const {
      return rect == other.rect && text_rect == other.text_rect && text == other.text && font == other.font &&
             alignment == other.alignment;
    }
  };
  // The item under a point of the viewport, or nullopt over no item.
  using ItemProbe = std::function<std::optional<Item>(const QPoint& viewport_point)>;

  // Pixels between the tip's edge (its 1-pixel frame included) and its text.
  static constexpr int kTextInset = 2;

  // Gives `view` a title tip, or returns the one it has. An empty probe
  // uses ItemFromStyle.
  // REQUIRES: view != nullptr.
  static TitleTip* Attach(QAbstractItemView* view, ItemProbe probe = {});

  // The item at `viewport_point` with the text rectangle of the view's
  // style, for lists drawn by a standard delegate.
  static std::optional<Item> ItemFromStyle(const QAbstractItemView* view, const QPoint& viewport_point);

  void SetItemProbe(ItemProbe probe);

  // Shows the tip over `item` when its text does not fit and the program
  // has the focus. Ignored while the tip is visible. Returns whether the tip
  // is shown.
  bool Show(const Item& item);
  // Hides the tip; nothing when it is hidden.
  void Hide();

  // The text's width in the item's font: the tip shows when it is more than
  // text_rect's width.
  static bool TextFits(const Item& item);

  // While visible: the item shown and the area (viewport coordinates) the
  // mouse may move in without hiding the tip, one pixel beyond the item
  // above, below and to the left.
  const Item& shownItem() const { return item_; }
  QRect hitRect() const { return item_.rect.adjusted(-1, -1, 0, 1); }
  QAbstractItemView* owner() const { return owner_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  explicit TitleTip(QAbstractItemView* owner);

  // The mouse is at `point` of the viewport: keep, move or hide the tip.
  void Track(const QPoint& point);

  QAbstractItemView* owner_;  // the parent: outlives the tip
  QPointer<QWidget> viewport_;
  ItemProbe probe_;
  Item item_;
  WId transparent_window_ = 0;  // the native window known to let input through
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_TITLE_TIP_H_
