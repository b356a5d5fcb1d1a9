// How often the lookup's fallbacks (assist/assistant.h) put the headword a
// user meant first, on queries drawn from the real dictionary itself rather
// than chosen by hand. For each kind, 100 queries from a fixed random draw:
//
//   folded          a Turkish or English headword with marks, typed without
//                   them ("sisman" for şişman), in its own direction
//   capitals        the same in capitals with a plain I ("SISMAN")
//   inflected       a real noun with a plural and a case ending ("evlerden",
//                   "cats"); needs a StemSource: see MeasuredStems()
//   other direction a headword of one language typed while the other is the
//                   source
//   wrong layout    a headword's keys typed with another layout active (US
//                   words on Turkish F or Q, Turkish words on US or Turkish F)
//   did you mean    a headword with one random edit: a letter dropped, added,
//                   changed, or two neighbours swapped
//
// A query that is itself a headword of its source language is drawn again:
// the plain lookup would show it. "first" counts the queries whose first
// suggestion is the headword meant (or a homograph of it); "listed" those
// where it is among the suggestions at all; the times are those of one
// Suggest call, the whole fallback chain. Prints a Markdown table.
//
// usage: assist_measure [DATA_DIR [--misses]]
// --misses also lists, under the table, each query whose first suggestion
// was not the headword meant, with what came first.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "assist/assistant.h"
#include "assist/fold.h"
#include "assist/layout_retyping.h"
#include "assist/stem_source.h"
#include "assist/system_morphology.h"
#include "engine/code_page.h"
#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/record_file.h"
#include "engine/script_class.h"

namespace quillon {
namespace {

constexpr int kQueriesPerKind = 100;
constexpr int kMaxDraws = 200000;

// The stem source measured: the system's morphology (Hunspell and WordNet);
// nullptr when its data is missing, and then the inflected row is drawn but
// not counted.
const StemSource* MeasuredStems() {
  static const std::unique_ptr<StemSource> stems = OpenSystemMorphology();
  return stems.get();
}

struct Query {
  std::string typed;  // UTF-8
  int source = 0;     // the direction's source language
  int language = 0;   // the headword meant and its language
  int32_t index = -1;
};

std::string Utf8(const std::string& stored, int language) { return CodePageToUtf8(stored, LanguageCodePage(language)); }

std::string ExactForm(std::string text) {
  ToUpperLanguage2(text.data());
  return text;
}

// A plain word: letters only (no blanks, digits, dots or homograph marks),
// at least three of them.
bool IsPlainWord(const std::string& utf8) {
  const std::vector<uint32_t> points = CodePointsOfUtf8(utf8);
  if (points.size() < 3) return false;
  for (uint32_t cp : points) {
    const bool ascii_letter = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    if (!ascii_letter && FoldCodePoints({cp}) == std::string(1, static_cast<char>(cp))) return false;
    if (!ascii_letter && cp < 0xC0) return false;
  }
  return true;
}

class Measure {
 public:
  Measure(DictionaryDatabase* database, const Assistant* assistant, bool list_misses)
      : database_(database), assistant_(assistant), list_misses_(list_misses), random_(20261213) {}

  // A random plain headword of language, and its number.
  std::string RandomWord(int language, int32_t* index) {
    const HeadwordTable& table = assistant_->table(language);
    std::uniform_int_distribution<int32_t> pick(0, table.size() - 1);
    for (;;) {
      *index = pick(random_);
      const std::string utf8 = Utf8(table.headword(*index), language);
      if (IsPlainWord(utf8)) return utf8;
    }
  }
  int RandomLanguage() { return std::uniform_int_distribution<int>(0, 1)(random_) ? kLanguageTurkish : kLanguageEnglish; }
  std::mt19937& random() { return random_; }
  const std::string& misses() const { return misses_; }

  // Draws queries with make (false: draw again) until there are enough.
  std::vector<Query> Draw(const std::function<bool(Query*)>& make) {
    std::vector<Query> queries;
    for (int draws = 0; draws < kMaxDraws && static_cast<int>(queries.size()) < kQueriesPerKind; ++draws) {
      Query q;
      if (!make(&q) || assistant_->IsHeadword(q.typed, q.source)) continue;
      queries.push_back(q);
    }
    return queries;
  }

  void Report(const char* kind, const std::vector<Query>& queries, const StemSource* stems) {
    int first = 0;
    int listed = 0;
    std::vector<double> times;
    for (const Query& q : queries) {
      const auto start = std::chrono::steady_clock::now();
      const Suggestions found = assistant_->Suggest(q.typed, q.source, stems);
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      const std::string meant = ExactForm(assistant_->table(q.language).headword(q.index));
      for (size_t i = 0; i < found.size(); ++i) {
        if (found[i].language != q.language || ExactForm(found[i].headword) != meant) continue;
        if (i == 0) ++first;
        ++listed;
        break;
      }
      const bool missed = found.empty() || found[0].language != q.language || ExactForm(found[0].headword) != meant;
      if (list_misses_ && missed) {
        misses_ += std::string(kind) + ": \"" + q.typed + "\" meant " +
                   Utf8(assistant_->table(q.language).headword(q.index), q.language) + ", first " +
                   (found.empty() ? std::string("nothing")
                                  : Utf8(found[0].headword, found[0].language) + " (" + found[0].reason + ")") +
                   "\n";
      }
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0 : times[times.size() / 2];
    const double slowest = times.empty() ? 0 : times.back();
    std::printf("| %-15s | %7zu | %5d | %6d | %9.2f | %10.2f |\n", kind, queries.size(), first, listed, median,
                slowest);
  }

 private:
  DictionaryDatabase* database_;
  const Assistant* assistant_;
  const bool list_misses_;
  std::mt19937 random_;
  std::string misses_;
};

bool HasMarks(const std::string& utf8) { return FoldUtf8(utf8) != utf8; }

std::string Capitals(const std::string& folded) {
  std::string text = folded;
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The noun with a plural and an ablative ending, by Turkish vowel harmony
// ("ev" -> "evlerden", "kitap" -> "kitaplardan"), or with an English -s.
std::string Inflect(const std::string& noun, int language) {
  if (language == kLanguageEnglish) return noun + "s";
  bool back = true;  // the last vowel decides: a ı o u take -lar-dan
  for (uint32_t cp : CodePointsOfUtf8(noun)) {
    if (cp == 'e' || cp == 'i' || cp == 0xF6 || cp == 0xFC) back = false;
    if (cp == 'a' || cp == 0x131 || cp == 'o' || cp == 'u') back = true;
  }
  return noun + (back ? "lardan" : "lerden");
}

// Few entries of the dictionary carry a part of speech, so a noun is taken
// to be a word labelled N or, unlabelled, no Turkish infinitive (-mek, -mak).
bool IsNoun(DictionaryDatabase* database, int32_t index, int language, const std::string& word) {
  const int other = language == kLanguageEnglish ? kLanguageTurkish : kLanguageEnglish;
  const TranslationResult result = database->GetTranslation(index, language, other, true);
  if (result.count == 0) return false;
  const std::string label = PartOfSpeechLabel(result.tags[0]);
  if (!label.empty()) return label == "N";
  const std::string end = word.size() >= 3 ? word.substr(word.size() - 3) : "";
  return language == kLanguageEnglish || (end != "mek" && end != "mak");
}

// The word with one random edit.
std::string OneEdit(const std::string& word, std::mt19937& random) {
  std::string text = word;
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<size_t> at(0, text.size() - 1);
  std::uniform_int_distribution<int> letter('a', 'z');
  const size_t i = at(random);
  switch (kind(random)) {
    case 0: text.erase(i, 1); break;
    case 1: text.insert(i, 1, static_cast<char>(letter(random))); break;
    case 2: text[i] = static_cast<char>(letter(random)); break;
    default:
      if (i + 1 >= text.size()) return "";
      std::swap(text[i], text[i + 1]);
  }
  return text;
}

int Run(const char* dir, bool list_misses) {
  DictionaryDatabase database;
  const Status status = database.OpenDirectory(dir, kLanguageEnglish, kLanguageTurkish);
  if (!status.ok()) {
    std::fprintf(stderr, "assist_measure: %s\n", status.ToString().c_str());
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const Assistant assistant(&database);
  const double build_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Measure m(&database, &assistant, list_misses);
  const StemSource* stems = MeasuredStems();

  std::printf("| kind            | queries | first | listed | median ms | slowest ms |\n");
  std::printf("|-----------------|--------:|------:|-------:|----------:|-----------:|\n");
  // Folded letters: only ASCII folds are typed, so only headwords whose
  // marks are the whole difference (no ß -> ss and the like).
  auto folded = [&m](Query* q, bool capitals) {
    q->language = q->source = m.RandomLanguage();
    const std::string word = m.RandomWord(q->language, &q->index);
    if (!HasMarks(word)) return false;
    q->typed = capitals ? Capitals(FoldUtf8(word)) : FoldUtf8(word);
    return true;
  };
  m.Report("folded", m.Draw([&](Query* q) { return folded(q, false); }), nullptr);
  m.Report("capitals", m.Draw([&](Query* q) { return folded(q, true); }), nullptr);

  const std::vector<Query> inflected = m.Draw([&](Query* q) {
    q->language = q->source = m.RandomLanguage();
    const std::string word = m.RandomWord(q->language, &q->index);
    if (!IsNoun(&database, q->index, q->language, word)) return false;
    q->typed = Inflect(word, q->language);
    return true;
  });
  if (stems != nullptr) {
    m.Report("inflected", inflected, stems);
  } else {
    std::printf("| %-15s | %7zu |     - |      - |         - |          - |\n", "inflected", inflected.size());
  }

  m.Report("other direction", m.Draw([&](Query* q) {
    q->language = m.RandomLanguage();
    q->source = q->language == kLanguageEnglish ? kLanguageTurkish : kLanguageEnglish;
    q->typed = m.RandomWord(q->language, &q->index);
    return true;
  }), nullptr);

  m.Report("wrong layout", m.Draw([&](Query* q) {
    q->language = q->source = m.RandomLanguage();
    const std::string word = m.RandomWord(q->language, &q->index);
    const bool second = std::uniform_int_distribution<int>(0, 1)(m.random()) == 1;
    // The layout meant, and the one that was active instead.
    const KeyLayout meant = q->language == kLanguageEnglish ? KeyLayout::kUs : KeyLayout::kTurkishQ;
    const KeyLayout active = q->language == kLanguageEnglish ? (second ? KeyLayout::kTurkishQ : KeyLayout::kTurkishF)
                                                            : (second ? KeyLayout::kTurkishF : KeyLayout::kUs);
    return RetypeOn(word, meant, active, &q->typed) && q->typed != word;
  }), nullptr);

  m.Report("did you mean", m.Draw([&](Query* q) {
    q->language = q->source = m.RandomLanguage();
    const std::string word = m.RandomWord(q->language, &q->index);
    if (HasMarks(word)) return false;  // edits on ASCII letters only
    q->typed = OneEdit(word, m.random());
    return !q->typed.empty() && q->typed != word;
  }), nullptr);

  std::printf("%s", m.misses().empty() ? "" : ("\n" + m.misses()).c_str());
  std::printf("\nbuilt in %.0f ms over %d English and %d Turkish headwords\n", build_ms,
              assistant.table(kLanguageEnglish).size(), assistant.table(kLanguageTurkish).size());
  return 0;
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  const bool list_misses = argc > 2 && std::string(argv[2]) == "--misses";
  return quillon::Run(argc > 1 ? argv[1] : QUILLON_DATABASE_DIR, list_misses);
}
