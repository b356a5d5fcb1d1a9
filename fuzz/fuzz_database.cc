// libFuzzer target for the whole database: every input is the four files of a
// database joined as fuzz/fuzz_input.h says (l1_key.bin, l2_key.bin,
// l1l2_rc.bin, l2l1_rc.bin), written by writer/database_writer.cc for the
// starting corpus and then mutated. Whether or not every file opens, the
// target does what the window does on a keystroke: FindEntry both ways,
// exact and nearest, GetTranslation of what it found, then a headword search
// and a phrase translation.
//
// Beyond "no crash, no read out of bounds": a found number is inside its
// index, a translation never claims more texts than it stores (but for a
// first-only answer), and the search lists no more headwords than it visits.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/dictionary_database.h"
#include "engine/headword_search_worker.h"
#include "engine/phrase_translation_worker.h"
#include "engine/script_class.h"
#include "fuzz/fuzz_input.h"

namespace quillon {
namespace {

constexpr int kEn = kLanguageEnglish;
constexpr int kTr = kLanguageTurkish;
// A hostile header may claim millions of headwords; the search visits these.
constexpr uint32_t kSearchLimit = 3000;

void LookUp(DictionaryDatabase* db, const std::string& text, int source, int target) {
  for (bool exact : {false, true}) {
    db->SetCurrentCount(db->CountOf(source));
    const int32_t n = db->FindEntry(text.c_str(), source, exact);
    Check(n >= -1, "FindEntry gives a number or -1");
    Check(n == -1 || static_cast<uint32_t>(n) < db->CountOf(source), "a found number is inside its index");
    for (bool first_only : {false, true}) {
      const TranslationResult r = db->GetTranslation(n, source, target, first_only);
      Check(r.count >= 0 && r.stored_texts >= 0, "counts are not negative");
      Check(first_only || r.stored_texts == r.count || (r.count == 0 && r.stored_texts == 0),
            "a full answer stores every text it counts");
      Check(std::memchr(r.text, '\0', sizeof r.text) != nullptr, "the text area is terminated");
      for (int i = 0; i < r.stored_texts; ++i) r.Text(i);
    }
  }
}

void Exercise(DictionaryDatabase* db, const std::string& words) {
  const char* const kQueries[] = {"", "a", "abandon", "ZZZZ", "good morning", "k\xFDy\xFD", "re-enter"};
  for (const char* q : kQueries) {
    LookUp(db, q, kEn, kTr);
    LookUp(db, q, kTr, kEn);
  }
  LookUp(db, words, kEn, kTr);
  LookUp(db, words, kTr, kEn);

  std::atomic<bool> abort{false};
  const uint32_t visit = db->count1() < kSearchLimit ? db->count1() : kSearchLimit;
  db->SetCurrentCount(visit);
  uint32_t listed = 0;
  HeadwordSearchCallbacks callbacks;
  callbacks.found = [&listed](const std::string&) { ++listed; };
  callbacks.progress = [](int) {};
  const uint32_t returned = HeadwordSearchWorker(db, kEn, "a", abort, callbacks);
  Check(returned == listed && listed <= visit, "the search lists at most the headwords it visits");

  db->SetCurrentCount(db->count2() < kSearchLimit ? db->count2() : kSearchLimit);
  PhraseTranslationWorker(db, kTr, kEn, words.substr(0, 200), abort, [](const std::string&) {});
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parts = quillon::SplitParts(data, size, 4);
  // The last bytes double as the text typed: often a piece of a headword.
  const std::string words = parts[3].substr(parts[3].size() > 24 ? parts[3].size() - 24 : 0);
  std::string typed;
  for (char c : words) typed += c == '\0' ? ' ' : c;
  quillon::DatabaseBytes files;
  files.index[0] = std::move(parts[0]);
  files.index[1] = std::move(parts[1]);
  files.records[0] = std::move(parts[2]);
  files.records[1] = std::move(parts[3]);
  quillon::DictionaryDatabase db;
  db.OpenBytes(std::move(files), quillon::kEn, quillon::kTr);
  quillon::Exercise(&db, typed);
  return 0;
}
