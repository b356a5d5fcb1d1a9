// IconButtonBar: a small window holding a row of icon buttons. Each button
// sits at a rectangle of the bar, shows one of up to three image sets (its
// state: the flag buttons show the source and target language this way) in
// a normal, hot or disabled look, and on a click emits its command number,
// which the owner routes to its one message dispatch.
//
// A click is a press and a release over the same enabled button
// (IconButtonTracker has the rules). The pictures are SVG files or
// resources, rendered once at the button's icon size (again when the screen's
// pixel ratio changes).
//
// Usage, for the flag buttons and a one-state button of the main window:
//   bar->AddButton(QRect(0, 0, 33, 33), 32, WM_MAIN_SOURCEFLAG,
//                  {IconButtonBar::IconSet::FromFirstId(kIconFlagEnglish),
//                   IconButtonBar::IconSet::FromFirstId(kIconFlagTurkish)});
//   bar->AddButton(QRect(33, 0, 33, 33), 32, WM_MAIN_CHANGEDIRECTION,
//                  IconButtonBar::IconSet::FromIds(218, 219));
//   connect(bar, &IconButtonBar::commandTriggered, ...);
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_ICON_BUTTON_BAR_H_
#define QUILLON_CONTROLS_ICON_BUTTON_BAR_H_

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <vector>

#include "controls/icon_button_tracker.h"

namespace quillon {

class IconButtonBar : public QWidget {
  Q_OBJECT

 public:
  // The pictures of one image set, as SVG file or resource paths. A checked
  // button is drawn with the hot picture. An empty `disabled` means the
  // normal picture greyed.
  struct IconSet {
    QString normal;
    QString hot;
    QString disabled;

    // Icons by id (resources/resources.h); `disabled_id` 0 greys `normal_id`.
    static IconSet FromIds(int normal_id, int hot_id, int disabled_id = 0);
    // The three looks numbered from `first_id`: normal, hot, disabled.
    static IconSet FromFirstId(int first_id);
  };

  // The most image sets (states) a button can have.
  static constexpr int kMaxStates = 3;

  explicit IconButtonBar(QWidget* parent = nullptr);

  // Adds a one-state button. `rect` is in the bar's client coordinates; the
  // icons are drawn `icon_size` x `icon_size`, centred in it. Returns the
  // button's index, counting from 0 in the order of adding.
  int AddButton(const QRect& rect, int icon_size, int command, const IconSet& icons);

  // Adds a button with one image set per state, state 0 shown first.
  // Returns the button's index, or -1 (and adds nothing) unless `states`
  // holds 1 to kMaxStates sets.
  int AddButton(const QRect& rect, int icon_size, int command,
                const QList<IconSet>& states);

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }

  // The button under `point` (bar coordinates), or -1.
  int ButtonAt(const QPoint& point) const { return tracker_.ButtonAt(point); }

  // REQUIRES: 0 <= index < ButtonCount() for these accessors.
  int Command(int index) const { return buttons_[index].command; }
  QRect ButtonRect(int index) const { return tracker_.ButtonRect(index); }
  int State(int index) const { return buttons_[index].state; }
  int StateCount(int index) const { return static_cast<int>(buttons_[index].sets.size()); }
  bool IsDisabled(int index) const { return tracker_.IsDisabled(index); }
  bool IsChecked(int index) const { return buttons_[index].checked; }
  bool IsHot(int index) const { return tracker_.IsHot(index); }
  bool IsPressed(int index) const { return tracker_.IsPressed(index); }
  QString ButtonToolTip(int index) const { return buttons_[index].tool_tip; }

  // The setters return false and change nothing for an index out of range.

  // Shows image set `state`; false (ignored) unless 0 <= state < StateCount.
  bool SetState(int index, int state);
  // A disabled button ignores the mouse and shows its disabled look.
  // Disabling clears checked.
  bool SetDisabled(int index, bool disabled);
  // A checked button shows its hot look. Checking enables the button.
  bool SetChecked(int index, bool checked);
  // The text shown when the mouse rests on the button; empty shows none.
  bool SetToolTip(int index, const QString& text);

  // A flat bar (the default) frames only the hot button; a bar that is not
  // flat frames every button as a raised key.
  void SetFlat(bool flat);
  bool IsFlat() const { return flat_; }
  // Draws a sunken edge around the whole bar. Off by default.
  void SetSunkenBorder(bool sunken);

  QSize sizeHint() const override;

 signals:
  // A button was clicked; `command` is the number given to AddButton.
  void commandTriggered(int command);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Looks of a picture, the second index of Button::images.
  enum Look { kNormal = 0, kHot = 1, kDisabled = 2, kLookCount = 3 };

  struct Button {
    int command = 0;
    int icon_size = 0;
    QList<IconSet> sets;
    int state = 0;
    bool checked = false;
    QString tool_tip;
    // [state][look], each rendered when it is first painted (most buttons
    // are only ever seen in one look, and a window's start waits for each
    // render); null if unreadable.
    mutable QPixmap images[kMaxStates][kLookCount];
    mutable bool rendered[kMaxStates][kLookCount] = {};
  };

  // The picture of a button's current state in `look`, rendered at
  // images_pixel_ratio_ if it was not yet.
  const QPixmap& Image(const Button& button, Look look) const;
  void PaintButton(QPainter* painter, int index) const;
  void RepaintButtons(const QList<int>& indexes);

  IconButtonTracker tracker_;
  std::vector<Button> buttons_;
  bool flat_ = true;
  bool sunken_border_ = false;
  qreal images_pixel_ratio_ = 1.0;  // the ratio the images were rendered at
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_ICON_BUTTON_BAR_H_
