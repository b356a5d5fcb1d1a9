#include "app/worker_runner.h"

#include <QElapsedTimer>
#include <utility>

#include "engine/headword_search_worker.h"
#include "engine/phrase_translation_worker.h"

namespace quillon {

WorkerRunner::WorkerRunner(DictionaryDatabase* database, QObject* parent) : QObject(parent), database_(database) {
  connect(this, &WorkerRunner::outputQueued, this, &WorkerRunner::DeliverQueued, Qt::QueuedConnection);
  // Resumes a delivery cut short, once the event loop has turned: a timer,
  // not a posted event, which the loop would run in the same turn.
  resume_delivery_.setSingleShot(true);
  resume_delivery_.setInterval(0);
  connect(&resume_delivery_, &QTimer::timeout, this, &WorkerRunner::DeliverQueued);
}

WorkerRunner::~WorkerRunner() { Stop(); }

void WorkerRunner::Post(uint64_t job, std::function<void()> fn) {
  // The wake-up is emitted under the queue's mutex: Qt allocates its event
  // here and frees it on the user-interface thread after DeliverQueued, which
  // takes the same mutex, so the two are ordered by a lock that
  // ThreadSanitizer sees (Qt's own are invisible to it). Only a post into an
  // empty queue wakes the UI thread; the delivery already due takes the rest.
  std::lock_guard<std::mutex> lock(queue_mutex_);
  const bool was_empty = queue_.empty();
  queue_.push_back(Pending{job, std::move(fn)});
  if (was_empty) emit outputQueued();
}

void WorkerRunner::DeliverQueued() {
  // One at a time, so that a receiver that runs an event loop of its own
  // still sees the output in order. A worker faster than the window can
  // queue much: after a slice of time the rest waits for the next turn of
  // the event loop, so that input and painting go on meanwhile. Until then
  // the worker's further wake-ups deliver nothing.
  if (resume_delivery_.isActive()) return;
  QElapsedTimer slice;
  slice.start();
  for (;;) {
    if (slice.elapsed() >= kDeliverySliceMs) {
      resume_delivery_.start();
      return;
    }
    Pending pending;
    {
      std::lock_guard<std::mutex> lock(queue_mutex_);
      if (queue_.empty()) return;
      pending = std::move(queue_.front());
      queue_.pop_front();
    }
    // What a stopped worker queued is dropped: its job number is old.
    if (pending.job == job_) pending.deliver();
  }
}

void WorkerRunner::Launch(std::function<void(uint64_t job)> body) {
  // A worker that ended has posted its last call; its thread is gone or
  // about to be, so this join does not wait.
  if (thread_.joinable()) thread_.join();
  abort_.store(false);
  ready_ = false;
  const uint64_t job = ++job_;
  thread_ = std::thread([body = std::move(body), job] { body(job); });
}

void WorkerRunner::StartPhraseTranslation(int source_language, int target_language, std::string text) {
  Launch([this, source_language, target_language, text = std::move(text)](uint64_t job) {
    PhraseTranslationWorker(database_, source_language, target_language, text, abort_,
                            [this, job](const std::string& output) {
                              Post(job, [this, output] { emit phraseOutputChanged(output); });
                            });
    Post(job, [this] { emit finished(kPhraseWorker); });
  });
}

void WorkerRunner::StartHeadwordSearch(int source_language, std::string text) {
  Launch([this, source_language, text = std::move(text)](uint64_t job) {
    // Found headwords travel in batches with the progress, which the engine
    // reports every 100 headwords and once more (0) at the end.
    std::vector<std::string> batch;
    auto flush = [this, job, &batch] {
      if (batch.empty()) return;
      Post(job, [this, found = std::move(batch)] { emit headwordsFound(found); });
      batch.clear();
    };
    HeadwordSearchCallbacks callbacks;
    callbacks.found = [&batch](const std::string& headword) { batch.push_back(headword); };
    callbacks.progress = [this, job, &flush](int position) {
      flush();
      Post(job, [this, position] { emit searchProgressed(position); });
    };
    HeadwordSearchWorker(database_, source_language, text, abort_, callbacks);
    flush();
    Post(job, [this] { emit finished(kSearchWorker); });
  });
}

void WorkerRunner::Stop() {
  RequestStop();
  if (thread_.joinable()) thread_.join();
  ++job_;  // what the stopped worker queued is dropped
  ready_ = true;
}

void WorkerRunner::Finish(WorkerKind kind) {
  if (thread_.joinable()) thread_.join();
  if (kind == kSearchWorker) abort_.store(true);
  ready_ = true;
}

}  // namespace quillon
