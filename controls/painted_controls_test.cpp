// The painted controls, read from their pixels: the embossed label's light
// copy, alignment, the group frame's caption interrupting its line, the
// button's caption in its own font.

#include "controls/painted_controls.h"

#include <QTest>

#include "controls/test_ink.h"

namespace quillon {

namespace {

// Ink anywhere in `image`.
std::pair<int, int> InkSpan(const QImage& image) { return quillon::InkSpan(image, image.rect()); }

int CountColour(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
  }
  return count;
}

template <typename Widget>
QImage Render(Widget* widget, const QSize& size) {
  widget->resize(size);
  return widget->grab().toImage();
}

}  // namespace

class PaintedControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void embossedLabelHasALightCopy_data() {
    QTest::addColumn<bool>("embossed");
    QTest::newRow("embossed") << true;
    QTest::newRow("plain") << false;
  }
  void embossedLabelHasALightCopy() {
    QFETCH(bool, embossed);
    ShadowLabel label(QStringLiteral("Arayüz dili"));
    label.SetEmbossed(embossed);
    const QImage image = Render(&label, QSize(150, 24));
    const QColor light = label.palette().color(QPalette::Light);
    QVERIFY(light != label.palette().color(QPalette::Button));
    QCOMPARE(CountColour(image, light) > 0, embossed);
    QVERIFY(InkSpan(image).first >= 0);
  }

  void labelAlignsRightWhenAsked() {
    ShadowLabel label(QStringLiteral("Dil"));
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QImage image = Render(&label, QSize(150, 24));
    QVERIFY(InkSpan(image).second >= 140);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(InkSpan(Render(&label, QSize(150, 24))).first <= 3);
  }

  void groupCaptionInterruptsTheFrame_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("left") << false;
    QTest::newRow("right") << true;
  }
  void groupCaptionInterruptsTheFrame() {
    QFETCH(bool, right);
    GroupFrame frame(QStringLiteral("Klavye"));
    if (right) frame.setAlignment(Qt::AlignRight);
    const QImage image = Render(&frame, QSize(200, 80));
    const QRect caption = frame.CaptionRect();
    const int half = QFontMetrics(frame.font()).height() / 2;
    QCOMPARE(right ? frame.width() - half - 1 - caption.right() : caption.left() - half, 0);
    // The frame's top line: drawn beside the caption, not under it.
    const QColor face = frame.palette().color(QPalette::Button);
    const int beside = right ? half / 2 + 2 : frame.width() - half;
    const QColor line = image.pixelColor(beside, half);
    QVERIFY(line != face);
    for (int x = caption.left() + 1; x < caption.right(); ++x) {
      QVERIFY2(image.pixelColor(x, half) != line, qPrintable(QString::number(x)));
    }
  }

  void buttonCaptionUsesItsFont() {
    FontButton button(QStringLiteral("Tamam"));
    const auto small = InkSpan(Render(&button, QSize(160, 40)));
    QFont big = button.font();
    big.setPixelSize(24);
    button.setFont(big);
    const auto large = InkSpan(Render(&button, QSize(160, 40)));
    QVERIFY(large.second - large.first > small.second - small.first);
    // Centred.
    QVERIFY(qAbs((large.first + large.second) / 2 - 80) <= 3);
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::PaintedControlsTest)
#include "painted_controls_test.moc"
