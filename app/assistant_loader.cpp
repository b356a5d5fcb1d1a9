// The fallbacks built beside the window. See assistant_loader.h.

#include "app/assistant_loader.h"

#include <QMetaObject>
#include <utility>

#include "assist/assistant.h"
#include "assist/stem_source.h"

namespace quillon {

AssistantLoader::AssistantLoader(DictionaryDatabase* database, StemSourceFactory make_stems, QObject* parent)
    : QObject(parent), database_(database), make_stems_(std::move(make_stems)) {}

AssistantLoader::~AssistantLoader() {
  if (thread_.joinable()) thread_.join();
}

void AssistantLoader::Start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] {
    auto assistant = std::make_unique<Assistant>(database_);
    std::unique_ptr<StemSource> stems = make_stems_ ? make_stems_() : nullptr;
    {
      std::lock_guard<std::mutex> guard(lock_);
      built_ = std::move(assistant);
      built_stems_ = std::move(stems);
    }
    // Queued to the loader's own thread; dropped if the loader is gone.
    QMetaObject::invokeMethod(this, &AssistantLoader::TakeBuilt, Qt::QueuedConnection);
  });
}

void AssistantLoader::TakeBuilt() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    assistant_ = std::move(built_);
    stems_ = std::move(built_stems_);
  }
  if (thread_.joinable()) thread_.join();
  emit loaded();
}

}  // namespace quillon
