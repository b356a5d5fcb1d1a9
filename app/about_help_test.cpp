// The About box and the help window: where the help page is found (never in
// the current directory), that its own links lead somewhere within it, that
// it speaks of every option quillon-dict has, how links are followed, and
// the About box's links and texts.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QPushButton>
#include <sstream>

#include "app/about_box.h"
#include "app/dictionary_app.h"
#include "app/help_window.h"
#include "controls/hyperlink_label.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"
#include "tools/dict_cli/command_line.h"

namespace quillon {
namespace {

QString ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class AboutHelpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitQuillonResources(); }

  void FindsTheHelpPage_data() {
    // Folders by name: "with" holds a page, "without" none, "." and ""
    // stand for the current directory, which holds a page too.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");  // a folder's name, or "compiled in"
    QTest::newRow("beside the program") << QStringList{"with"} << "with";
    QTest::newRow("the second folder") << QStringList{"without", "with"} << "with";
    QTest::newRow("no folder holds it") << QStringList{"without"} << "compiled in";
    QTest::newRow("no folders") << QStringList{} << "compiled in";
    QTest::newRow("never the current directory") << QStringList{"."} << "compiled in";
    QTest::newRow("nor an empty name") << QStringList{""} << "compiled in";
  }
  void FindsTheHelpPage() {
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    TempDir root("help-page");
    const QDir dir(QString::fromStdString(root.path()));
    QVERIFY(dir.mkdir(QStringLiteral("with")) && dir.mkdir(QStringLiteral("without")) && dir.mkdir(QStringLiteral("cwd")));
    WriteFile(dir.filePath(QStringLiteral("with/DictHelp.html")), "<p>with</p>");
    WriteFile(dir.filePath(QStringLiteral("cwd/DictHelp.html")), "<p>cwd</p>");
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath(QStringLiteral("cwd"))));
    QStringList paths;
    for (const QString& folder : folders) {
      paths << (folder == QLatin1String(".") || folder.isEmpty() ? folder : dir.filePath(folder));
    }
    const QUrl page = HelpWindow::FindHelpPage(paths);
    QDir::setCurrent(cwd);
    if (expected == QLatin1String("compiled in")) {
      QCOMPARE(page, QUrl(QString::fromLatin1(HelpWindow::kCompiledInPage)));
    } else {
      QCOMPARE(page, QUrl::fromLocalFile(dir.filePath(expected + QStringLiteral("/DictHelp.html"))));
    }
  }

  void CompiledInPageIsTheShippedOne() {
    const QString shipped = ReadAll(QStringLiteral(QUILLON_HELP_HTML_PATH));
    QVERIFY(shipped.contains(QStringLiteral("Quillon Dictionary")));
    QCOMPARE(ReadAll(QStringLiteral(":/help/DictHelp.html")), shipped);
  }

  void EveryLinkWithinThePageHasItsAnchor() {
    const QString page = ReadAll(QStringLiteral(QUILLON_HELP_HTML_PATH));
    QSet<QString> anchors;
    for (const auto& match : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(page)) {
      anchors.insert(match.captured(1));
    }
    int links = 0;
    for (const auto& match : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(page)) {
      QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
      ++links;
    }
    QVERIFY(links >= 10);
    // The subjects a user comes for.
    for (const char* subject : {"lookup", "direction", "lists", "filtered", "search", "phrase", "keyboard", "properties",
                                "tray", "keys", "cli"}) {
      QVERIFY2(anchors.contains(QString::fromLatin1(subject)), subject);
    }
  }

  void HelpNamesEveryOptionOfTheCommandLineTool() {
    std::istringstream in;
    std::ostringstream out, err;
    QCOMPARE(RunDictCli({"--help"}, in, out, err), kExitOk);
    const QString usage = QString::fromStdString(out.str());
    const QString page = ReadAll(QStringLiteral(QUILLON_HELP_HTML_PATH));
    int options = 0;
    for (const auto& match : QRegularExpression(QStringLiteral("(--[a-z]+)")).globalMatch(usage)) {
      QVERIFY2(page.contains(match.captured(1)), qPrintable(match.captured(1)));
      ++options;
    }
    QVERIFY(options >= 8);
  }

  void FollowsLinks() {
    HelpWindow window({});
    QList<QUrl> opened;
    window.SetOpener([&](const QUrl& url) { opened << url; });
    const QUrl page = window.source();
    QCOMPARE(page, QUrl(QString::fromLatin1(HelpWindow::kCompiledInPage)));
    QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("quillon-dict")));

    // A link within the page stays in the window.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("#cli")));
    QCOMPARE(window.source().fragment(), QStringLiteral("cli"));
    QVERIFY(opened.isEmpty());
    // A web address goes to the desktop's browser; the page stays.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("https://freedict.org/")));
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://freedict.org/"))});
    QCOMPARE(window.source().adjusted(QUrl::RemoveFragment), page);
  }

  void AboutBoxLinksAndTexts() {
    AboutBox box(QStringLiteral("/opt/quillon share"), nullptr);
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QVERIFY(box.productText().contains(QString::fromLatin1(kApplicationName)));
    QVERIFY(box.productText().contains(AboutBox::Version()));
    QVERIFY(!AboutBox::Version().isEmpty());
    const QList<HyperlinkLabel*>& links = box.links();
    QCOMPARE(links.size(), 3);
    QCOMPARE(links[0]->text(), QStringLiteral("More info..."));
    // The page beside the program, by its whole path: a blank stays whole.
    QCOMPARE(links[0]->Target(), QUrl::fromLocalFile(QStringLiteral("/opt/quillon share/SplitInfo.html")));
    QCOMPARE(links[0]->Target().toLocalFile(), QStringLiteral("/opt/quillon share/SplitInfo.html"));
    for (int i = 1; i < links.size(); ++i) {
      QCOMPARE(links[i]->Target().scheme(), QStringLiteral("https"));
    }
    // A click opens the link through its opener.
    QList<QUrl> opened;
    links[0]->SetOpener([&](const QUrl& url) { opened << url; });
    QTest::mouseClick(links[0], Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    // OK ends the box.
    box.show();
    QSignalSpy finished(&box, &QDialog::finished);
    QTest::mouseClick(box.okButton(), Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!box.isVisible());
  }
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::AboutHelpTest)
#include "about_help_test.moc"
