// Case-blind substring search over one headword index; see
// headword_search_worker.h.

#include "engine/headword_search_worker.h"

#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

std::string UpperCased(int language, std::string text) {
  if (language == kLanguageEnglish) {
    ToUpperLanguage1(text.data());
  } else {
    ToUpperLanguage2(text.data());
  }
  return text;
}

}  // namespace

uint32_t HeadwordSearchWorker(DictionaryDatabase* database, int source_language, const std::string& text,
                              const std::atomic<bool>& abort, const HeadwordSearchCallbacks& callbacks) {
  // The code pages have one byte per character, so a byte search is exact.
  const std::string query = UpperCased(source_language, text);
  const uint32_t count = database->currentCount();
  uint32_t listed = 0;
  for (uint32_t i = 0; i < count && !abort.load(std::memory_order_relaxed); ++i) {
    const std::string headword = database->GetHeadword(static_cast<int32_t>(i), source_language);
    const std::string upper = UpperCased(source_language, headword);
    if (upper.find(query) != std::string::npos && upper != kNextMarker) {
      ++listed;
      if (callbacks.found) callbacks.found(headword);
    }
    if ((i + 1) % kSearchProgressStride == 0 && callbacks.progress) {
      callbacks.progress(static_cast<int>((i + 1) / 10));
    }
  }
  if (callbacks.progress) callbacks.progress(0);
  return listed;
}

}  // namespace quillon
