// Three small controls of the Properties dialog and the About box that only
// paint themselves, each in the font set on it (setFont) so that a caption
// can be shown in the script of the interface language:
//
//   FontButton   a push button: the standard frame (pushed while down), the
//                caption centred on one line, a focus rectangle 4 pixels
//                inside the frame while it has the focus;
//   GroupFrame   a group frame: an etched rectangle whose top edge runs
//                through the middle of the caption, which interrupts it
//                (" caption ", left or right as the alignment says);
//   ShadowLabel  a one-line label on the button face, optionally embossed
//                (the text once more in the light colour, one pixel right
//                and down, behind it).
//
// Not thread-safe: widgets, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_PAINTED_CONTROLS_H_
#define QUILLON_CONTROLS_PAINTED_CONTROLS_H_

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quillon {

class FontButton : public QPushButton {
  Q_OBJECT

 public:
  static constexpr int kFocusInset = 4;

  explicit FontButton(const QString& text = QString(), QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class GroupFrame : public QGroupBox {
  Q_OBJECT

 public:
  explicit GroupFrame(const QString& title = QString(), QWidget* parent = nullptr);

  // Where the caption is drawn, in the frame's coordinates.
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Caption() const;
};

class ShadowLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ShadowLabel(const QString& text = QString(), QWidget* parent = nullptr);

  bool embossed() const { return embossed_; }
  void SetEmbossed(bool embossed);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool embossed_ = false;
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_PAINTED_CONTROLS_H_
