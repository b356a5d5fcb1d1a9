// The icon button bar as a widget: commands from real mouse events, the
// picture shown for each state and look, and the tool tips. The pictures are
// one-colour squares written for the test, so that a pixel tells which
// picture is drawn; one case uses the real flags.

#include <QFile>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "controls/icon_button_bar.h"
#include "resources/resources.h"

namespace quillon {
namespace {

constexpr int kIconSize = 16;
constexpr int kSourceFlag = 1027;
constexpr int kSearch = 1030;
constexpr int kStop = 1031;

class IconButtonBarTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InitQuillonResources();
    QVERIFY(dir_.isValid());
  }

  void init() {
    bar_ = std::make_unique<IconButtonBar>();
    // Button 0: one state. Button 1: two states, each with its own disabled
    // picture. Button 2: one state, after a gap.
    QCOMPARE(bar_->AddButton(QRect(0, 0, 24, 24), kIconSize, kSearch,
                             Set(Qt::red, Qt::green)),
             0);
    QCOMPARE(bar_->AddButton(QRect(24, 0, 24, 24), kIconSize, kSourceFlag,
                             {Set(Qt::red, Qt::green, Qt::blue),
                              Set(Qt::yellow, Qt::cyan, Qt::magenta)}),
             1);
    QCOMPARE(bar_->AddButton(QRect(60, 0, 24, 24), kIconSize, kStop,
                             Set(Qt::darkRed, Qt::darkGreen)),
             2);
    bar_->resize(90, 24);
    bar_->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar_.get()));
    // Start from the gap: a move to where the mouse already is reports nothing.
    QTest::mouseMove(bar_.get(), QPoint(54, 20));
    spy_ = std::make_unique<QSignalSpy>(bar_.get(), &IconButtonBar::commandTriggered);
  }

  void cleanup() {
    QToolTip::hideText();
    spy_.reset();
    bar_.reset();
  }

  void clickSendsTheCommand() {
    QTest::mouseClick(bar_.get(), Qt::LeftButton, {}, Center(0));
    QTest::mouseClick(bar_.get(), Qt::LeftButton, {}, Center(2));
    QCOMPARE(Commands(), (QList<int>{kSearch, kStop}));
  }

  void releaseAwayFromTheButtonSendsNothing() {
    QTest::mousePress(bar_.get(), Qt::LeftButton, {}, Center(0));
    QVERIFY(bar_->IsPressed(0));
    QTest::mouseMove(bar_.get(), Center(1));
    QVERIFY(!bar_->IsPressed(0));
    QTest::mouseRelease(bar_.get(), Qt::LeftButton, {}, Center(1));
    QTest::mousePress(bar_.get(), Qt::LeftButton, {}, Center(0));
    QTest::mouseRelease(bar_.get(), Qt::LeftButton, {}, QPoint(54, 12));  // the gap
    QCOMPARE(Commands(), QList<int>{});
  }

  void otherMouseButtonsSendNothing() {
    QTest::mouseClick(bar_.get(), Qt::RightButton, {}, Center(0));
    QTest::mouseClick(bar_.get(), Qt::MiddleButton, {}, Center(0));
    QCOMPARE(Commands(), QList<int>{});
  }

  void disabledButtonNeitherHighlightsNorSends() {
    QVERIFY(bar_->SetDisabled(0, true));
    QTest::mouseMove(bar_.get(), Center(0));
    QVERIFY(!bar_->IsHot(0));
    QTest::mouseClick(bar_.get(), Qt::LeftButton, {}, Center(0));
    QCOMPARE(Commands(), QList<int>{});
    // Without a disabled picture the normal one is greyed.
    const QColor grey = PixelAt(Center(0));
    QCOMPARE(grey.red(), grey.green());
    QCOMPARE(grey.green(), grey.blue());
    QVERIFY(bar_->SetDisabled(0, false));
    QTest::mouseClick(bar_.get(), Qt::LeftButton, {}, Center(0));
    QCOMPARE(Commands(), QList<int>{kSearch});
  }

  void hotOnHover() {
    QCOMPARE(PixelAt(Center(0)), QColor(Qt::red));
    const QColor face = PixelAt(QPoint(0, 0));
    QTest::mouseMove(bar_.get(), Center(0));
    QVERIFY(bar_->IsHot(0));
    QCOMPARE(PixelAt(Center(0)), QColor(Qt::green));
    QVERIFY(PixelAt(QPoint(0, 0)) != face);  // the hot button is framed
    QTest::mouseMove(bar_.get(), QPoint(54, 12));
    QVERIFY(!bar_->IsHot(0));
    QCOMPARE(PixelAt(Center(0)), QColor(Qt::red));
    QCOMPARE(PixelAt(QPoint(0, 0)), face);
  }

  void pressedPictureMovesOnePixel() {
    // The 16-pixel picture is centred in the 24-pixel button: x 4..19.
    QCOMPARE(PixelAt(QPoint(4, 12)), QColor(Qt::red));
    QTest::mousePress(bar_.get(), Qt::LeftButton, {}, Center(0));
    QVERIFY(PixelAt(QPoint(4, 12)) != QColor(Qt::green));
    QCOMPARE(PixelAt(QPoint(5, 12)), QColor(Qt::green));
    QCOMPARE(PixelAt(QPoint(20, 12)), QColor(Qt::green));
    QTest::mouseRelease(bar_.get(), Qt::LeftButton, {}, Center(0));
  }

  void statesSwitchTheImages() {
    QCOMPARE(bar_->StateCount(1), 2);
    QCOMPARE(PixelAt(Center(1)), QColor(Qt::red));
    QVERIFY(bar_->SetState(1, 1));
    QCOMPARE(PixelAt(Center(1)), QColor(Qt::yellow));
    QTest::mouseMove(bar_.get(), Center(1));
    QCOMPARE(PixelAt(Center(1)), QColor(Qt::cyan));
    QVERIFY(bar_->SetDisabled(1, true));
    QCOMPARE(PixelAt(Center(1)), QColor(Qt::magenta));
    QVERIFY(bar_->SetState(1, 0));
    QCOMPARE(PixelAt(Center(1)), QColor(Qt::blue));
  }

  void outOfRangeIsIgnored() {
    QVERIFY(bar_->SetState(1, 1));
    QVERIFY(!bar_->SetState(1, 2));  // equal to the state count
    QVERIFY(!bar_->SetState(1, -1));
    QVERIFY(!bar_->SetState(0, 1));
    QCOMPARE(bar_->State(1), 1);
    QVERIFY(!bar_->SetState(3, 0));
    QVERIFY(!bar_->SetDisabled(-1, true));
    QVERIFY(!bar_->SetChecked(3, true));
    QVERIFY(!bar_->SetToolTip(3, "x"));
    QCOMPARE(bar_->AddButton(QRect(), kIconSize, 1, QList<IconButtonBar::IconSet>{}), -1);
    const IconButtonBar::IconSet set = Set(Qt::red, Qt::green);
    QCOMPARE(bar_->AddButton(QRect(), kIconSize, 1, {set, set, set, set}), -1);
    QCOMPARE(bar_->ButtonCount(), 3);
  }

  void checkedAndDisabledExcludeEachOther() {
    QVERIFY(bar_->SetChecked(2, true));
    QCOMPARE(PixelAt(Center(2)), QColor(Qt::darkGreen));  // drawn as hot
    QVERIFY(bar_->SetDisabled(2, true));
    QVERIFY(!bar_->IsChecked(2));
    QVERIFY(bar_->SetChecked(2, true));
    QVERIFY(!bar_->IsDisabled(2));
    QTest::mouseClick(bar_.get(), Qt::LeftButton, {}, Center(2));
    QCOMPARE(Commands(), QList<int>{kStop});
  }

  void toolTips() {
    QVERIFY(bar_->SetToolTip(0, "Search"));
    QVERIFY(bar_->SetToolTip(1, "Source language"));
    QCOMPARE(bar_->ButtonToolTip(1), QString("Source language"));
    QCOMPARE(ShowToolTipAt(Center(1)), QString("Source language"));
    QCOMPARE(ShowToolTipAt(Center(0)), QString("Search"));
    QCOMPARE(ShowToolTipAt(QPoint(54, 12)), QString());  // the gap
    QCOMPARE(ShowToolTipAt(Center(2)), QString());  // no text set
  }

  void unreadablePictureDrawsNothing() {
    const int index = bar_->AddButton(QRect(84, 0, 6, 24), kIconSize, 7,
                                      IconButtonBar::IconSet{dir_.filePath("none.svg"), "", ""});
    QCOMPARE(index, 3);
    const QColor face = PixelAt(QPoint(86, 12));
    QVERIFY(bar_->SetDisabled(index, true));
    QCOMPARE(PixelAt(QPoint(86, 12)), face);
  }

  void flagButtonShowsTheLanguageOfItsState() {
    IconButtonBar bar;
    bar.AddButton(QRect(0, 0, 33, 33), 32, kSourceFlag,
                  {IconButtonBar::IconSet::FromFirstId(kIconFlagEnglish),
                   IconButtonBar::IconSet::FromFirstId(kIconFlagTurkish)});
    bar.resize(33, 33);
    // English: triangles of dark blue; Turkish: a red field.
    auto count = [&bar](QRgb rgb) {
      const QImage image = bar.grab().toImage();
      int n = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == (rgb | 0xff000000u);
      }
      return n;
    };
    QVERIFY(count(0x012169) > 20);
    QCOMPARE(count(0xe30a17), 0);
    QVERIFY(bar.SetState(0, 1));
    QCOMPARE(count(0x012169), 0);
    QVERIFY(count(0xe30a17) > 20);
  }

 private:
  // A picture set of one-colour squares; `disabled` invalid greys `normal`.
  IconButtonBar::IconSet Set(QColor normal, QColor hot, QColor disabled = QColor()) {
    return IconButtonBar::IconSet{Square(normal), Square(hot),
                                  disabled.isValid() ? Square(disabled) : QString()};
  }

  QString Square(QColor color) {
    const QString path = dir_.filePath(color.name().mid(1) + ".svg");
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
      file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" "
                                "height=\"16\" viewBox=\"0 0 16 16\"><rect width=\"16\" "
                                "height=\"16\" fill=\"%1\"/></svg>")
                     .arg(color.name())
                     .toUtf8());
    }
    return path;
  }

  QPoint Center(int index) const { return bar_->ButtonRect(index).center(); }

  QColor PixelAt(const QPoint& point) const {
    return bar_->grab().toImage().pixelColor(point);
  }

  QList<int> Commands() const {
    QList<int> commands;
    for (const QList<QVariant>& args : *spy_) commands.append(args.at(0).toInt());
    return commands;
  }

  // The tip shown for a rest at `point`; empty when the bar declines.
  QString ShowToolTipAt(const QPoint& point) {
    QHelpEvent event(QEvent::ToolTip, point, bar_->mapToGlobal(point));
    QCoreApplication::sendEvent(bar_.get(), &event);
    if (!event.isAccepted()) return QString();
    return QToolTip::isVisible() ? QToolTip::text() : QString("<not shown>");
  }

  QTemporaryDir dir_;
  std::unique_ptr<IconButtonBar> bar_;
  std::unique_ptr<QSignalSpy> spy_;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::IconButtonBarTest)
#include "icon_button_bar_test.moc"
