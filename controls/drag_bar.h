// DragBar is the grip along the bottom edge of the main window: dragging it
// changes the window's height (never its width). The bar only measures the
// drag; its host decides which height the window takes (the fold rules snap
// it) and reports back the height it settled on.
//
// A height that differs from the one asked for re-bases the drag at the
// pointer: after a snap the window's edge is where the pointer is, so that a
// further move of one pixel changes the height by one pixel from there, not
// from where the drag started.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_DRAG_BAR_H_
#define QUILLON_CONTROLS_DRAG_BAR_H_

#include <QWidget>
#include <functional>

namespace quillon {

class DragBar : public QWidget {
  Q_OBJECT

 public:
  // Given the height the drag asks for, applies what the rules allow and
  // returns it.
  using Sizer = std::function<int(int requested_height)>;
  // The height the drag starts from: the window's height now.
  using HeightSource = std::function<int()>;

  explicit DragBar(QWidget* parent = nullptr);

  // REQUIRES: both set before the first drag.
  void SetSizer(Sizer sizer) { sizer_ = std::move(sizer); }
  void SetHeightSource(HeightSource source) { height_source_ = std::move(source); }

  bool dragging() const { return dragging_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Sizer sizer_;
  HeightSource height_source_;
  bool dragging_ = false;
  int grab_y_ = 0;        // global y of the pointer where the drag is based
  int base_height_ = 0;   // the window's height at that point
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_DRAG_BAR_H_
