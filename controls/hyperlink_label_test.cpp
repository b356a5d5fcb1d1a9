// The hyperlink label: what a click opens, that it reports every click, and
// that it looks like a link. Nothing is opened for real: the opener is
// replaced by one that records its targets.

#include <QSignalSpy>
#include <QtTest>

#include "controls/hyperlink_label.h"

namespace quillon {
namespace {

class HyperlinkLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void target_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QUrl>("target");
    QUrl gold = QUrl::fromLocalFile("/opt/Quillon Dictionary/SplitInfo.html");
    gold.setFragment("gold");
    QTest::newRow("the url when set") << "Gold" << gold << gold;
    QTest::newRow("an empty url opens the caption")
        << "https://example.org/editions" << QUrl() << QUrl("https://example.org/editions");
    QTest::newRow("a caption without a scheme")
        << "www.example.org" << QUrl() << QUrl("http://www.example.org");
    QTest::newRow("a caption that is a path with blanks")
        << "/tmp/My Dictionary/SplitInfo.html" << QUrl()
        << QUrl::fromLocalFile("/tmp/My Dictionary/SplitInfo.html");
  }

  void target() {
    QFETCH(QString, text);
    QFETCH(QUrl, url);
    QFETCH(QUrl, target);
    HyperlinkLabel label(text);
    label.SetUrl(url);
    QCOMPARE(label.Target(), target);
  }

  // A target with blanks reaches the opener whole, as one local file.
  void blanksStayInOneTarget() {
    QUrl page = QUrl::fromLocalFile("/opt/Quillon Dictionary/SplitInfo.html");
    page.setFragment("gold");
    HyperlinkLabel label("Gold");
    label.SetUrl(page);
    QCOMPARE(label.Target().toLocalFile(), QString("/opt/Quillon Dictionary/SplitInfo.html"));
    QCOMPARE(label.Target().fragment(), QString("gold"));
  }

  void leftClickOpensAndReports() {
    HyperlinkLabel label("About Version");
    const QUrl page("file:///opt/quillon/SplitInfo.html");
    label.SetUrl(page);
    QList<QUrl> opened;
    label.SetOpener([&opened](const QUrl& target) { opened.append(target); });
    QSignalSpy spy(&label, &HyperlinkLabel::linkActivated);
    label.resize(label.sizeHint());
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mouseClick(&label, Qt::MiddleButton);
    QCOMPARE(opened, QList<QUrl>{});
    QCOMPARE(spy.count(), 0);

    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{page});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUrl(), page);
  }

  void withoutAnOpenerOnlyReports() {
    HyperlinkLabel label("www.example.org");
    label.SetOpener(nullptr);
    QSignalSpy spy(&label, &HyperlinkLabel::linkActivated);
    label.resize(label.sizeHint());
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUrl(), QUrl("http://www.example.org"));
  }

  void handCursor() {
    HyperlinkLabel label("Free");
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
  }

  // Drawn in the link colour (blue on the default palette) and underlined:
  // the lowest row of link-coloured pixels runs under nearly the whole text.
  void looksLikeALink() {
    HyperlinkLabel label("Standard");
    QFont font = label.font();
    font.setPixelSize(16);
    label.setFont(font);
    label.resize(label.sizeHint());
    const QColor link = label.palette().color(QPalette::Link);
    QCOMPARE(link, QColor(0, 0, 255));
    const QImage image = label.grab().toImage();
    int lowest_row = -1;
    int lowest_row_run = 0;
    for (int y = 0; y < image.height(); ++y) {
      int count = 0;
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        count += pixel.alpha() > 0 && pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80;
      }
      if (count > 0) {
        lowest_row = y;
        lowest_row_run = count;
      }
    }
    QVERIFY(lowest_row >= 0);
    QVERIFY2(lowest_row_run >= image.width() * 8 / 10,
             qPrintable(QString("run %1 of %2").arg(lowest_row_run).arg(image.width())));
  }

  void sizeFollowsTheText() {
    HyperlinkLabel label("Free");
    const QSize short_size = label.sizeHint();
    label.SetText("About Version");
    QVERIFY(label.sizeHint().width() > short_size.width());
    QCOMPARE(label.sizeHint().height(), short_size.height());
  }
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::HyperlinkLabelTest)
#include "hyperlink_label_test.moc"
