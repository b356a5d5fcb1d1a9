// VirtualKeyboard is the top-right panel of the main window: an on-screen
// keyboard whose keys type into the widget that has the focus, or the
// product logo, which opens the vendor's web site. A right click (or
// ToggleView, for the top bar's button) slides from one to the other.
//
// Keys type as events inside the program: the editing keys (Esc, Tab,
// Backspace, Enter) as key events that take the whole input path, emulated
// layouts included; characters as key events that carry their text straight
// to the focused widget. The panel never takes the focus itself.
//
// What the keys do lives in VirtualKeyboardModel (plain, tested alone); the
// pictures in keyboard_painter.h. The logo's address is opened only when it
// is an http or https address: a settings file must not be able to start a
// program.
//
// Not thread-safe: user-interface thread only.

#ifndef QUILLON_INPUT_VIRTUAL_KEYBOARD_H_
#define QUILLON_INPUT_VIRTUAL_KEYBOARD_H_

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "input/virtual_keyboard_model.h"

namespace quillon {

extern const char kDefaultLogoUrl[];

// The panel's settings ("Logo", and the logo's address); the settings store
// fills them, until then these defaults stand.
struct VirtualKeyboardSettings {
  bool logo = true;  // the logo is shown, not the keyboard
  QString logo_url = QString::fromLatin1(kDefaultLogoUrl);
};

// Whether `url` may be opened from the logo: http or https with a host.
bool IsOpenableLogoUrl(const QUrl& url);

class VirtualKeyboard : public QWidget {
  Q_OBJECT

 public:
  // The slide: 80 pixels, 15 fewer every 10 ms.
  static constexpr int kSlideDistance = 80;
  static constexpr int kSlideStep = 15;
  static constexpr int kSlideTickMs = 10;

  explicit VirtualKeyboard(QWidget* parent = nullptr);

  void SetLanguages(int first, int second);
  // Selects the language the keys type (at a change of direction, with the
  // national set off). False if it is neither of the two.
  bool SelectLanguage(int language, bool keep_national_off);
  // Shows the logo (without a slide).
  void LoadLogo();
  // As a right click: slides between keyboard and logo.
  void ToggleView();
  // Bit 0: the logo is shown; bit 1: a slide runs.
  int GetMode() const;

  void ApplySettings(const VirtualKeyboardSettings& settings);
  VirtualKeyboardSettings settings() const;

  // Opens a logo address; the default asks the desktop. For tests.
  void SetUrlOpener(std::function<void(const QUrl&)> opener) { open_url_ = std::move(opener); }

  const VirtualKeyboardModel& model() const { return model_; }
  bool logoShown() const { return logo_shown_; }
  bool sliding() const { return sliding_; }
  int slide() const { return slide_; }
  // Top-left corner of the 240 x 80 keyboard image in the panel.
  QPoint ImageOrigin() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void PressAt(const QPoint& point);
  void ReleaseKey();
  void OpenLogoUrl();
  void Tick();
  void StopSliding();
  void UpdateCursor();
  void Deliver(const std::vector<VirtualKeyboardModel::Output>& outputs);
  void PaintView(QPainter* painter, bool logo, const QRectF& band);

  VirtualKeyboardModel model_;
  bool logo_loaded_ = false;
  bool logo_shown_ = false;
  bool sliding_ = false;
  int slide_ = 0;
  int pressed_key_ = -1;
  bool key_held_ = false;
  QString logo_url_ = QString::fromLatin1(kDefaultLogoUrl);
  QTimer timer_;
  QElapsedTimer since_tick_;
  std::function<void(const QUrl&)> open_url_;
};

}  // namespace quillon

#endif  // QUILLON_INPUT_VIRTUAL_KEYBOARD_H_
