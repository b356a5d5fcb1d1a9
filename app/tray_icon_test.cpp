// The tray icon's rules, the clipboard paste of a tray click, and both ways
// of hiding on a real X display: without a tray the window minimises and
// keeps its task-bar button, with one (trayer) it hides to the tray and a
// click on the icon brings it back. The display is an Xvfb this test starts
// on a free display number; the X rows skip when Xvfb (or, for the tray,
// trayer) is not installed.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/test_window_options.h"
#include "app/main_messages.h"
#include "app/tray_icon.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"

namespace quillon {
namespace {

constexpr int kProbeSkipped = 77;
constexpr int kStartMs = 10000;

// A process this test started, ended when the test ends.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
      process_.kill();
      process_.waitForFinished(3000);
    }
  }
  QProcess* operator->() { return &process_; }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
};

class TrayIconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PrepareWindowTests(dir_.path(), &fonts_));
  }

  void ClickRules_data() {
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("in_front");
    QTest::addColumn<int>("action");
    QTest::newRow("hidden to the tray") << true << false << int(TrayClickAction::kShow);
    QTest::newRow("covered by another window") << false << false << int(TrayClickAction::kShow);
    QTest::newRow("in front") << false << true << int(TrayClickAction::kHide);
  }
  void ClickRules() {
    QFETCH(bool, hidden);
    QFETCH(bool, in_front);
    QFETCH(int, action);
    QCOMPARE(int(DecideTrayClick(hidden, in_front)), action);
  }

  void PasteRules_data() {
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("paste");
    QTest::newRow("unfolded and idle") << false << true << true << "good morning" << true;
    QTest::newRow("folded") << false << false << true << "good morning" << false;
    QTest::newRow("a worker runs") << false << true << false << "good morning" << false;
    QTest::newRow("the click hid the window") << true << true << true << "good morning" << false;
    QTest::newRow("empty clipboard or a picture") << false << true << true << "" << false;
    QTest::newRow("blanks are text") << false << true << true << " " << true;
  }
  void PasteRules() {
    QFETCH(bool, hidden);
    QFETCH(bool, expanded);
    QFETCH(bool, ready);
    QFETCH(QString, clipboard);
    QFETCH(bool, paste);
    QCOMPARE(ShouldPasteIntoSource(hidden, expanded, ready, clipboard), paste);
  }

  void HidesOnlyWithATray_data() {
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("hides");
    QTest::newRow("tray and icon") << true << true << true;
    QTest::newRow("no tray") << false << true << false;
    QTest::newRow("icon not placed") << true << false << false;
    QTest::newRow("neither") << false << false << false;
  }
  void HidesOnlyWithATray() {
    QFETCH(bool, available);
    QFETCH(bool, shown);
    QFETCH(bool, hides);
    QCOMPARE(HidesToTray(available, shown), hides);
  }

  // A tray click on the window itself (no tray here: the window minimises
  // and comes back); the clipboard decides what is pasted.
  void TrayClickPastesOnlyText_data() {
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("source");  // the source text after the click
    QTest::newRow("text") << int(kText) << "good morning";
    QTest::newRow("a picture") << int(kPicture) << "kept";
    QTest::newRow("nothing") << int(kNothing) << "kept";
  }
  void TrayClickPastesOnlyText() {
    QFETCH(int, content);
    QFETCH(QString, source);
    std::unique_ptr<MainDialog> dialog = Open();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->Dispatch(WM_MAIN_EXPAND, 0, 0);
    dialog->sourceEdit()->setPlainText(QStringLiteral("kept"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (content) {
      case kText:
        clipboard->setText(QStringLiteral("good morning"));
        break;
      case kPicture: {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard->setImage(picture);
        break;
      }
      default:
        clipboard->clear();
    }
    dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);
    QVERIFY(dialog->hiddenToTray());
    dialog->Dispatch(WM_MAIN_TRAYNOTIFY, kTrayIconId, kTrayLeftClick);
    QVERIFY(!dialog->hiddenToTray());
    QVERIFY(dialog->isVisible() && !dialog->isMinimized());
    QCOMPARE(dialog->sourceEdit()->toPlainText(), source);
    // A pasted text is translated once it rests.
    if (source != QLatin1String("kept")) QCOMPARE(dialog->idleTicks(), 0);
  }

  void TrayMessageOfAnotherIconOrButtonIsIgnored() {
    std::unique_ptr<MainDialog> dialog = Open();
    dialog->show();
    dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);
    dialog->Dispatch(WM_MAIN_TRAYNOTIFY, kTrayIconId + 1, kTrayLeftClick);
    dialog->Dispatch(WM_MAIN_TRAYNOTIFY, kTrayIconId, kTrayLeftClick + 3);
    QVERIFY(dialog->hiddenToTray());
  }

  void OnARealDisplay_data() {
    QTest::addColumn<bool>("tray");
    QTest::newRow("without a tray") << false;
    QTest::newRow("with trayer") << true;
  }
  void OnARealDisplay() {
    QFETCH(bool, tray);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) QSKIP("Xvfb is not installed");
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (tray && trayer.isEmpty()) QSKIP("trayer is not installed");

    // Xvfb picks a free display and writes its number to standard output.
    Child server;
    server->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    QVERIFY(server->waitForStarted(kStartMs));
    QByteArray number;
    QTRY_VERIFY_WITH_TIMEOUT((number += server->readAllStandardOutput()).contains('\n'), kStartMs);
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Under AddressSanitizer: libxkbcommon-x11, which the X platform loads,
    // hands strndup a counted buffer with no NUL after it. strndup reads only
    // the count, but strict string checks look for the NUL and report it.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!asan.isEmpty()) environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":strict_string_checks=0"));

    // A window manager, where one is installed, for minimising and focus.
    Child manager;
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (!openbox.isEmpty()) {
      manager->setProcessEnvironment(environment);
      manager->start(openbox, {QStringLiteral("--sm-disable")});
      QVERIFY(manager->waitForStarted(kStartMs));
    }
    Child panel;
    if (tray) {
      panel->setProcessEnvironment(environment);
      panel->start(trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                            QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                            QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                            QStringLiteral("true")});
      QVERIFY(panel->waitForStarted(kStartMs));
    }
    QTest::qWait(500);  // the manager and the panel take their selections

    Child probe;
    probe->setProcessEnvironment(environment);
    probe->setProcessChannelMode(QProcess::MergedChannels);
    probe->start(QStringLiteral(QUILLON_TRAY_PROBE),
                 {tray ? QStringLiteral("with-tray") : QStringLiteral("without-tray"),
                  QString::fromStdString(dir_.path())});
    QVERIFY(probe->waitForFinished(60000));
    const QString report = QString::fromLocal8Bit(probe->readAll());
    if (probe->exitCode() == kProbeSkipped) QSKIP("the tray never appeared on the display");
    QVERIFY2(probe->exitStatus() == QProcess::NormalExit && probe->exitCode() == 0, qPrintable(report));
  }

 private:
  enum Content { kText, kPicture, kNothing };

  std::unique_ptr<MainDialog> Open() {
    scratch_ = std::make_unique<QTemporaryDir>();  // a first run each time
    auto dialog = std::make_unique<MainDialog>(*fonts_, TestWindowOptions(QString::fromStdString(dir_.path()), *scratch_));
    if (!dialog->Initialise().ok()) qFatal("cannot open the test dictionary");
    return dialog;
  }

  TempDir dir_{"tray-icon-test"};
  std::unique_ptr<FontTable> fonts_;
  std::unique_ptr<QTemporaryDir> scratch_;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::TrayIconTest)
#include "tray_icon_test.moc"
