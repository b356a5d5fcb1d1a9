// BitmapButton is a small button drawn entirely from pictures: each of its
// (at most two) image sets is a normal and a pressed picture with the
// command the button sends while that set is current. The main window's
// fold button uses set 0 (arrow down, expand) while the phrase translator is
// folded away and set 1 (arrow up, collapse) while it is shown.
//
// A click (press and release over the button) emits the current set's
// command. The button takes no focus: the fold has its own keyboard path.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_BITMAP_BUTTON_H_
#define QUILLON_CONTROLS_BITMAP_BUTTON_H_

#include <QAbstractButton>
#include <QPixmap>
#include <QString>
#include <vector>

namespace quillon {

class BitmapButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kMaxImageSets = 2;

  explicit BitmapButton(QWidget* parent = nullptr);

  // Adds an image set from two SVG files or resources, rendered at the
  // button's size when drawn, and resizes the button to `size` x `size`.
  // Returns its index, or -1 (nothing stored) when kMaxImageSets are there.
  int AddImage(const QString& normal, const QString& pressed, int command, int size);

  int ImageSetCount() const { return static_cast<int>(sets_.size()); }
  int current() const { return current_; }
  // False (ignored) for an index not stored.
  bool SetCurrent(int index);
  // The command of the current set; 0 without sets.
  int currentCommand() const;

  QSize sizeHint() const override { return QSize(size_, size_); }

 signals:
  void commandTriggered(int command);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct ImageSet {
    QString normal;
    QString pressed;
    int command = 0;
  };

  std::vector<ImageSet> sets_;
  int current_ = 0;
  int size_ = 0;
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_BITMAP_BUTTON_H_
