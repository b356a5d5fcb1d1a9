// Tests of the not-found notice: its text, the link captions and targets in
// the edition page beside the program, and a click reaching the opener.

#include "views/not_found_notice.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "controls/hyperlink_label.h"

namespace quillon {
namespace {

class NotFoundNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  void editionPageUrl_data();
  void editionPageUrl();
  void linksPointIntoTheEditionPage_data();
  void linksPointIntoTheEditionPage();
  void defaultFolderIsTheProgramFolder();
  void textReadsAsOneParagraph();
  void clickOpensTheTarget();
};

void NotFoundNoticeTest::editionPageUrl_data() {
  QTest::addColumn<QString>("dir");
  QTest::addColumn<QString>("fragment");
  QTest::addColumn<QString>("url");
  QTest::addColumn<QString>("file");
  QTest::newRow("gold") << "/opt/quillon" << "gold" << "file:///opt/quillon/SplitInfo.html#gold"
                        << "/opt/quillon/SplitInfo.html";
  QTest::newRow("trailing slash") << "/opt/quillon/" << "free" << "file:///opt/quillon/SplitInfo.html#free"
                                  << "/opt/quillon/SplitInfo.html";
  QTest::newRow("the page itself") << "/opt/quillon" << "" << "file:///opt/quillon/SplitInfo.html"
                                   << "/opt/quillon/SplitInfo.html";
  QTest::newRow("blanks stay one path") << "/home/a b/dict" << "basic"
                                        << "file:///home/a%20b/dict/SplitInfo.html#basic"
                                        << "/home/a b/dict/SplitInfo.html";
  QTest::newRow("a hash in the folder is no anchor") << "/tmp/c#" << "gold" << "file:///tmp/c%23/SplitInfo.html#gold"
                                                     << "/tmp/c#/SplitInfo.html";
}

void NotFoundNoticeTest::editionPageUrl() {
  QFETCH(QString, dir);
  QFETCH(QString, fragment);
  QFETCH(QString, url);
  QFETCH(QString, file);
  const QUrl got = NotFoundNotice::EditionPageUrl(dir, fragment);
  QCOMPARE(got.toString(QUrl::FullyEncoded), url);
  QCOMPARE(got.toLocalFile(), file);
  QCOMPARE(got.fragment(), fragment.isEmpty() ? QString() : fragment);
}

void NotFoundNoticeTest::linksPointIntoTheEditionPage_data() {
  QTest::addColumn<int>("link");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("target");
  QTest::newRow("Free") << 0 << "Free" << "file:///srv/d/SplitInfo.html#free";
  QTest::newRow("Basic") << 1 << "Basic" << "file:///srv/d/SplitInfo.html#basic";
  QTest::newRow("Standard") << 2 << "Standard" << "file:///srv/d/SplitInfo.html#standard";
  QTest::newRow("Gold") << 3 << "Gold" << "file:///srv/d/SplitInfo.html#gold";
  QTest::newRow("About Version") << 4 << "About Version" << "file:///srv/d/SplitInfo.html";
}

void NotFoundNoticeTest::linksPointIntoTheEditionPage() {
  QFETCH(int, link);
  QFETCH(QString, caption);
  QFETCH(QString, target);
  NotFoundNotice notice("/srv/d", nullptr);
  QCOMPARE(notice.links().size(), 5);
  QCOMPARE(notice.links()[link]->text(), caption);
  QCOMPARE(notice.links()[link]->Target().toString(), target);
}

void NotFoundNoticeTest::defaultFolderIsTheProgramFolder() {
  NotFoundNotice notice;
  QCOMPARE(notice.links()[3]->Target().toLocalFile(), QCoreApplication::applicationDirPath() + "/SplitInfo.html");
}

void NotFoundNoticeTest::textReadsAsOneParagraph() {
  NotFoundNotice notice("/srv/d", nullptr);
  const QString text = notice.text();
  QVERIFY(text.startsWith("The word entered was not found. Please consider "
                          "using a more comprehensive dictionary from our "
                          "line of Quillon Dictionaries for Windows. \n"));
  QVERIFY(text.contains("\nand\n"));  // between "Standard" and "Gold"
  QVERIFY(text.endsWith("versions are available. For more details, please see "));
}

void NotFoundNoticeTest::clickOpensTheTarget() {
  NotFoundNotice notice("/srv/d", nullptr);
  notice.resize(260, 150);
  notice.show();
  QVERIFY(QTest::qWaitForWindowExposed(&notice));
  QList<QUrl> opened;
  HyperlinkLabel* gold = notice.links()[3];
  gold->SetOpener([&opened](const QUrl& url) { opened << url; });
  QVERIFY(gold->isVisible());
  QTest::mouseClick(gold, Qt::LeftButton, {}, QPoint(2, gold->height() / 2));
  QCOMPARE(opened, QList<QUrl>{QUrl("file:///srv/d/SplitInfo.html#gold")});
}

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::NotFoundNoticeTest)
#include "not_found_notice_test.moc"
