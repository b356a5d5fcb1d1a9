// VirtualKeyboard clicked at real key positions: what lands in the focused
// line edit, the Shift, Caps Lock and national keys, the language rule, the
// clicks that hit no key, the slide between keyboard and logo, and which
// logo addresses are opened.

#include "input/virtual_keyboard.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "input/key_codes.h"

namespace quillon {
namespace {

// Indices are row * 14 + column, as in the model: kB is row 3, column 5 ('b'), kRow4Grave is the
// '`' key of the last row, and kLeft is the left arrow.
constexpr int kEsc = 0, kBackspace = 13;
constexpr int kQ = 14 + 1, kW = 14 + 2, kE = 14 + 3;
constexpr int kCaps = 28, kA = 28 + 1;
constexpr int kShift = 42, kB = 42 + 5;
constexpr int kNational = 56 + 1, kRow4Grave = 56 + 2, kSpace = 56 + 4, kLeft = 56 + 7;
constexpr int kOne = 1;

class VirtualKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test function gets a fresh dialog that must be the active window with the edit focused,
  // since the keys type into the focused widget. The fixed 260 x 96 size leaves room around the
  // 240 x 80 image for the margin clicks.
  void init() {
    dialog_ = new QDialog;
    edit_ = new QLineEdit(dialog_);
    keyboard_ = new VirtualKeyboard(dialog_);
    keyboard_->setFixedSize(260, 96);
    auto* layout = new QVBoxLayout(dialog_);
    layout->addWidget(edit_);
    layout->addWidget(keyboard_);
    keyboard_->SetLanguages(1, 11);
    keyboard_->SelectLanguage(1, true);
    dialog_->show();
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_));
    edit_->setFocus();
  }
  // Deleting the dialog also deletes the edit and the keyboard, which are its Qt children.
  void cleanup() { delete dialog_; }

  void KeysType_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << 1 << QList<int>{kQ, kW, kE} << "qwe";
    QTest::newRow("shift lasts one key") << 1 << QList<int>{kShift, kQ, kQ} << "Qq";
    QTest::newRow("caps lock stays") << 1 << QList<int>{kCaps, kQ, kW, kCaps, kE} << "QWe";
    // Caps Lock and a latched Shift cancel out, because upper() needs exactly one of them; so the
    // first q is lower case, and the second is upper case once the latch has cleared.
    QTest::newRow("caps lock and shift") << 1 << QList<int>{kCaps, kShift, kQ, kQ} << "qQ";
    QTest::newRow("digit row shifted") << 1 << QList<int>{kShift, kOne, kOne} << "!1";
    QTest::newRow("space") << 1 << QList<int>{kA, kSpace, kB} << "a b";
    QTest::newRow("backspace") << 1 << QList<int>{kA, kB, kBackspace} << "a";
    // Left puts the cursor between a and b, so the Delete sent by a shifted Backspace removes the
    // b.
    QTest::newRow("shift backspace deletes forward") << 1 << QList<int>{kA, kB, kLeft, kShift, kBackspace} << "a";
    // keep_national_off starts language 11 with the national set off, so the first q is basic;
    // after the national key the same key types its national byte, in lower and then upper case.
    QTest::newRow("turkish basic until the national key") << 11 << QList<int>{kQ, kNational, kQ, kShift, kQ}
                                                          << QString::fromUtf8("qàÀ");
    QTest::newRow("national dotless i") << 11 << QList<int>{kNational, kRow4Grave, kShift, kRow4Grave}
                                        << QString::fromUtf8("ıİ");
    // Two presses of the national key toggle the set back off.
    QTest::newRow("national key off again") << 11 << QList<int>{kNational, kNational, kA} << "a";
    // English has no national set: the key changes nothing.
    QTest::newRow("english ignores the national key") << 1 << QList<int>{kNational, kQ} << "q";
  }
  // Every row is typed through real clicks, and the final check confirms that the edit kept the
  // focus throughout.
  void KeysType() {
    QFETCH(int, language);
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QVERIFY(keyboard_->SelectLanguage(language, true));
    for (int key : keys) ClickKey(key);
    QCOMPARE(edit_->text(), text);
    // The panel never took the focus.
    QCOMPARE(QApplication::focusWidget(), edit_);
  }

  // Language 5 has no national set, so CharacterOf gives nothing; 11 is no longer one of the two
  // languages, so SelectLanguage refuses it.
  void OtherLanguagesTypeNothing() {
    keyboard_->SetLanguages(1, 5);
    QVERIFY(keyboard_->SelectLanguage(5, false));
    QVERIFY(!keyboard_->SelectLanguage(11, false));
    ClickKey(kQ);
    QCOMPARE(edit_->text(), QString());
    QCOMPARE(keyboard_->model().image(), KeyboardImage::kOther);
  }

  // Clicks at the left edge of a row, and in the margins around the image,
  // press no key.
  void ClicksOutsideTheKeysPressNothing_data() {
    // Points are relative to the image origin. x 0 and 1 are not strictly right of the first key's
    // edge at 1, and y 80, y -3, x -4 and x 241 lie outside the image.
    QTest::addColumn<QPoint>("image_point");
    QTest::newRow("left edge x 0") << QPoint(0, 20);
    QTest::newRow("left edge x 1") << QPoint(1, 20);
    QTest::newRow("below the image") << QPoint(120, 80);
    QTest::newRow("above the image") << QPoint(120, -3);
    QTest::newRow("left margin") << QPoint(-4, 40);
    QTest::newRow("right margin") << QPoint(241, 40);
  }
  void ClicksOutsideTheKeysPressNothing() {
    QFETCH(QPoint, image_point);
    QTest::mouseClick(keyboard_, Qt::LeftButton, {}, keyboard_->ImageOrigin() + image_point);
    ClickKey(kQ);  // a Shift pressed by mistake would show here
    QCOMPARE(edit_->text(), QStringLiteral("q"));
  }

  void KeyAtEdges() {
    QCOMPARE(KeyAt(0, 5), -1);
    QCOMPARE(KeyAt(1, 5), -1);
    QCOMPARE(KeyAt(2, 5), 0);
    // At (239, 79) the row is 4, and the last edge left of 239 is 222, so column 8, the right
    // arrow, is hit.
    QCOMPARE(KeyAt(239, 79), 4 * 14 + 8);
    QCOMPARE(KeyAt(120, 80), -1);
    QCOMPARE(KeyAt(240, 5), -1);
    QCOMPARE(KeyAt(-1, 5), -1);
    QCOMPARE(KeyAt(20, 5), 0);   // the last edge left of x
    QCOMPARE(KeyAt(21, 5), 1);
  }

  // GetMode is 1 with the logo shown and becomes 2 right after the click, when the view already
  // counts as the keyboard and only the slide bit is set. The 2000 ms limit is far above the
  // header's slide of 80 pixels at 15 per 10 ms.
  void RightClickSlidesBetweenKeyboardAndLogo() {
    keyboard_->LoadLogo();
    QVERIFY(keyboard_->logoShown());
    QCOMPARE(keyboard_->GetMode(), 1);
    QTest::mouseClick(keyboard_, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!keyboard_->logoShown());
    QVERIFY(keyboard_->sliding());
    QCOMPARE(keyboard_->GetMode(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!keyboard_->sliding(), 2000);
    QCOMPARE(keyboard_->slide(), 0);
    // A right click during the slide stops it at once, in the new mode.
    keyboard_->ToggleView();
    QVERIFY(keyboard_->sliding());
    QTest::mouseClick(keyboard_, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!keyboard_->sliding());
    QVERIFY(keyboard_->logoShown());
  }

  // Without LoadLogo there is no logo to slide to, so ToggleView neither starts a slide nor shows
  // the logo.
  void NoLogoNoSlide() {
    keyboard_->ToggleView();
    QVERIFY(!keyboard_->sliding());
    QVERIFY(!keyboard_->logoShown());
  }

  // Only http or https with a host, in either letter case, is accepted; file addresses, plain
  // paths, javascript, a scheme with no host and the empty string are refused.
  void LogoOpensOnlyWebAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("default") << QString::fromLatin1(kDefaultLogoUrl) << true;
    QTest::newRow("http") << "http://example.org/quillon" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://example.org/" << true;
    QTest::newRow("file") << "file:///usr/bin/xterm" << false;
    QTest::newRow("program path") << "/usr/bin/xterm" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
  }
  void LogoOpensOnlyWebAddresses() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QList<QUrl> seen;
    // The opener replaces the desktop call, so nothing is really opened and seen records each
    // request. The left click at (100, 40) lands on the shown logo.
    keyboard_->SetUrlOpener([&seen](const QUrl& url) { seen.append(url); });
    keyboard_->LoadLogo();
    VirtualKeyboardSettings settings;
    settings.logo_url = address;
    keyboard_->ApplySettings(settings);
    QTest::mouseClick(keyboard_, Qt::LeftButton, {}, QPoint(100, 40));
    QCOMPARE(seen.size(), opened ? 1 : 0);
    if (opened) QCOMPARE(seen[0], QUrl(address));
  }

  // ApplySettings with logo false switches to the keyboard, settings() reads back false, and the
  // keys type again.
  void LogoSettingChoosesTheView() {
    keyboard_->LoadLogo();
    VirtualKeyboardSettings settings;
    settings.logo = false;
    keyboard_->ApplySettings(settings);
    QVERIFY(!keyboard_->logoShown());
    QVERIFY(!keyboard_->settings().logo);
    ClickKey(kQ);
    QCOMPARE(edit_->text(), QStringLiteral("q"));
  }

  void EscapeGoesTheInputPath() {
    // Esc is a key event of the focused widget like a real one: the line
    // edit passes it on and the dialog closes.
    edit_->setText(QStringLiteral("ab"));
    // Esc travels as a system key event, so the edit keeps its text and the dialog closes, as it
    // does on a real Esc.
    ClickKey(kEsc);
    QCOMPARE(edit_->text(), QStringLiteral("ab"));
    QVERIFY(!dialog_->isVisible());
  }

 private:
  // Clicks the centre of the key's pressed-look rectangle, shifted by ImageOrigin into widget
  // coordinates; a width of 0 means the index is no key, which fails the test.
  void ClickKey(int index) {
    const KeyRect r = KeyRectOf(index);
    QVERIFY(r.width > 0);
    const QPoint centre = keyboard_->ImageOrigin() + QPoint(r.left + r.width / 2, r.top + r.height / 2);
    QTest::mouseClick(keyboard_, Qt::LeftButton, {}, centre);
  }

  QDialog* dialog_ = nullptr;
  QLineEdit* edit_ = nullptr;
  VirtualKeyboard* keyboard_ = nullptr;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::VirtualKeyboardTest)
#include "virtual_keyboard_test.moc"
