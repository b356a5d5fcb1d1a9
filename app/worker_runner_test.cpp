// WorkerRunner: the engine's workers on their thread, their output arriving
// on the test's (user-interface) thread, the end reported once, and stopping
// by request and join, also from the destructor.

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/worker_runner.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"

namespace quillon {
namespace {

constexpr int kManyHeadwords = 3000;

DictionarySource ManyHeadwords() {
  DictionarySource source;
  for (int i = 0; i < kManyHeadwords; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "word%04d", i);
    source.entries[0].push_back({word, {}});
  }
  source.entries[1].push_back({"kelime", {}});
  return source;
}

class WorkerRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(WriteDatabase(SmallDictionarySource(), small_dir_.path(), nullptr).ok());
    QVERIFY(small_.OpenDirectory(small_dir_.path(), kLanguageEnglish, kLanguageTurkish).ok());
    small_.SetCurrentCount(small_.count1());
    QVERIFY(WriteDatabase(ManyHeadwords(), many_dir_.path(), nullptr).ok());
    QVERIFY(many_.OpenDirectory(many_dir_.path(), kLanguageEnglish, kLanguageTurkish).ok());
    many_.SetCurrentCount(many_.count1());
  }

  void SearchReportsOnTheCallersThread() {
    WorkerRunner runner(&small_);
    QVERIFY(runner.ready());
    QVERIFY(runner.abortRequested());  // nothing runs yet
    std::vector<std::string> found;
    std::vector<int> progress;
    bool on_ui_thread = true;
    connect(&runner, &WorkerRunner::headwordsFound, this, [&](const std::vector<std::string>& batch) {
      on_ui_thread = on_ui_thread && QThread::currentThread() == thread();
      found.insert(found.end(), batch.begin(), batch.end());
    });
    connect(&runner, &WorkerRunner::searchProgressed, this, [&](int position) { progress.push_back(position); });
    QSignalSpy finished(&runner, &WorkerRunner::finished);

    runner.StartHeadwordSearch(kLanguageEnglish, "AN");
    QVERIFY(!runner.ready());
    QVERIFY(!runner.abortRequested());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(kSearchWorker));
    // Still not ready until the window has handled the end.
    QVERIFY(!runner.ready());
    runner.Finish(kSearchWorker);
    QVERIFY(runner.ready());
    QVERIFY(runner.abortRequested());

    QVERIFY(on_ui_thread);
    QCOMPARE(found, (std::vector<std::string>{"abandon", "bank"}));
    QCOMPARE(progress, std::vector<int>{0});
  }

  void SearchBatchesArriveInOrderBeforeTheEnd() {
    WorkerRunner runner(&many_);
    std::vector<std::string> found;
    std::vector<int> progress;
    bool finished_seen = false;
    bool late_output = false;
    connect(&runner, &WorkerRunner::headwordsFound, this, [&](const std::vector<std::string>& batch) {
      late_output = late_output || finished_seen;
      found.insert(found.end(), batch.begin(), batch.end());
    });
    connect(&runner, &WorkerRunner::searchProgressed, this, [&](int position) {
      late_output = late_output || finished_seen;
      progress.push_back(position);
    });
    QSignalSpy finished(&runner, &WorkerRunner::finished);
    connect(&runner, &WorkerRunner::finished, this, [&] { finished_seen = true; });

    runner.StartHeadwordSearch(kLanguageEnglish, "word");
    QVERIFY(finished.wait(30000));
    runner.Finish(kSearchWorker);
    QVERIFY(!late_output);
    QCOMPARE(int(found.size()), kManyHeadwords);
    QCOMPARE(found.front(), std::string("word0000"));
    QCOMPARE(found.back(), std::string("word2999"));
    QCOMPARE(int(progress.size()), kManyHeadwords / 100 + 1);
    QCOMPARE(progress.front(), 10);
    QCOMPARE(progress[progress.size() - 2], kManyHeadwords / 10);
    QCOMPARE(progress.back(), 0);
  }

  void SlowReceiverLetsTheEventLoopTurn() {
    // A window slower than the worker: every batch takes the receiver 2 ms
    // (30 batches). Delivery stops after each slice so that input and
    // painting go on; all output still arrives, in order, before the end.
    WorkerRunner runner(&many_);
    std::vector<std::string> found;
    bool finished_seen = false;
    bool late_output = false;
    connect(&runner, &WorkerRunner::headwordsFound, this, [&](const std::vector<std::string>& batch) {
      late_output = late_output || finished_seen;
      QThread::msleep(2);
      found.insert(found.end(), batch.begin(), batch.end());
    });
    connect(&runner, &WorkerRunner::finished, this, [&] { finished_seen = true; });
    int turns_while_delivering = 0;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, [&] {
      if (!found.empty() && !finished_seen) ++turns_while_delivering;
    });
    turn.start();
    runner.StartHeadwordSearch(kLanguageEnglish, "WORD");
    QTRY_VERIFY_WITH_TIMEOUT(finished_seen, 20000);
    runner.Finish(kSearchWorker);
    QVERIFY(!late_output);
    QCOMPARE(found.size(), size_t{kManyHeadwords});
    QVERIFY(std::is_sorted(found.begin(), found.end()));
    QVERIFY2(turns_while_delivering >= 2, qPrintable(QString::number(turns_while_delivering)));
  }

  void PhraseTranslationShowsItsOutput() {
    WorkerRunner runner(&small_);
    std::string output;
    connect(&runner, &WorkerRunner::phraseOutputChanged, this, [&](const std::string& text) { output = text; });
    QSignalSpy finished(&runner, &WorkerRunner::finished);
    runner.StartPhraseTranslation(kLanguageEnglish, kLanguageTurkish, "good morning, friend");
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).toInt(), int(kPhraseWorker));
    runner.Finish(kPhraseWorker);
    QVERIFY(runner.ready());
    QVERIFY(!runner.abortRequested());  // only the search sets it at its end
    QCOMPARE(QByteArray::fromStdString(output).trimmed(), QByteArray("g\xFCnayd\xFDn , arkada\xFE"));
  }

  void StopRequestsAndJoins() {
    WorkerRunner runner(&many_);
    QSignalSpy finished(&runner, &WorkerRunner::finished);
    runner.StartHeadwordSearch(kLanguageEnglish, "word");
    runner.Stop();
    QVERIFY(runner.ready());
    QVERIFY(runner.abortRequested());
    // The runner takes a new job at once, and that one runs to its end.
    std::vector<std::string> found;
    connect(&runner, &WorkerRunner::headwordsFound, this, [&](const std::vector<std::string>& batch) {
      found.insert(found.end(), batch.begin(), batch.end());
    });
    runner.StartHeadwordSearch(kLanguageEnglish, "word1234");
    QTRY_VERIFY_WITH_TIMEOUT(std::find(found.begin(), found.end(), "word1234") != found.end(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);  // only the second job's
  }

  // The destructor must ask a running worker to stop and wait for its thread
  // before the runner's memory goes. A handler on the worker's own thread
  // holds the worker inside its first output until it sees the stop request,
  // which only the destructor makes here.
  void DestructionStopsARunningWorker() {
    auto runner = std::make_unique<WorkerRunner>(&many_);
    WorkerRunner* raw = runner.get();
    QSemaphore running;
    std::atomic<bool> first{true}, saw_stop{false}, handler_done{false};
    connect(
        raw, &WorkerRunner::outputQueued, raw,
        [&, raw] {
          if (!first.exchange(false)) return;
          running.release();
          for (int waited = 0; waited < 10000 && !raw->abortRequested(); ++waited) QThread::msleep(1);
          saw_stop = raw->abortRequested();
          QThread::msleep(20);  // a destructor that did not wait would be gone by now
          handler_done = true;
        },
        Qt::DirectConnection);
    QSignalSpy finished(raw, &WorkerRunner::finished);
    raw->StartHeadwordSearch(kLanguageEnglish, "o");
    QVERIFY(running.tryAcquire(1, 30000));
    runner.reset();
    QVERIFY(saw_stop);       // it asked the worker to stop...
    QVERIFY(handler_done);   // ...and waited for its thread
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);  // nothing of the dead runner's arrives later
  }

 private:
  TempDir small_dir_{"worker-runner-small"};
  TempDir many_dir_{"worker-runner-many"};
  DictionaryDatabase small_;
  DictionaryDatabase many_;
};

}  // namespace
}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::WorkerRunnerTest)
#include "worker_runner_test.moc"
