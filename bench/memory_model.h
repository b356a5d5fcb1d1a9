// The in-memory baseline that the database benchmarks time beside the
// database object: one language's headwords in index order with their
// translation texts, uncompressed in plain vectors, and the database's
// lookups done over them the straightforward way:
//
//   FindEntry                 std::lower_bound over the normalised keys
//   GetTranslation            copying texts out of a vector of vectors
//   HeadwordSearchWorker      std::string::find over every headword
//   PhraseTranslationWorker   the same greedy grouping over an
//                             std::unordered_map of first translations
//
// Each benchmark fills its own MemoryModel (from the writer's source, or read
// out of an open database) and must number the headwords as the database
// does, so that both sides answer alike. The baselines fill the same result
// types as the database and upper-case with the engine's own tables, so a
// ratio of the two leaves out only the decoding and the locks.
//
// A MemoryModel is a plain value owned by the benchmark that fills it. The
// functions keep no state: once a model is filled, any number of threads may
// read it at the same time.

#ifndef QUILLON_BENCH_MEMORY_MODEL_H_
#define QUILLON_BENCH_MEMORY_MODEL_H_

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/collation.h"
#include "engine/dictionary_database.h"

namespace quillon {

// One language's headwords in index order, uncompressed. The three vectors
// run in parallel: entry i of each belongs to headword number i.
struct MemoryModel {
  std::vector<std::string> words;
  std::vector<std::string> keys;  // normalised, what the nearest search compares
  std::vector<std::vector<std::string>> translations;  // texts, in stored order
  KeyComparator compare = nullptr;
};

// Upper-cases text in place with the case table of language (English or
// Turkish), as the workers do.
void UpperCase(int language, std::string* text);

// The number of the headword nearest to text, or in exact mode the number of
// one equal to it up to case, else -1: the database's FindEntry on the model,
// with the index's tie-breaks among equal normalised forms. Like the
// database, it reads at most DictionaryDatabase::kMaxQueryLength bytes of
// text. (The index also cuts the query to its longest headword first, so a
// longer query may be answered differently; the benchmarks count agreement.)
// REQUIRES: model has at least one headword, its keys are sorted by compare,
// and compare is set.
int32_t FindInModel(const MemoryModel& model, const char* text, bool exact);

// The share of queries, 0 to 1, that FindInModel answers as database's
// FindEntry does (set as the counter "same_answers" beside both timings, so
// that a figure never compares different work). Sets the database's current
// count to the whole index of language.
double SameFindAnswers(const MemoryModel& model, DictionaryDatabase* database, int language,
                       const std::vector<std::string>& queries, bool exact);

// GetTranslation on the model, into the same result type: every text, or in
// first_only mode only the first, with the record's full count.
// REQUIRES: 0 <= number < model.translations.size(), and the texts fit in
// TranslationResult::kTextAreaSize (as any record of the database does).
TranslationResult TranslateFromModel(const MemoryModel& model, int32_t number, bool first_only);

// HeadwordSearchWorker on the model: the number of headwords containing text,
// ignoring case in language, leaving out continuation markers.
uint32_t SearchModel(const MemoryModel& model, int language, std::string text);

// The mean number of translations per record; 0 for an empty model.
double MeanTranslations(const MemoryModel& model);

// The first translation of every headword, keyed by the headword upper-cased
// in language: what the phrase baseline looks word groups up in. Headwords
// without translations are left out; homographs keep the first.
std::unordered_map<std::string, std::string> FirstTranslations(const MemoryModel& model, int language);

// PhraseTranslationWorker's greedy grouping (left to right, up to
// kMaxPhraseGroup words, unknown words copied) over map, with the engine's
// own word splitting. With map the FirstTranslations of the source
// language's model, it gives the worker's output for a left-to-right
// language pair that copies unknown words, such as English to Turkish.
std::string TranslatePhraseWithMap(const std::unordered_map<std::string, std::string>& map, int language,
                                   const std::string& text);

}  // namespace quillon

#endif  // QUILLON_BENCH_MEMORY_MODEL_H_
