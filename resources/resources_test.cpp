// Checks that every icon the windows ask for is compiled in and draws, at
// the size its button uses, and that the edition page has the anchors the
// not-found notice links to.

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QtTest>

#include "resources/resources.h"

namespace quillon {
namespace {

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitQuillonResources(); }

  void iconDraws_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    const int top_bar[] = {kIconAbout, kIconProperties, kIconHelp, kIconExit,
                           kIconChangeDirection, kIconVirtualKeyboard};
    for (int first : top_bar) {
      for (int id : {first, first + 1}) QTest::addRow("%d", id) << id << 32;
    }
    for (int first : {kIconFlagEnglish, kIconFlagTurkish}) {
      for (int id : {first, first + 1, first + 2}) QTest::addRow("%d", id) << id << 32;
    }
    for (int first : {kIconSearch, kIconSpeak, kIconStop}) {
      for (int id : {first, first + 1}) QTest::addRow("%d", id) << id << 16;
    }
    QTest::newRow("application") << int{kIconApplication} << 32;
  }

  void iconDraws() {
    QFETCH(int, id);
    QFETCH(int, size);
    QSvgRenderer renderer(IconResourcePath(id));
    QVERIFY2(renderer.isValid(), qPrintable(IconResourcePath(id)));
    QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, size, size));
  }

  // A file added to the folder but forgotten in the table above, or one
  // whose name is not an id, shows up here.
  void everyCompiledIconIsAnId() {
    const QStringList names = QDir(":/icons").entryList(QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
      QVERIFY2(name.startsWith("icon_") && name.endsWith(".svg"), qPrintable(name));
      bool ok = false;
      const int id = name.mid(5, name.size() - 9).toInt(&ok);
      QVERIFY2(ok, qPrintable(name));
      QCOMPARE(IconResourcePath(id), ":/icons/" + name);
      QVERIFY2(QSvgRenderer(IconResourcePath(id)).isValid(), qPrintable(name));
    }
  }

  void unknownIdLoadsNothing() {
    QVERIFY(!QFile::exists(IconResourcePath(999)));
  }

  // The icon installed for the desktop is the window's icon.
  void desktopIconIsTheApplicationIcon() {
    QFile installed(QStringLiteral(QUILLON_RESOURCES_DIR "/quillon-dictionary.svg"));
    QFile compiled(IconResourcePath(kIconApplication));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QVERIFY(compiled.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), compiled.readAll());
  }

  void editionPageHasTheLinkedAnchors() {
    QFile page(QStringLiteral(QUILLON_SPLITINFO_HTML_PATH));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    for (const char* anchor : {"free", "basic", "standard", "gold"}) {
      QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(QLatin1String(anchor))), anchor);
    }
  }
};

}  // namespace
}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::ResourcesTest)
#include "resources_test.moc"
