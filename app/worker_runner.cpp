#include "app/worker_runner.h"

#include <QMetaObject>
#include <utility>

#include "engine/headword_search_worker.h"
#include "engine/phrase_translation_worker.h"

namespace quillon {

WorkerRunner::WorkerRunner(DictionaryDatabase* database, QObject* parent) : QObject(parent), database_(database) {}

WorkerRunner::~WorkerRunner() { Stop(); }

void WorkerRunner::Post(std::function<void()> fn) {
  // Queued calls to this object are dropped if it is destroyed first.
  QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void WorkerRunner::Launch(std::function<void()> job) {
  // A worker that ended has posted its last call; its thread is gone or
  // about to be, so this join does not wait.
  if (thread_.joinable()) thread_.join();
  abort_.store(false);
  ready_ = false;
  thread_ = std::thread(std::move(job));
}

void WorkerRunner::StartPhraseTranslation(int source_language, int target_language, std::string text) {
  Launch([this, source_language, target_language, text = std::move(text)] {
    PhraseTranslationWorker(database_, source_language, target_language, text, abort_,
                            [this](const std::string& output) { Post([this, output] { emit phraseOutputChanged(output); }); });
    Post([this] { emit finished(kPhraseWorker); });
  });
}

void WorkerRunner::StartHeadwordSearch(int source_language, std::string text) {
  Launch([this, source_language, text = std::move(text)] {
    // Found headwords travel in batches with the progress, which the engine
    // reports every 100 headwords and once more (0) at the end.
    std::vector<std::string> batch;
    auto flush = [this, &batch] {
      if (batch.empty()) return;
      Post([this, found = std::move(batch)] { emit headwordsFound(found); });
      batch.clear();
    };
    HeadwordSearchCallbacks callbacks;
    callbacks.found = [&batch](const std::string& headword) { batch.push_back(headword); };
    callbacks.progress = [this, &flush](int position) {
      flush();
      Post([this, position] { emit searchProgressed(position); });
    };
    HeadwordSearchWorker(database_, source_language, text, abort_, callbacks);
    flush();
    Post([this] { emit finished(kSearchWorker); });
  });
}

void WorkerRunner::Stop() {
  RequestStop();
  if (thread_.joinable()) thread_.join();
  ready_ = true;
}

void WorkerRunner::Finish(WorkerKind kind) {
  if (thread_.joinable()) thread_.join();
  if (kind == kSearchWorker) abort_.store(true);
  ready_ = true;
}

}  // namespace quillon
