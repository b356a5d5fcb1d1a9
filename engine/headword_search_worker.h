// HeadwordSearchWorker lists every headword of the source language that
// contains a text, ignoring case, walking the index once in order (so each
// headword costs one decoded entry).
//
// Engine code: the window side runs it on a thread, passes an abort flag and
// receives each found headword and the progress through callbacks.

#ifndef QUILLON_ENGINE_HEADWORD_SEARCH_WORKER_H_
#define QUILLON_ENGINE_HEADWORD_SEARCH_WORKER_H_

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace quillon {

class DictionaryDatabase;

// Progress is reported every this many headwords, in tenths of a headword
// count: position (i + 1) / 10 after headword i.
constexpr uint32_t kSearchProgressStride = 100;

// A stored headword that is never listed: it marks continuation rows.
constexpr const char kNextMarker[] = "<NEXT>";

struct HeadwordSearchCallbacks {
  std::function<void(const std::string& headword)> found;  // as stored
  std::function<void(int position)> progress;              // ends with 0
};

// Searches headwords 0 to currentCount() - 1 of source_language for text.
// Stops early when abort is set. Returns the number of headwords listed.
uint32_t HeadwordSearchWorker(DictionaryDatabase* database, int source_language, const std::string& text,
                              const std::atomic<bool>& abort, const HeadwordSearchCallbacks& callbacks);

}  // namespace quillon

#endif  // QUILLON_ENGINE_HEADWORD_SEARCH_WORKER_H_
