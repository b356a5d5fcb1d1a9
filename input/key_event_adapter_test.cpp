// KeyEventAdapter on live widgets: key events sent through the application,
// as the platform sends them, become the emulated layout's text in a line
// edit, a combo box and a list, once each; editing keys and shortcuts still
// act; keys of no character pass untouched.

#include "input/key_event_adapter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include "input/key_codes.h"
#include "input/layout_switcher.h"

namespace quillon {
namespace {

// A switcher whose active layout the test names.
class FixedLayout : public NullLayoutSwitcher {
 public:
  std::string ActiveLayoutName() const override { return name; }
  std::string name;
};

// Remembers every key press it receives.
class KeyRecorder : public QWidget {
 public:
  KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
  QList<QPair<int, QString>> presses;

 protected:
  void keyPressEvent(QKeyEvent* event) override { presses.append({event->key(), event->text()}); }
};

// A key press and release as X11 delivers it: XKB key code = Linux input
// code + 8 (the PC scan code for the main block), the text of the system's
// own layout, Caps Lock in the native modifiers.
void Press(QWidget* target, int scan, int qt_key, const QString& system_text,
           Qt::KeyboardModifiers mods = Qt::NoModifier, bool caps = false) {
  const quint32 native_mods = caps ? 0x2 : 0;
  QKeyEvent press(QEvent::KeyPress, qt_key, mods, static_cast<quint32>(scan + 8), 0, native_mods, system_text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qt_key, mods, static_cast<quint32>(scan + 8), 0, native_mods, system_text);
  QApplication::sendEvent(target, &release);
}

class KeyEventAdapterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    mode_ = KeyboardMode();
    layouts_.name.clear();
    adapter_ = new KeyEventAdapter(&mode_, &layouts_);
    qApp->installEventFilter(adapter_);
  }
  void cleanup() {
    qApp->removeEventFilter(adapter_);
    delete adapter_;
  }

  // QTest's typing carries no scan code: the key's place on a US
  // keyboard stands for it.
  void TypesTheLayoutIntoALineEdit_data() {
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("us") << int(WM_KBMODE_US) << "Hello, world" << "Hello, world";
    QTest::newRow("us-intl dead keys") << int(WM_KBMODE_US_INTL) << "caf'e na\"ive 't" << QString::fromUtf8("café naïve 't");
    QTest::newRow("turkish q") << int(WM_KBMODE_TURKISH_Q) << "kal'p ;eker a[a. k';'" << QString::fromUtf8("kalip şeker ağaç kişi");
    QTest::newRow("turkish f") << int(WM_KBMODE_TURKISH_F) << "jfldk Sr" << QString::fromUtf8("kalem İı");
    QTest::newRow("off") << int(WM_KBMODE_OFF) << "kal'p" << "kal'p";
  }
  void TypesTheLayoutIntoALineEdit() {
    QFETCH(int, message);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    adapter_->Dispatch(message);
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, keys);
    QCOMPARE(edit.text(), text);
  }

  // The physical key decides: under AZERTY the key at the US Q place says
  // "a"; the US emulation types q, and Turkish F types f there.
  void PhysicalKeyDecides() {
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    adapter_->Dispatch(WM_KBMODE_US);
    Press(&edit, 0x10, Qt::Key_A, QStringLiteral("a"));
    adapter_->Dispatch(WM_KBMODE_TURKISH_F);
    Press(&edit, 0x10, Qt::Key_A, QStringLiteral("a"));
    Press(&edit, 0x17, Qt::Key_I, QStringLiteral("i"));
    QCOMPARE(edit.text(), QStringLiteral("qfn"));
  }

  void CapsLockShiftsLettersOnly() {
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    adapter_->Dispatch(WM_KBMODE_TURKISH_Q);
    Press(&edit, 0x28, Qt::Key_Apostrophe, QStringLiteral("I"), Qt::NoModifier, true);
    Press(&edit, 0x1A, Qt::Key_BracketLeft, QStringLiteral("["), Qt::NoModifier, true);
    Press(&edit, 0x02, Qt::Key_1, QStringLiteral("1"), Qt::NoModifier, true);
    QCOMPARE(edit.text(), QString::fromUtf8("İĞ1"));
  }

  void RightAltLevel() {
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    adapter_->Dispatch(WM_KBMODE_TURKISH_Q);
    // On a US system layout right Alt is an Alt key with its own code.
    QKeyEvent alt_down(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, 100 + 8, 0, 0);
    QApplication::sendEvent(&edit, &alt_down);
    Press(&edit, 0x10, Qt::Key_Q, QStringLiteral("q"), Qt::AltModifier);
    QKeyEvent alt_up(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, 100 + 8, 0, 0);
    QApplication::sendEvent(&edit, &alt_up);
    Press(&edit, 0x10, Qt::Key_Q, QStringLiteral("q"));
    QCOMPARE(edit.text(), QStringLiteral("@q"));
  }

  void RightAltIsForgottenWhenTheProgramLosesTheFocus() {
    adapter_->Dispatch(WM_KBMODE_TURKISH_Q);
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    QKeyEvent alt_down(QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier, 100 + 8, 0, 0);
    QApplication::sendEvent(&edit, &alt_down);
    QVERIFY(mode_.rightAltDown);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    QVERIFY(!mode_.rightAltDown);
    Press(&edit, 0x10, Qt::Key_Q, QStringLiteral("q"));
    QCOMPARE(edit.text(), QStringLiteral("q"));
  }

  // The widget sees one press with the translated text for a translated
  // key, and the untouched press for a key of no character.
  void EachKeyArrivesOnce() {
    KeyRecorder recorder;
    recorder.show();
    recorder.setFocus();
    adapter_->Dispatch(WM_KBMODE_TURKISH_Q);
    Press(&recorder, 0x17, Qt::Key_I, QStringLiteral("i"));
    Press(&recorder, 0, Qt::Key_VolumeMute, QString());
    Press(&recorder, 0x1A, Qt::Key_BracketLeft, QStringLiteral("["), Qt::ShiftModifier);
    const QList<QPair<int, QString>> expected = {
        {Qt::Key_I, QString::fromUtf8("ı")}, {Qt::Key_VolumeMute, QString()}, {Qt::Key_BracketLeft, QString::fromUtf8("Ğ")}};
    QCOMPARE(recorder.presses, expected);
    // A dead key arrives not at all.
    recorder.presses.clear();
    Press(&recorder, 0x04, Qt::Key_3, QStringLiteral("#"), Qt::ShiftModifier);
    QVERIFY(recorder.presses.isEmpty());
  }

  void EditingKeysAndShortcutsStillWork() {
    adapter_->Dispatch(WM_KBMODE_TURKISH_F);
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    edit.setText(QStringLiteral("abc"));
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("ac"));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);  // select all
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ac"));
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit.text(), QString());
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("acac"));
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(edit.text(), QStringLiteral("cac"));
  }

  void TypesIntoAComboAndAList() {
    adapter_->Dispatch(WM_KBMODE_TURKISH_Q);
    QDialog dialog;
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    auto* list = new QListWidget(&dialog);
    list->addItems({QStringLiteral("zeytin"), QString::fromUtf8("ılık"), QStringLiteral("ince")});
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(combo);
    layout->addWidget(list);
    dialog.show();
    combo->setFocus();
    QTest::keyClicks(combo, QStringLiteral(";ok"));
    QCOMPARE(combo->currentText(), QString::fromUtf8("şok"));
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_I);  // ı
    QCOMPARE(list->currentItem()->text(), QString::fromUtf8("ılık"));
  }

  // A mode message takes effect from the event loop: a key already on its
  // way is typed with the old mode.
  void PostedModeMessageActsLater() {
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    adapter_->Dispatch(WM_KBMODE_US);
    adapter_->PostModeMessage(WM_KBMODE_TURKISH_Q);
    QTest::keyClick(&edit, Qt::Key_I);
    QCoreApplication::processEvents();
    QTest::keyClick(&edit, Qt::Key_I);
    QCOMPARE(edit.text(), QString::fromUtf8("iı"));
  }

  // With the system's Turkish Q layout active the emulation stands aside.
  void SystemLayoutBypassesItsEmulation() {
    adapter_->Dispatch(WM_KBMODE_TURKISH_Q);
    layouts_.name = "0000041f";
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    Press(&edit, 0x17, Qt::Key_I, QString::fromUtf8("ı"));
    layouts_.name = "00000409";
    Press(&edit, 0x17, Qt::Key_I, QStringLiteral("i"));
    QCOMPARE(edit.text(), QString::fromUtf8("ıı"));
  }

  void ScanCodes_data() {
    QTest::addColumn<int>("native");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("scan");
    QTest::newRow("xkb q") << (0x10 + 8) << int(Qt::Key_A) << 0x10;
    QTest::newRow("xkb right alt") << (100 + 8) << int(Qt::Key_AltGr) << kScanRightAlt;
    QTest::newRow("none: from the key") << 0 << int(Qt::Key_Semicolon) << 0x27;
    QTest::newRow("none: media key") << 0 << int(Qt::Key_VolumeUp) << kScanUnknown;
    QTest::newRow("xkb unknown code: from the key") << (200 + 8) << int(Qt::Key_Z) << 0x2C;
  }
  void ScanCodes() {
    QFETCH(int, native);
    QFETCH(int, key);
    QFETCH(int, scan);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, static_cast<quint32>(native), 0, 0);
    QCOMPARE(PcScanCode(event), scan);
  }

 private:
  KeyboardMode mode_;
  FixedLayout layouts_;
  KeyEventAdapter* adapter_ = nullptr;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::KeyEventAdapterTest)
#include "key_event_adapter_test.moc"
