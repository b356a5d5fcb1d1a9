#include "input/key_event_adapter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>

#include "engine/code_page.h"
#include "input/key_codes.h"
#include "input/layout_switcher.h"

namespace quillon {

namespace {

// How the running platform reports keys.
enum class NativeKeys { kXkb, kPc, kNone };

NativeKeys PlatformKeys() {
  static const NativeKeys keys = [] {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows")) return NativeKeys::kPc;
    if (platform == QLatin1String("cocoa") || platform == QLatin1String("ios") ||
        platform == QLatin1String("android")) {
      return NativeKeys::kNone;
    }
    // xcb, wayland, and the headless platforms, whose synthetic events
    // carry XKB codes when they carry any.
    return NativeKeys::kXkb;
  }();
  return keys;
}

// The XKB modifier bit of Caps Lock (LockMask).
constexpr quint32 kXkbLockMask = 0x2;

// Linux input codes to PC scan codes: the main block is numbered alike
// (KEY_ESC 1 .. KEY_F12 88); the extended keys the translators name follow.
int PcScanCodeOfLinuxCode(int code) {
  if (code >= 1 && code <= 88) return code;
  switch (code) {
    case 96: return 0x11C;   // keypad Enter
    case 97: return 0x11D;   // right Ctrl
    case 98: return 0x135;   // keypad /
    case 100: return kScanRightAlt;
    default: return kScanUnknown;
  }
}

// The key's place on a US keyboard, from Qt's key code.
int PcScanCodeOfQtKey(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) return kScanUnknown;
  if (key == Qt::Key_AltGr) return kScanRightAlt;
  if (key == Qt::Key_Alt) return kScanLeftAlt;
  if (key > 0 && key < 0x7F) return ScanCodeOfUsCharacter(static_cast<char>(key));
  return kScanUnknown;
}

int KeypadVirtualKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kVkNumpad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return kVkMultiply;
    case Qt::Key_Plus: return kVkAdd;
    case Qt::Key_Minus: return kVkSubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma: return kVkDecimal;
    case Qt::Key_Slash: return kVkDivide;
    default: return kVkNone;
  }
}

// The virtual key of the keys that act as themselves; kVkNone for the
// character keys, whose place the scan code gives.
int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    const int keypad = KeypadVirtualKey(key);
    if (keypad != kVkNone) return keypad;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kVkF1 + (key - Qt::Key_F1);
  if (key >= Qt::Key_F13 && key <= Qt::Key_F35) return kVkF12;  // no character either
  switch (key) {
    case Qt::Key_Backspace: return kVkBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kVkReturn;
    case Qt::Key_Escape: return kVkEscape;
    case Qt::Key_Clear: return kVkClear;
    case Qt::Key_Shift: return kVkShift;
    case Qt::Key_Control: return kVkControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return kVkAlt;
    case Qt::Key_Pause: return kVkPause;
    case Qt::Key_CapsLock: return kVkCapsLock;
    case Qt::Key_PageUp: return kVkPageUp;
    case Qt::Key_PageDown: return kVkPageDown;
    case Qt::Key_End: return kVkEnd;
    case Qt::Key_Home: return kVkHome;
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Down: return kVkDown;
    case Qt::Key_Print: return kVkPrintScreen;
    case Qt::Key_Insert: return kVkInsert;
    case Qt::Key_Delete: return kVkDelete;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return kVkLeftWindows;
    case Qt::Key_Super_R: return kVkRightWindows;
    case Qt::Key_Menu: return kVkApplications;
    case Qt::Key_NumLock: return kVkNumLock;
    case Qt::Key_ScrollLock: return kVkScrollLock;
    case Qt::Key_Space: return kVkSpace;
    default: return kVkNone;
  }
}

bool CapsLockOn(const QKeyEvent& event) {
  return PlatformKeys() == NativeKeys::kXkb && (event.nativeModifiers() & kXkbLockMask) != 0;
}

}  // namespace

int PcScanCode(const QKeyEvent& event) {
  const quint32 native = event.nativeScanCode();
  int scan = kScanUnknown;
  if (native != 0) {
    switch (PlatformKeys()) {
      case NativeKeys::kXkb:
        scan = native > 8 ? PcScanCodeOfLinuxCode(static_cast<int>(native) - 8) : kScanUnknown;
        break;
      case NativeKeys::kPc:
        scan = static_cast<int>(native & 0x1FF);
        break;
      case NativeKeys::kNone:
        break;
    }
  }
  return scan != kScanUnknown ? scan : PcScanCodeOfQtKey(event);
}

KeyInput KeyInputFromEvent(const QKeyEvent& event) {
  KeyInput in;
  in.down = event.type() == QEvent::KeyPress;
  in.virtual_key = VirtualKeyOf(event);
  in.scan_code = PcScanCode(event);
  const Qt::KeyboardModifiers mods = event.modifiers();
  in.shift = mods & Qt::ShiftModifier;
  // Without a native key the character is all there is: its level on a US
  // keyboard stands for Shift.
  const QString text = event.text();
  if (event.nativeScanCode() == 0 && text.size() == 1 && text[0].unicode() < 0x80) {
    in.shift = UsCharacterNeedsShift(static_cast<char>(text[0].unicode()));
  }
  in.ctrl = mods & Qt::ControlModifier;
  in.alt = mods & Qt::AltModifier;
  in.caps_lock = CapsLockOn(event);
  return in;
}

KeyEventAdapter::KeyEventAdapter(KeyboardMode* mode, const LayoutSwitcher* layouts, QObject* parent)
    : QObject(parent), mode_(mode), layouts_(layouts) {}

void KeyEventAdapter::Dispatch(int message) { ApplyModeMessage(message, mode_); }

void KeyEventAdapter::PostModeMessage(int message) {
  QMetaObject::invokeMethod(this, [this, message] { Dispatch(message); }, Qt::QueuedConnection);
}

bool KeyEventAdapter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return !sending_ && FilterKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ApplicationStateChange:
      // A key released while another program has the focus is never seen.
      if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
        ForgetHeldKeys(mode_);
      }
      return false;
    default:
      return false;
  }
}

bool KeyEventAdapter::FilterKey(QObject* receiver, QKeyEvent* event) {
  if (!mode_->enabled) return false;
  const std::string layout = layouts_ != nullptr ? layouts_->ActiveLayoutName() : std::string();
  const KeyResult result = PreTranslateKey(KeyInputFromEvent(*event), layout, mode_);
  switch (result.verdict) {
    case KeyVerdict::kPass:
      return false;
    case KeyVerdict::kDrop:
      event->accept();
      return true;
    case KeyVerdict::kType:
      break;
  }
  const QString text = QString::fromStdString(CodePageToUtf8(result.text, LanguageCodePage(mode_->language)));
  // Ctrl and Alt were the emulated right Alt: the text is plain typing.
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::KeypadModifier);
  QKeyEvent typed(QEvent::KeyPress, event->key(), mods, event->nativeScanCode(), event->nativeVirtualKey(),
                  event->nativeModifiers(), text, event->isAutoRepeat(), event->count());
  sending_ = true;
  QCoreApplication::sendEvent(receiver, &typed);
  sending_ = false;
  event->accept();
  return true;
}

}  // namespace quillon
