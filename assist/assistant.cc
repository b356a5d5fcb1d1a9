// The lookup's fallbacks in order. See assistant.h.

#include "assist/assistant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

#include "assist/fold.h"
#include "assist/layout_retyping.h"
#include "assist/stem_source.h"
#include "assist/turkish_suffixes.h"
#include "engine/code_page.h"
#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

const char* LanguageWord(int language) { return language == kLanguageTurkish ? "Turkish" : "English"; }

bool HasTurkishOnlyLetter(const std::string& typed) {
  for (uint32_t cp : CodePointsOfUtf8(typed)) {
    if (IsTurkishOnlyLetter(cp)) return true;
  }
  return false;
}

// "ev + -ler + -imiz + -den", "ev + lerimizden", or "went → go".
std::string InflectionReason(const std::string& typed, const StemAnalysis& analysis) {
  std::string reason = analysis.stem;
  if (!analysis.suffixes.empty()) {
    for (const std::string& suffix : analysis.suffixes) reason += " + " + suffix;
  } else if (!analysis.stripped.empty()) {
    reason += " + " + analysis.stripped;
  } else {
    reason = typed + " \xE2\x86\x92 " + analysis.stem;
  }
  return reason;
}

// Whether b is a with two neighbouring letters swapped: the commonest slip
// of fast typing, so it goes before other near spellings.
bool IsSwap(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

// Whether two letters' keys touch on a US or Turkish Q keyboard, whose
// letter rows are the same: a finger that slips hits a neighbour. Each row
// starts a little further right than the one above it.
bool AreNeighbourKeys(char a, char b) {
  static const char* const kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static const double kRowStart[] = {0.0, 0.25, 0.75};
  int row[2] = {-1, -1};
  double x[2] = {0, 0};
  const char letters[2] = {a, b};
  for (int k = 0; k < 2; ++k) {
    for (int r = 0; r < 3; ++r) {
      const char* at = std::strchr(kRows[r], letters[k]);
      if (letters[k] != '\0' && at != nullptr) {
        row[k] = r;
        x[k] = kRowStart[r] + static_cast<double>(at - kRows[r]);
      }
    }
  }
  if (row[0] < 0 || row[1] < 0) return false;
  const double dx = std::fabs(x[0] - x[1]);
  if (row[0] == row[1]) return dx == 1.0;
  return std::abs(row[0] - row[1]) == 1 && dx < 1.0;
}

// How likely a slip of typing turns `meant` into `typed`, one edit apart:
// 0 two neighbours swapped, 1 a neighbouring key hit instead, 2 a letter
// left out or one too many, 3 another letter.
int SlipRank(std::string_view typed, std::string_view meant) {
  if (IsSwap(typed, meant)) return 0;
  if (typed.size() != meant.size()) return 2;
  size_t i = 0;
  while (i < typed.size() && typed[i] == meant[i]) ++i;
  return i < typed.size() && AreNeighbourKeys(typed[i], meant[i]) ? 1 : 3;
}

// The comparison form of the plain exact lookup: the database upper-cases
// both sides with the language-2 table, whatever the language.
std::string ExactForm(std::string_view text) {
  std::string buffer(text);
  ToUpperLanguage2(buffer.data());
  return buffer;
}

const char* NearReason(int distance, bool swap) {
  if (swap) return "two letters swapped";
  return distance == 1 ? "one letter off" : "two letters off";
}

}  // namespace

// The suggestions gathered so far, each headword once.
class Assistant::Collector {
 public:
  explicit Collector(const Assistant* assistant) : assistant_(assistant) {}

  void Add(SuggestionKind kind, int language, int32_t index, std::string reason) {
    if (!seen_.insert({language, index}).second) return;
    Suggestion s;
    s.kind = kind;
    s.language = language;
    s.index = index;
    s.headword = assistant_->HeadwordText(language, index);
    s.reason = std::move(reason);
    suggestions_.push_back(std::move(s));
  }
  bool Has(int language, int32_t index) const { return seen_.count({language, index}) > 0; }
  Suggestions Take() { return std::move(suggestions_); }

 private:
  const Assistant* assistant_;
  std::set<std::pair<int, int32_t>> seen_;
  Suggestions suggestions_;
};

Assistant::Assistant(DictionaryDatabase* database) : Assistant(database, std::string()) {}

Assistant::Assistant(DictionaryDatabase* database, const std::string& fold_dir)
    : database_(database), language1_(database->language1()), language2_(database->language2()) {
  if (!fold_dir.empty()) stored_ = std::make_unique<StoredFolds>(database, fold_dir);
  if (!uses_fold_files()) {
    stored_.reset();
    table(language1_);
    table(language2_);
  }
}

const HeadwordTable& Assistant::table(int language) const {
  const int slot = language == language1_ ? 0 : 1;
  std::call_once(built_[slot], [&] { tables_[slot] = std::make_unique<HeadwordTable>(database_, language); });
  return *tables_[slot];
}

bool Assistant::tables_built() const { return tables_[0] != nullptr || tables_[1] != nullptr; }

int Assistant::OtherLanguage(int language) const { return language == language1_ ? language2_ : language1_; }

std::string Assistant::HeadwordText(int language, int32_t index) const {
  if (stored_ != nullptr) return stored_->Headword(language, index);
  return table(language).headword(index);
}

std::vector<int32_t> Assistant::FoldedAlike(int language, std::string_view folded) const {
  std::vector<int32_t> numbers;
  if (stored_ != nullptr && stored_->FoldedAlike(language, folded, &numbers)) return numbers;
  return table(language).FoldedAlike(folded);
}

bool Assistant::IsStoredHeadword(int language, std::string_view stored, int32_t* index) const {
  if (stored_ == nullptr) return table(language).IsHeadword(stored, index);
  // As the tables answer it: equal to a headword that folds alike after
  // the plain lookup's upper-casing.
  const std::string wanted = ExactForm(stored);
  for (int32_t n : FoldedAlike(language, FoldStored(stored, language))) {
    if (ExactForm(HeadwordText(language, n)) != wanted) continue;
    if (index != nullptr) *index = n;
    return true;
  }
  return false;
}

std::vector<std::pair<int32_t, std::string>> Assistant::Near(int language, const std::string& folded,
                                                             int distance) const {
  std::vector<std::pair<int32_t, std::string>> found;
  if (folded.empty() || folded.size() > HeadwordTable::kMaxNearLength) return found;
  if (distance == 1 && stored_ != nullptr && stored_->OneEditAway(language, folded, &found)) {
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const auto& f) { return f.second.size() > HeadwordTable::kMaxNearLength; }),
                found.end());
    return found;
  }
  const HeadwordTable& words = table(language);
  for (int32_t index : words.Near(folded, distance)) found.emplace_back(index, words.folded(index));
  return found;
}

bool Assistant::IsHeadword(std::string_view typed, int language, int32_t* index) const {
  std::string stored;
  if (!Utf8ToCodePage(typed, LanguageCodePage(language), &stored)) return false;
  return IsStoredHeadword(language, stored, index);
}

void Assistant::AddFolded(const std::string& typed, int language, SuggestionKind kind, Collector* out) const {
  const std::vector<uint32_t> typed_points = CodePointsOfUtf8(typed);
  struct Ranked {
    int differences;
    int32_t index;
    std::string reason;
  };
  std::vector<Ranked> ranked;
  for (int32_t n : FoldedAlike(language, FoldCodePoints(typed_points))) {
    int differences = 0;
    std::string reason = MarkDifferences(typed_points, CodePointsOfStored(HeadwordText(language, n), language), language,
                                         &differences);
    if (reason.empty()) reason = "same word, other case";
    ranked.push_back({differences, n, std::move(reason)});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.differences < b.differences; });
  for (Ranked& r : ranked) {
    std::string reason = kind == SuggestionKind::kOtherDirection
                             ? std::string(LanguageWord(language)) + " word, " + r.reason
                             : std::move(r.reason);
    out->Add(kind, language, r.index, std::move(reason));
  }
}

bool Assistant::FindStem(const std::string& stem, int language, int32_t* index) const {
  if (IsHeadword(stem, language, index)) return true;
  const std::vector<int32_t> alike = FoldedAlike(language, FoldUtf8(stem));
  if (alike.empty()) return false;
  *index = alike.front();
  return true;
}

void Assistant::AddInflected(const std::string& typed, int language, const StemSource* stems,
                             Collector* out) const {
  bool found = false;
  if (stems != nullptr) {
    for (const StemAnalysis& analysis : stems->Analyze(typed, language)) {
      int32_t index = -1;
      if (!FindStem(analysis.stem, language, &index)) continue;
      out->Add(SuggestionKind::kInflected, language, index, InflectionReason(typed, analysis));
      found = true;
    }
  }
  if (!found && language == kLanguageTurkish) AddSuffixSplit(typed, out);
}

void Assistant::AddSuffixSplit(const std::string& typed, Collector* out) const {
  // Hunspell's dictionary lacks many headwords (loanwords, compounds, names):
  // the suffix table alone then splits the word, and a headword confirms the
  // stem. The longest stem wins: "alttakilerden" is alttaki, not alt.
  const std::vector<TurkishNounSplit> splits = TurkishNounSplits(typed);
  for (auto split = splits.rbegin(); split != splits.rend(); ++split) {
    for (const std::string& form : TurkishBaseForms(split->base)) {
      int32_t index = -1;
      if (!FindStem(form, kLanguageTurkish, &index)) continue;
      StemAnalysis analysis;
      analysis.stem = form;
      analysis.suffixes = split->suffixes;
      out->Add(SuggestionKind::kInflected, kLanguageTurkish, index, InflectionReason(typed, analysis));
      return;
    }
  }
}

void Assistant::AddOtherDirection(const std::string& typed, int source_language, Collector* out) const {
  const int other = OtherLanguage(source_language);
  int32_t index = -1;
  if (IsHeadword(typed, other, &index)) {
    out->Add(SuggestionKind::kOtherDirection, other, index, std::string(LanguageWord(other)) + " word");
  }
  AddFolded(typed, other, SuggestionKind::kOtherDirection, out);
}

void Assistant::AddWrongLayout(const std::string& typed, Collector* out) const {
  for (const Retyping& retyping : Retype(typed)) {
    const std::string reason = std::string("typed on ") + KeyLayoutName(retyping.typed_on) + " instead of " +
                               KeyLayoutName(retyping.meant);
    for (int language : {language1_, OtherLanguage(language1_)}) {
      int32_t index = -1;
      if (IsHeadword(retyping.text, language, &index)) {
        out->Add(SuggestionKind::kWrongLayout, language, index, reason);
      }
    }
  }
}

void Assistant::AddNearSpellings(const std::string& typed, int source_language, Collector* out) const {
  const std::string folded = FoldUtf8(typed);
  struct Candidate {
    int32_t index;
    int language;
    bool swap;
    int rank;  // lower first: the source language, the likelier slip, the same first letter
  };
  // Headwords one edit away in either language; two edits only where none
  // is one away, and only for texts long enough that two edits leave a word.
  std::vector<Candidate> candidates;
  int distance = 1;
  for (; distance <= 2 && candidates.empty(); ++distance) {
    if (distance == 2 && folded.size() < kTwoEditLength) break;
    for (int language : {source_language, OtherLanguage(source_language)}) {
      for (const auto& [index, other] : Near(language, folded, distance)) {
        const bool swap = IsSwap(folded, other);
        const int slip = distance == 1 ? SlipRank(folded, other) : (other.size() == folded.size() ? 2 : 3);
        const int rank = (language == source_language ? 0 : 16) + slip * 2 + (other[0] == folded[0] ? 0 : 1);
        candidates.push_back({index, language, swap, rank});
      }
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
  size_t offered = 0;
  for (const Candidate& c : candidates) {
    if (offered == kMaxNearSpellings) break;
    if (out->Has(c.language, c.index)) continue;
    out->Add(SuggestionKind::kDidYouMean, c.language, c.index, NearReason(distance - 1, c.swap));
    ++offered;
  }
}

Suggestions Assistant::Suggest(std::string_view typed_text, int source_language, const StemSource* stems) const {
  const std::string typed = Trimmed(typed_text);
  if (typed.empty() || IsHeadword(typed, source_language)) return {};
  Collector out(this);
  // A letter only Turkish writes, typed while English is the source: the
  // user most likely meant the other direction.
  const bool other_first = source_language == kLanguageEnglish && HasTurkishOnlyLetter(typed);
  if (other_first) AddOtherDirection(typed, source_language, &out);
  AddFolded(typed, source_language, SuggestionKind::kFolded, &out);
  AddInflected(typed, source_language, stems, &out);
  if (!other_first) AddOtherDirection(typed, source_language, &out);
  AddInflected(typed, OtherLanguage(source_language), stems, &out);
  AddWrongLayout(typed, &out);
  AddNearSpellings(typed, source_language, &out);
  return out.Take();
}

}  // namespace quillon
