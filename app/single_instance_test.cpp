// SingleInstance across processes: a second copy gets the first one shown
// and ends with 0; a socket left by a copy that was killed does not stop
// the next copy from starting as the first.

#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "app/single_instance.h"

namespace quillon {
namespace {

QString UniqueServerName() {
  return QStringLiteral("quillon-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void DefaultNameIsPerUserAndPlain() {
    const QString name = SingleInstance::DefaultServerName();
    QVERIFY(name.startsWith(QStringLiteral("quillon-dictionary-")));
    QVERIFY(name.size() > int(qstrlen("quillon-dictionary-")));
    QVERIFY(!name.contains(QLatin1Char('/')));
  }

  void SecondCopyShowsTheFirstAndEndsWithZero() {
    const QString name = UniqueServerName();
    SingleInstance first(name);
    QCOMPARE(first.Start(), SingleInstance::Role::kFirst);
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    // The second copy waits for the first one's answer, so this process
    // must keep its event loop running while it waits.
    QProcess second;
    QSignalSpy finished(&second, &QProcess::finished);
    second.start(QStringLiteral(QUILLON_SINGLE_INSTANCE_HELPER), {name});
    QVERIFY(finished.wait(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(shown.count(), 1);
    QVERIFY(first.isListening());

    // A third copy is turned away the same way.
    QProcess third;
    QSignalSpy third_finished(&third, &QProcess::finished);
    third.start(QStringLiteral(QUILLON_SINGLE_INSTANCE_HELPER), {name});
    QVERIFY(third_finished.wait(15000));
    QCOMPARE(third.exitCode(), 0);
    QCOMPARE(shown.count(), 2);
  }

  void StaleSocketOfAKilledCopyDoesNotBlockStart() {
    const QString name = UniqueServerName();
    QProcess crashed;
    crashed.start(QStringLiteral(QUILLON_SINGLE_INSTANCE_HELPER), {name});
    QVERIFY(crashed.waitForReadyRead(15000));
    QCOMPARE(crashed.readLine().trimmed(), QByteArray("first"));
    crashed.kill();  // no chance to remove its socket
    QVERIFY(crashed.waitForFinished(15000));

    // The socket file is still there: a plain listen fails on it.
    {
      QLocalServer plain;
      QVERIFY(!plain.listen(name));
      QCOMPARE(plain.serverError(), QAbstractSocket::AddressInUseError);
    }

    SingleInstance next(name);
    QCOMPARE(next.Start(), SingleInstance::Role::kFirst);
    QVERIFY(next.isListening());
  }

  void FirstCopyEndsAndTheNextIsFirstAgain() {
    const QString name = UniqueServerName();
    {
      SingleInstance first(name);
      QCOMPARE(first.Start(), SingleInstance::Role::kFirst);
    }
    SingleInstance next(name);
    QCOMPARE(next.Start(), SingleInstance::Role::kFirst);
  }
};

}  // namespace
}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::SingleInstanceTest)
#include "single_instance_test.moc"
