// WorkerRunner runs the engine's two background jobs, the phrase translation
// and the headword search, one at a time on a thread of their own, and hands
// their output to the user-interface thread by queued calls: the phrase
// output so far, the found headwords in batches with the search progress,
// and at last finished(kind), which the main window turns into
// WM_MAIN_WORKERDONE.
//
// Output travels through a queue under a std::mutex; an argument-less
// queued signal wakes the user-interface thread to deliver it. (The mutex,
// not Qt's event queue, is what orders the hand-over, so ThreadSanitizer
// sees it even with an uninstrumented Qt.)
//
// Stopping is cooperative: RequestStop() sets the abort flag, which the
// engine tests before each step, and Stop() also waits for the thread to
// end. A thread is never killed.
//
// The runner lives on the user-interface thread, and every method must be
// called there. The database is owned by the caller, is thread-safe, and
// must outlive the runner (the destructor stops and joins a running worker).

#ifndef QUILLON_APP_WORKER_RUNNER_H_
#define QUILLON_APP_WORKER_RUNNER_H_

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/main_messages.h"

namespace quillon {

class DictionaryDatabase;

class WorkerRunner : public QObject {
  Q_OBJECT

 public:
  // The longest the user-interface thread spends delivering queued output
  // before it turns its event loop again.
  static constexpr int kDeliverySliceMs = 16;

  explicit WorkerRunner(DictionaryDatabase* database, QObject* parent = nullptr);
  ~WorkerRunner() override;

  // True when no worker runs: false from the start of a worker until
  // Finish() (or Stop()) once its finished() signal has been handled.
  bool ready() const { return ready_; }
  bool abortRequested() const { return abort_.load(); }

  // Translates `text` (source-language bytes) word group by word group.
  // REQUIRES: ready().
  void StartPhraseTranslation(int source_language, int target_language, std::string text);
  // Lists every headword of the source language that contains `text`.
  // REQUIRES: ready().
  void StartHeadwordSearch(int source_language, std::string text);

  // Asks a running worker to stop at its next step.
  void RequestStop() { abort_.store(true); }
  // Asks a running worker to stop and waits until its thread has ended.
  // Nothing of that worker arrives afterwards, not even finished().
  void Stop();
  // The end of a worker, called when its finished() signal is handled:
  // joins the ended thread and makes the runner ready again. The search
  // leaves the abort flag set, as a stopped worker would.
  void Finish(WorkerKind kind);

 signals:
  void phraseOutputChanged(const std::string& output);
  void headwordsFound(const std::vector<std::string>& headwords);
  void searchProgressed(int position);
  void finished(int kind);

  // Emitted on the worker's thread, under the queue's mutex, when output
  // arrives in an empty queue; the runner's own queued connection delivers
  // it. Not for other receivers (a direct receiver runs under that mutex).
  void outputQueued();

 private:
  struct Pending {
    uint64_t job;
    std::function<void()> deliver;
  };

  // Starts job on a new thread; returns the job's number.
  void Launch(std::function<void(uint64_t job)> body);
  // Runs fn on the user-interface thread, later, unless the job has been
  // stopped by then. Called on the worker's thread.
  void Post(uint64_t job, std::function<void()> fn);
  // Runs what the workers queued, on the user-interface thread.
  void DeliverQueued();

  DictionaryDatabase* const database_;
  std::thread thread_;
  uint64_t job_ = 0;  // number of the current job; written on the UI thread only
  std::mutex queue_mutex_;
  std::deque<Pending> queue_;  // guarded by queue_mutex_
  QTimer resume_delivery_;
  std::atomic<bool> abort_{true};
  bool ready_ = true;
};

}  // namespace quillon

#endif  // QUILLON_APP_WORKER_RUNNER_H_
