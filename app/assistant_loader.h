// AssistantLoader builds the lookup's fallbacks (assist/assistant.h) for the
// main window on a thread of its own, since reading every headword of both
// languages takes a few hundred milliseconds; once built, asking them costs
// a keystroke a fraction of a millisecond, so the window asks on its own
// thread. Until then assistant() is null and the window offers nothing.
//
// The loader lives on the user-interface thread and every method must be
// called there; loaded() arrives there, queued. The database is owned by
// the caller, is thread-safe, and must outlive the loader (the destructor
// waits for a build under way).

#ifndef QUILLON_APP_ASSISTANT_LOADER_H_
#define QUILLON_APP_ASSISTANT_LOADER_H_

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace quillon {

class Assistant;
class DictionaryDatabase;
class StemSource;

class AssistantLoader : public QObject {
  Q_OBJECT

 public:
  // Makes the stem source on the loader's thread (a stemmer loads its
  // dictionaries); may return null. None: inflected forms are not offered.
  using StemSourceFactory = std::function<std::unique_ptr<StemSource>()>;

  // REQUIRES: database is open.
  explicit AssistantLoader(DictionaryDatabase* database, StemSourceFactory make_stems = {},
                           QObject* parent = nullptr);
  ~AssistantLoader() override;

  // Starts the build, once; later calls do nothing.
  void Start();
  bool started() const { return thread_.joinable(); }

  // The fallbacks and the stem source, once loaded() was emitted; else null.
  const Assistant* assistant() const { return assistant_.get(); }
  const StemSource* stems() const { return stems_.get(); }

 signals:
  void loaded();

 private:
  void TakeBuilt();

  DictionaryDatabase* const database_;
  StemSourceFactory make_stems_;
  std::thread thread_;
  std::mutex lock_;  // guards built_ and built_stems_, the hand-over
  std::unique_ptr<Assistant> built_;
  std::unique_ptr<StemSource> built_stems_;
  // Read on the user-interface thread only, after the hand-over.
  std::unique_ptr<Assistant> assistant_;
  std::unique_ptr<StemSource> stems_;
};

}  // namespace quillon

#endif  // QUILLON_APP_ASSISTANT_LOADER_H_
