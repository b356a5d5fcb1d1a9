/*
 * Shows either the on-screen keyboard or a clickable logo and slides between the two on a right
 * click. Left clicks on the keyboard are turned into image coordinates and key indices, handed to
 * VirtualKeyboardModel, and the model's outputs are sent as synthetic Qt key events to whichever
 * widget has the focus. A QTimer drives the slide: ToggleView flips logo_shown_ at once and sets
 * slide_, Tick shrinks slide_, and paintEvent splits the image band between the outgoing and
 * incoming views by slide_. A release acts only after a press that hit a key, and hiding the
 * widget releases it.
 */
#include "input/virtual_keyboard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "engine/code_page.h"
#include "input/key_codes.h"
#include "input/keyboard_painter.h"

namespace quillon {

const char kDefaultLogoUrl[] = "https://www.morvex.com/";

bool IsOpenableLogoUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

namespace {

// Qt's key and the text a keyboard gives with it, for the keys the panel
// sends as key events.
struct QtKey {
  int key;
  QString text;
};

// Keys without a Qt equivalent map to key 0, which Deliver takes as "send nothing" for the model's
// key events.
QtKey QtKeyOf(int virtual_key) {
  switch (virtual_key) {
    case kVkEscape: return {Qt::Key_Escape, QStringLiteral("\x1b")};
    case kVkTab: return {Qt::Key_Tab, QStringLiteral("\t")};
    case kVkBackspace: return {Qt::Key_Backspace, QStringLiteral("\b")};
    case kVkReturn: return {Qt::Key_Return, QStringLiteral("\r")};
    case kVkDelete: return {Qt::Key_Delete, QStringLiteral("\x7f")};
    case kVkDown: return {Qt::Key_Down, {}};
    case kVkUp: return {Qt::Key_Up, {}};
    case kVkLeft: return {Qt::Key_Left, {}};
    case kVkRight: return {Qt::Key_Right, {}};
    default: return {0, {}};
  }
}

// To the widget with the focus: the application's, or else the one that
// has it in the panel's window.
void SendKey(QWidget* panel, QEvent::Type type, const QtKey& key, const QString& text) {
  // With no focus widget anywhere the key is dropped; sendEvent delivers it synchronously, before
  // this returns.
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = panel->window()->focusWidget();
  if (target == nullptr) return;
  QKeyEvent event(type, key.key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &event);
}

}  // namespace

VirtualKeyboard::VirtualKeyboard(QWidget* parent) : QWidget(parent) {
  // The panel never takes the focus, so the field the user types into stays the target of the
  // events it sends.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kKeyboardImageWidth, kKeyboardImageHeight);
  timer_.setInterval(kSlideTickMs);
  connect(&timer_, &QTimer::timeout, this, &VirtualKeyboard::Tick);
  open_url_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

void VirtualKeyboard::SetLanguages(int first, int second) { model_.SetLanguages(first, second); }

bool VirtualKeyboard::SelectLanguage(int language, bool keep_national_off) {
  if (!model_.SelectLanguage(language, keep_national_off)) return false;
  update();
  return true;
}

void VirtualKeyboard::LoadLogo() {
  logo_loaded_ = true;
  logo_shown_ = true;
  UpdateCursor();
  update();
}

// Bit 0 is the logo being shown and bit 1 a running slide: the logo shown in mid-slide gives 3.
int VirtualKeyboard::GetMode() const { return (logo_shown_ ? 1 : 0) | (sliding_ ? 2 : 0); }

void VirtualKeyboard::ApplySettings(const VirtualKeyboardSettings& settings) {
  logo_url_ = settings.logo_url;
  if (logo_shown_ != settings.logo) {
    StopSliding();
    // The logo is shown only once it has been loaded; a changed setting cancels any slide first.
    logo_shown_ = settings.logo && logo_loaded_;
    UpdateCursor();
    update();
  }
}

VirtualKeyboardSettings VirtualKeyboard::settings() const {
  VirtualKeyboardSettings s;
  s.logo = logo_shown_;
  s.logo_url = logo_url_;
  return s;
}

QPoint VirtualKeyboard::ImageOrigin() const {
  // Centres the image: a widget 300 pixels wide puts its left edge at 150 - 120 = 30.
  return QPoint(width() / 2 - kKeyboardImageWidth / 2, height() / 2 - kKeyboardImageHeight / 2);
}

void VirtualKeyboard::ToggleView() {
  // A right click during a slide ends it rather than reversing it, and without a loaded logo there
  // is nothing to slide to.
  if (sliding_ || !logo_loaded_) {
    StopSliding();
    return;
  }
  slide_ = kSlideDistance;
  // The target view is set at once; paintEvent draws the other one as outgoing while slide_ counts
  // down from kSlideDistance.
  logo_shown_ = !logo_shown_;
  sliding_ = true;
  since_tick_.start();
  timer_.start();
  UpdateCursor();
  update();
}

void VirtualKeyboard::Tick() {
  // Ticks the event loop could not deliver in time count as well.
  const qint64 ticks = std::max<qint64>(1, since_tick_.restart() / kSlideTickMs);
  // Late ticks move the slide by several steps at once: three tick intervals elapsed subtract 3 *
  // kSlideStep.
  slide_ -= static_cast<int>(std::min<qint64>(ticks, kSlideDistance) * kSlideStep);
  if (slide_ <= 0) {
    StopSliding();
    return;
  }
  update();
}

void VirtualKeyboard::StopSliding() {
  timer_.stop();
  sliding_ = false;
  slide_ = 0;
  UpdateCursor();
  update();
}

void VirtualKeyboard::UpdateCursor() {
  // The hand cursor appears only on a logo that stands still, the one state in which a left click
  // opens the address.
  if (logo_shown_ && !sliding_) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
}

void VirtualKeyboard::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    ToggleView();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // A left click during a slide only stops it, on the logo it opens the address, and only on the
  // keyboard does it press a key.
  if (sliding_) {
    StopSliding();
    return;
  }
  if (logo_shown_) {
    OpenLogoUrl();
    return;
  }
  PressAt(event->position().toPoint());
}

void VirtualKeyboard::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) ReleaseKey();
}

void VirtualKeyboard::hideEvent(QHideEvent* event) {
  // A key held while the panel goes away is let go, as on a cancelled mode.
  ReleaseKey();
  QWidget::hideEvent(event);
}

void VirtualKeyboard::PressAt(const QPoint& point) {
  const QPoint p = point - ImageOrigin();
  // A negative result means no key was hit; key_held_ then stays false, so the matching release
  // does nothing.
  pressed_key_ = KeyAt(p.x(), p.y());
  if (pressed_key_ < 0) return;
  key_held_ = true;
  Deliver(model_.Press(pressed_key_));
  update();
}

void VirtualKeyboard::ReleaseKey() {
  // key_held_ keeps a key from being released twice, for instance by hideEvent after the mouse
  // button was already let go.
  if (pressed_key_ < 0 || !key_held_) return;
  key_held_ = false;
  Deliver(model_.Release(pressed_key_));
  update();
}

void VirtualKeyboard::OpenLogoUrl() {
  const QUrl url(logo_url_);
  if (!IsOpenableLogoUrl(url)) {
    std::fprintf(stderr, "quillon-dictionary: not opening the logo address \"%s\": only http and https are opened\n",
                 logo_url_.toLocal8Bit().constData());
    return;
  }
  open_url_(url);
}

void VirtualKeyboard::Deliver(const std::vector<VirtualKeyboardModel::Output>& outputs) {
  using Output = VirtualKeyboardModel::Output;
  for (const Output& out : outputs) {
    switch (out.kind) {
      case Output::kSystemKeyDown:
      case Output::kSystemKeyUp: {
        const QtKey key = QtKeyOf(out.virtual_key);
        SendKey(this, out.kind == Output::kSystemKeyDown ? QEvent::KeyPress : QEvent::KeyRelease, key, key.text);
        break;
      }
      case Output::kKeyDown:
      case Output::kKeyUp: {
        // Only the arrows act on a key event of their own; a character key's
        // press types nothing until its character comes.
        const QtKey key = QtKeyOf(out.virtual_key);
        if (key.key != 0) SendKey(this, out.kind == Output::kKeyDown ? QEvent::KeyPress : QEvent::KeyRelease, key, {});
        break;
      }
      case Output::kCharacter: {
        // The model's character is in the code page of its language and is converted to UTF-8,
        // then to the QString carried by the events.
        const QString text = QString::fromStdString(CodePageToUtf8(out.text, LanguageCodePage(out.language)));
        // No key of its own: the emulated layouts leave it as it is.
        SendKey(this, QEvent::KeyPress, {Qt::Key_unknown, {}}, text);
        SendKey(this, QEvent::KeyRelease, {Qt::Key_unknown, {}}, text);
        break;
      }
    }
  }
}

void VirtualKeyboard::PaintView(QPainter* painter, bool logo, const QRectF& band) {
  painter->save();
  painter->setClipRect(band);
  if (logo) {
    PaintLogo(painter, band);
  } else {
    // The image is squeezed into the band's height while it slides.
    const QPoint origin = ImageOrigin();
    // The image keeps its x origin; only its top is moved to the band's top and its height scaled
    // to the band's.
    painter->translate(origin.x(), band.top());
    painter->scale(1.0, band.height() / kKeyboardImageHeight);
    std::vector<int> pressed;
    if (key_held_ && pressed_key_ >= 0) pressed.push_back(pressed_key_);
    // The keys at column 0 of rows 2 and 3 are drawn pressed while Caps Lock is on or Shift is
    // latched.
    if (model_.capsOn()) pressed.push_back(2 * kKeyboardColumns);
    if (model_.shiftLatched()) pressed.push_back(3 * kKeyboardColumns);
    const QString label = model_.language() == 11 ? QStringLiteral("TR")
                          : model_.language() == 1 ? QStringLiteral("EN")
                                                   : QString();
    PaintKeyboardImage(painter, model_.image(), pressed, label);
  }
  painter->restore();
}

void VirtualKeyboard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  const QPoint origin = ImageOrigin();
  const double top = origin.y();
  if (!sliding_) {
    PaintView(&painter, logo_shown_, QRectF(0, top, width(), kKeyboardImageHeight));
    return;
  }
  // The outgoing view shrinks upwards as the incoming one grows below it.
  const double out_height = slide_;
  // slide_ is the outgoing view's height in image pixels; once it reaches 0 the slide stops and
  // only the current view is drawn.
  PaintView(&painter, !logo_shown_, QRectF(0, top, width(), out_height));
  PaintView(&painter, logo_shown_, QRectF(0, top + out_height, width(), kKeyboardImageHeight - out_height));
}

}  // namespace quillon
