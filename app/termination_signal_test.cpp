// TerminationSignal: each termination signal sent to the process arrives as
// one terminationRequested on the event loop instead of ending it, and the
// earlier handlers are back once the object is gone.

#include "app/termination_signal.h"

#include <signal.h>

#include <QSignalSpy>
#include <QTest>

namespace quillon {
namespace {

bool g_earlier_handler_ran = false;
void EarlierHandler(int) { g_earlier_handler_ran = true; }

class TerminationSignalTest : public QObject {
  Q_OBJECT

 private slots:
  void SignalBecomesAnEvent_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
  }
  void SignalBecomesAnEvent() {
    QFETCH(int, number);
    TerminationSignal termination;
    QVERIFY(termination.installed());
    QSignalSpy requested(&termination, &TerminationSignal::terminationRequested);
    QCOMPARE(::raise(number), 0);
    QVERIFY(requested.wait(5000));
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), number);
  }

  void EarlierHandlerComesBack() {
    struct sigaction earlier = {};
    earlier.sa_handler = &EarlierHandler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction saved = {};
    QCOMPARE(::sigaction(SIGTERM, &earlier, &saved), 0);
    { TerminationSignal termination; }
    g_earlier_handler_ran = false;
    QCOMPARE(::raise(SIGTERM), 0);
    QVERIFY(g_earlier_handler_ran);
    ::sigaction(SIGTERM, &saved, nullptr);
  }
};

}  // namespace
}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::TerminationSignalTest)
#include "termination_signal_test.moc"
