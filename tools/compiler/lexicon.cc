// Builds the two-way lexicon from the parsed eng-tur and tur-eng entries; the
// rules are in lexicon.h.

#include "tools/compiler/lexicon.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/code_page.h"
#include "engine/dictionary_database.h"
#include "engine/headword_index.h"
#include "engine/record_file.h"
#include "tools/compiler/diacritic_typos.h"
#include "tools/compiler/entry_parser.h"
#include "tools/compiler/head_ending.h"
#include "tools/compiler/synonym_split.h"
#include "tools/compiler/text_repair.h"
#include "tools/compiler/transliterate.h"
#include "tools/compiler/turkish_speller.h"

namespace quillon {

namespace {

constexpr uint32_t kNoRank = std::numeric_limits<uint32_t>::max();

// One (English, Turkish) pair as the sources give it, in UTF-8.
struct SourcePair {
  std::string english;
  std::string turkish;
  uint8_t tag;
  bool english_only = false;  // a cross-reference's: "froze" gets donmak, donmak does not get froze
};

// One pair of the relation, by headword id on each side.
struct Pair {
  uint32_t english;
  uint32_t turkish;
  uint8_t tag;
  uint32_t eng_tur_rank;  // position among eng-tur's pairs, kNoRank when eng-tur lacks it
  uint32_t tur_eng_rank;  // likewise for tur-eng
  bool removed;
  bool english_only;  // only in the English record, until a source gives it both ways
};

// Letters only, small: the key under which "humanbeing" meets "human being".
std::string LetterKey(std::string_view text) {
  std::string key;
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') {
      key.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) {
      key.push_back(c);
    }
  }
  return key;
}

// Texts of one side, numbered in order of first appearance, in code-page bytes.
class TextTable {
 public:
  // texts: about how many a table will hold.
  TextTable(Transliterator* converter, CompileStats* stats, size_t texts) : converter_(converter), stats_(stats) {
    by_utf8_.reserve(texts);
    by_bytes_.reserve(texts);
    texts_.reserve(texts);
  }

  // The id of utf8's converted text; -1 when it is too long to be a headword.
  Status Intern(const std::string& utf8, int64_t* id) {
    auto it = by_utf8_.find(utf8);
    if (it == by_utf8_.end()) {
      std::string bytes;
      Status s = converter_->Convert(utf8, &bytes);
      if (!s.ok()) return s.WithContext("'" + utf8 + "'");
      int64_t value = -1;
      if (bytes.size() > static_cast<size_t>(kMaxHeadwordLength)) {
        stats_->Add(Drop::kHeadwordTooLong, utf8);
      } else {
        const auto [pos, added] = by_bytes_.emplace(bytes, static_cast<uint32_t>(texts_.size()));
        if (added) texts_.push_back(bytes);
        value = pos->second;
      }
      it = by_utf8_.emplace(utf8, value).first;
    }
    *id = it->second;
    return Status::OK();
  }
  const std::vector<std::string>& texts() const { return texts_; }
  bool Contains(const std::string& utf8) const { return by_utf8_.count(utf8) > 0; }

 private:
  Transliterator* converter_;
  CompileStats* stats_;
  std::unordered_map<std::string, int64_t> by_utf8_;
  std::unordered_map<std::string, uint32_t> by_bytes_;
  std::vector<std::string> texts_;
};

// English from tur-eng that lost its spaces, put back in shape.
class RunTogetherRepair {
 public:
  // Every spelling of an eng-tur headword.
  void AddHeadword(const std::string& headword) {
    words_.insert(AsciiLower(headword));
    longest_word_ = std::max(longest_word_, headword.size());
    if (headword.find_first_of(" -") != std::string::npos) forms_.emplace(LetterKey(headword), headword);
  }

  std::string Repair(const std::string& text, CompileStats* stats) const {
    if (text.empty() || text.find_first_of(" -()") != std::string::npos || !IsAscii(text)) return text;
    if (words_.count(AsciiLower(text)) > 0) return text;
    const auto it = forms_.find(LetterKey(text));
    if (it != forms_.end()) {
      // The eng-tur form, with the letters (and so the capitals) of text.
      std::string out;
      size_t next = 0;
      for (const char c : it->second) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        while (letter && next < text.size() && !IsLetterByte(text[next])) ++next;
        out.push_back(letter && next < text.size() ? text[next++] : c);
      }
      stats->Add(Fix::kWordsRejoined);
      return out;
    }
    std::string out = Segment(text);
    if (!out.empty()) {
      stats->Add(Fix::kWordsRejoined);
      return out;
    }
    // Only between two words of three letters or more: "PhD" and "McDonald"
    // are one word each.
    const auto lower = [&text](size_t i) { return i < text.size() && text[i] >= 'a' && text[i] <= 'z'; };
    size_t word_start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (i > 0 && text[i] >= 'A' && text[i] <= 'Z' && lower(i - 1) && i - word_start >= 3 && lower(i + 1) &&
          lower(i + 2)) {
        out.push_back(' ');
        word_start = i;
      }
      out.push_back(text[i]);
    }
    if (out.size() != text.size()) stats->Add(Fix::kWordsSplitAtCapital);
    return out;
  }

 private:
  // "layholdof" -> "lay hold of": text cut into the fewest pieces, two to
  // five, each an eng-tur headword of three letters or more (or its plural
  // in -s) or a small function word, at least one piece a function word (without one the
  // text is as likely a compound that eng-tur lacks: "airport"). A
  // two-piece cut may not open with "a", "an" or "in" ("inexperienced").
  // Returns "" when there is no such cut.
  std::string Segment(const std::string& text) const {
    static const std::set<std::string> kFunctionWords = {
        "a",  "about", "after", "again", "all", "an",  "as",   "at",     "away", "be",   "by",      "down",
        "for", "from", "if",    "in",    "into", "it", "more", "much",   "no",   "of",   "off",     "on",
        "once", "one", "out",   "over",  "so",  "than", "that", "the",   "though", "to", "up",      "very",
        "with", "without", "you"};
    const std::string lower = AsciiLower(text);
    const size_t n = lower.size();
    constexpr int kNone = 1000;
    // best[i]: fewest pieces for lower[i..]; next[i]: end of the first; has[i]: a function word among them.
    std::vector<int> best(n + 1, kNone);
    std::vector<size_t> next(n + 1, 0);
    std::vector<bool> has(n + 1, false);
    // No piece is longer than a known word with its plural -s, or than a
    // function word: bounding j keeps a long run-together text linear, not cubic.
    static const size_t kLongestFunctionWord = [] {
      size_t longest = 0;
      for (const std::string& w : kFunctionWords) longest = std::max(longest, w.size());
      return longest;
    }();
    const size_t longest_piece = std::max(longest_word_ + 1, kLongestFunctionWord);
    best[n] = 0;
    for (size_t i = n; i-- > 0;) {
      for (size_t j = i + 1; j <= n && j - i <= longest_piece; ++j) {
        if (best[j] == kNone) continue;
        const std::string piece = lower.substr(i, j - i);
        const bool function = kFunctionWords.count(piece) > 0;
        const bool known = words_.count(piece) > 0 ||
                           (piece.size() > 3 && piece.back() == 's' && words_.count(piece.substr(0, piece.size() - 1)) > 0);
        if (!function && (piece.size() < 3 || !known)) continue;
        const bool with_function = function || has[j];
        if (best[j] + 1 < best[i] || (best[j] + 1 == best[i] && with_function && !has[i])) {
          best[i] = best[j] + 1;
          next[i] = j;
          has[i] = with_function;
        }
      }
    }
    if (best[0] < 2 || best[0] > 5 || !has[0]) return "";
    const std::string first = lower.substr(0, next[0]);
    if (best[0] == 2 && (first == "a" || first == "an" || first == "in")) return "";
    std::string out;
    for (size_t i = 0; i < n; i = next[i]) {
      if (i > 0) out.push_back(' ');
      out.append(text, i, next[i] - i);
    }
    return out;
  }

  std::set<std::string> words_;
  size_t longest_word_ = 0;  // bytes of the longest of words_
  std::map<std::string, std::string> forms_;
};

// Turkish text in small letters: İ is i and I is ı, as Turkish writes them.
std::string TurkishLower(const std::string& text) {
  static const std::pair<const char*, const char*> kCapitals[] = {
      {"İ", "i"}, {"I", "ı"}, {"Ç", "ç"}, {"Ğ", "ğ"}, {"Ö", "ö"}, {"Ş", "ş"}, {"Ü", "ü"}, {"Â", "â"}, {"Î", "î"}, {"Û", "û"}};
  std::string out;
  for (size_t i = 0; i < text.size();) {
    bool done = false;
    const char byte = text[i];
    for (const auto& [capital, small] : kCapitals) {
      if (capital[0] != byte) continue;  // cheap test before the comparison
      const size_t n = std::char_traits<char>::length(capital);
      if (text.compare(i, n, capital) == 0) {
        out += small;
        i += n;
        done = true;
        break;
      }
    }
    if (done) continue;
    const char c = text[i++];
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return out;
}

// Turkish texts that differ only in case ("Merhaba" from tur-eng, "merhaba"
// from eng-tur; "Hint sümbülü", "hint sümbülü") are one headword, spelt as
// the sources spell it most often (small letters on a tie). English keeps
// its case: "Turkey" and "turkey" are two words.
// Returns each spelling that gave way, with the one kept.
std::map<std::string, std::string> MergeTurkishCaseVariants(std::vector<SourcePair>* eng_tur,
                                                            std::vector<SourcePair>* tur_eng, CompileStats* stats) {
  std::unordered_map<std::string_view, size_t> uses;  // of each spelling
  for (const auto* pairs : {eng_tur, tur_eng}) {
    for (const SourcePair& p : *pairs) ++uses[p.turkish];
  }
  // The spellings by their small letters, then by bytes.
  std::vector<std::pair<std::string, std::string_view>> forms;
  forms.reserve(uses.size());
  for (const auto& [spelling, count] : uses) forms.emplace_back(TurkishLower(std::string(spelling)), spelling);
  std::sort(forms.begin(), forms.end());
  std::map<std::string, std::string> chosen;  // spelling -> the one kept
  for (size_t begin = 0, end = 0; begin < forms.size(); begin = end) {
    const std::string& key = forms[begin].first;
    while (end < forms.size() && forms[end].first == key) ++end;
    if (end - begin < 2) continue;
    std::string_view best;
    size_t best_uses = 0;
    for (size_t i = begin; i < end; ++i) {
      const std::string_view spelling = forms[i].second;
      const size_t n = uses[spelling];
      if (i == begin || n > best_uses || (n == best_uses && spelling == key)) {
        best = spelling;
        best_uses = n;
      }
    }
    for (size_t i = begin; i < end; ++i) {
      if (forms[i].second != best) chosen.emplace(forms[i].second, best);
    }
  }
  if (chosen.empty()) return chosen;
  for (auto* pairs : {eng_tur, tur_eng}) {
    for (SourcePair& p : *pairs) {
      const auto it = chosen.find(p.turkish);
      if (it == chosen.end()) continue;
      p.turkish = it->second;
      stats->Add(Fix::kCaseVariantMerged);
    }
  }
  return chosen;
}

// Removes the eng-tur pairs whose Turkish has a fault no rule may mend
// (`faulty`), as long as their English keeps a pair without one in either
// dictionary; an English headword's only translations stay, faults and all.
template <typename Faulty>
void DropFaultyTranslations(Faulty faulty, Drop reason, const std::vector<SourcePair>& tur_eng,
                            std::vector<SourcePair>* eng_tur, CompileStats* stats) {
  std::vector<bool> has_fault(eng_tur->size(), false);
  std::unordered_set<std::string> kept_english;  // English with a pair that stays
  for (const SourcePair& p : tur_eng) kept_english.insert(p.english);
  for (size_t i = 0; i < eng_tur->size(); ++i) {
    has_fault[i] = faulty((*eng_tur)[i].turkish);
    if (!has_fault[i]) kept_english.insert((*eng_tur)[i].english);
  }
  std::vector<SourcePair> kept;
  kept.reserve(eng_tur->size());
  for (size_t i = 0; i < eng_tur->size(); ++i) {
    SourcePair& p = (*eng_tur)[i];
    if (has_fault[i] && kept_english.count(p.english) > 0) {
      stats->Add(reason, p.turkish);
      continue;
    }
    kept.push_back(std::move(p));
  }
  *eng_tur = std::move(kept);
}

// Whether text holds one of typos ("gürültülü ve neseli").
bool HoldsTypo(const std::string& text, const std::unordered_set<std::string>& typos) {
  bool found = false;
  ForEachLetterRun(text, [&](size_t at, size_t n) { found = found || typos.count(text.substr(at, n)) > 0; });
  return found;
}

// Whether a Turkish text is nothing but a usage label ("ABD" under
// "galley west", left when the rest of its sense was cut away).
bool IsLabelOnly(const std::string& text) {
  for (const char* label : {"ABD", "A.B.D", "A.B.D.", "İng", "İng.", "k. dili", "kdili"}) {
    if (text == label) return true;
  }
  return false;
}

// Whether text opens with an English word that the speller rejects, before
// a Turkish word it knows: the end of a sub-entry's head, or an inflected
// form, run into the Turkish ("moss kurdayay" under club, "geese kaz"). A
// word the Turkish of the data uses twice or more after another word is a
// loanword ("bir çeşit golf oyunu"; heads run into the Turkish put many an
// English word first), and so is one before a Turkish verb of its
// own ("amortize etmek") or a noun with a possessive ending ("dumdum
// kurşunu", "aerosol bombası"; "elves peri" stays too).
bool OpensInEnglish(const std::string& text, const WordSet& english_words,
                    const std::unordered_map<std::string, int>& uses,
                    TurkishSpeller* speller) {
  const size_t space = text.find(' ');
  const std::string first = text.substr(0, space);
  if (first == "one'" || first == "one's") return true;  // "one' hair saçını kıvırmak": never Turkish
  if (space == std::string::npos || space < 3) return false;
  for (const char c : first) {
    if (c < 'a' || c > 'z') return false;
  }
  size_t end = space + 1;
  while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '(') ++end;
  const std::string second = text.substr(space + 1, end - space - 1);
  const auto used = uses.find(first);
  if (used != uses.end() && used->second >= 2) return false;
  for (const char* verb : {"etmek", "edilmek", "olmak", "yapmak"}) {
    if (second == verb) return false;
  }
  for (const char* ending : {"ı", "i", "u", "ü"}) {
    if (EndsWith(second, ending)) return false;
  }
  return english_words.count(first) > 0 && !second.empty() && !speller->Knows(first) && speller->Knows(second);
}

}  // namespace

Status Lexicon::BuildFromFiles(const std::string& eng_tur_index, const std::string& eng_tur_dict,
                               const std::string& tur_eng_index, const std::string& tur_eng_dict) {
  std::vector<DictdEntry> eng_tur, tur_eng;
  Status s = ReadDictd(eng_tur_index, eng_tur_dict, &eng_tur);
  if (!s.ok()) return s;
  s = ReadDictd(tur_eng_index, tur_eng_dict, &tur_eng);
  if (!s.ok()) return s;
  return Build(eng_tur, tur_eng);
}

Status Lexicon::Build(const std::vector<DictdEntry>& eng_tur, const std::vector<DictdEntry>& tur_eng) {
  entries_[kEnglish].clear();
  entries_[kTurkish].clear();
  stats_ = CompileStats();
  stats_.KeepExamples(examples_);

  // What the parsers may know of the whole data.
  WordSet vocabulary, english_words;
  for (const auto* source : {&eng_tur, &tur_eng}) {
    for (const DictdEntry& e : *source) {
      const size_t eol = e.body.find('\n');
      if (eol != std::string::npos) AddWords(std::string_view(e.body).substr(eol + 1), &vocabulary);
    }
  }
  for (const DictdEntry& e : eng_tur) {
    if (EntryParser::IsDatabaseEntry(e.headword)) continue;
    for (const std::string_view w : SplitWords(e.headword)) english_words.insert(AsciiLower(w));
  }
  const ParserContext context{&vocabulary, &english_words};

  // The pairs each dictionary gives, in its order.
  std::vector<SourcePair> from_eng_tur, from_tur_eng;
  std::set<std::string> headwords[2];  // of the entries, UTF-8
  RunTogetherRepair repair;
  // Why an entry gave no translation: the first drop its parsing counted.
  std::unordered_map<std::string, std::string> lost_reason[2];
  const auto parse = [this, &lost_reason](EntryParser* parser, int side, const DictdEntry& e) {
    int64_t before[static_cast<int>(Drop::kCount)];
    for (int d = 0; d < static_cast<int>(Drop::kCount); ++d) before[d] = stats_.Count(static_cast<Drop>(d));
    ParsedEntry parsed = parser->Parse(e.headword, e.body);
    std::string reason = parsed.see_also.empty() ? "no translation in the entry" : "cross-reference to no entry";
    for (int d = 0; d < static_cast<int>(Drop::kCount) && parsed.see_also.empty(); ++d) {
      if (d != static_cast<int>(Drop::kDuplicateInEntry) && stats_.Count(static_cast<Drop>(d)) > before[d]) {
        reason = DropName(static_cast<Drop>(d));
        break;
      }
    }
    for (const std::string& h : parsed.headwords) lost_reason[side].emplace(h, reason);
    return parsed;
  };
  // Entries that only point to another ("froze: (bak.) freeze").
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> references;
  EntryParser english_parser(HeadwordLanguage::kEnglish, context, &stats_);
  for (const DictdEntry& e : eng_tur) {
    if (EntryParser::IsDatabaseEntry(e.headword)) {
      english_parser.Parse(e.headword, e.body);
      continue;
    }
    const ParsedEntry parsed = parse(&english_parser, kEnglish, e);
    for (const std::string& h : parsed.headwords) {
      headwords[kEnglish].insert(h);
      repair.AddHeadword(h);
    }
    for (const ParsedTranslation& t : parsed.translations) {
      if (!t.headword.empty()) {
        repair.AddHeadword(t.headword);
        from_eng_tur.push_back({t.headword, t.text, t.tag});
        continue;
      }
      for (const std::string& h : parsed.headwords) from_eng_tur.push_back({h, t.text, t.tag});
    }
    if (!parsed.see_also.empty()) references.emplace_back(parsed.headwords, parsed.see_also);
  }
  // Cross-references take the translations of the entry they name, one step deep.
  {
    std::unordered_map<std::string, std::vector<size_t>> by_english;
    for (size_t i = 0; i < from_eng_tur.size(); ++i) by_english[AsciiLower(from_eng_tur[i].english)].push_back(i);
    for (const auto& [names, targets] : references) {
      std::vector<size_t> found;
      for (const std::string& target : targets) {
        const auto it = by_english.find(AsciiLower(target));
        if (it != by_english.end()) found.insert(found.end(), it->second.begin(), it->second.end());
      }
      if (found.empty()) {
        for (const std::string& target : targets) stats_.Add(Drop::kCrossReference, target);
        continue;
      }
      stats_.Add(Fix::kCrossReferenceFollowed);
      for (const std::string& h : names) {
        for (const size_t i : found) from_eng_tur.push_back({h, from_eng_tur[i].turkish, from_eng_tur[i].tag, true});
      }
    }
  }
  EntryParser turkish_parser(HeadwordLanguage::kTurkish, context, &stats_);
  for (const DictdEntry& e : tur_eng) {
    if (EntryParser::IsDatabaseEntry(e.headword)) {
      turkish_parser.Parse(e.headword, e.body);
      continue;
    }
    const ParsedEntry parsed = parse(&turkish_parser, kTurkish, e);
    for (const std::string& h : parsed.headwords) {
      headwords[kTurkish].insert(h);
      for (const ParsedTranslation& t : parsed.translations) {
        from_tur_eng.push_back({repair.Repair(t.text, &stats_), h, t.tag});
      }
    }
  }

  for (const auto& [english_text, turkish_text] : supplement_) from_tur_eng.push_back({english_text, turkish_text, 0});

  for (SourcePair& p : from_eng_tur) p.turkish = MendMisreadCapitalI(p.turkish, vocabulary, &stats_);
  const std::map<std::string, std::string> merged = MergeTurkishCaseVariants(&from_eng_tur, &from_tur_eng, &stats_);

  // Scanning typos of eng-tur's Turkish.
  const std::vector<TurkishSpeller*> spellers = spellers_ ? spellers_() : std::vector<TurkishSpeller*>();
  if (!spellers.empty()) {
    std::vector<std::string*> texts;
    texts.reserve(from_eng_tur.size());
    for (SourcePair& p : from_eng_tur) texts.push_back(&p.turkish);
    const std::unordered_set<std::string> stems = ReadEnglishStems(english_dic_);
    std::string previous;  // the head of the pair before, as parsed
    for (SourcePair& p : from_eng_tur) {
      if (headwords[kEnglish].count(p.english) > 0) continue;  // a source headword stays as written
      const bool first = p.english != previous;
      previous = p.english;
      if (GiveBackTurkishEnding(&p.english, &p.turkish, first, stems, spellers.front()) && first) {
        stats_.Add(Fix::kTurkishEndingGivenBack);
      }
    }
    {
      TurkishSpeller* speller = spellers.front();
      const KnowsWord knows = [speller](const std::string& w) { return speller->Knows(w); };
      for (SourcePair& p : from_eng_tur) {
        if (headwords[kEnglish].count(p.english) == 0 && CompleteOpenHead(&p.english, &p.turkish, knows)) {
          stats_.Add(Fix::kOpenHeadCompleted);
        }
      }
      for (std::string* text : texts) {
        *text = CutEnglishRun(MendTurkishLeftovers(*text, vocabulary, knows, &stats_), english_words, knows, &stats_);
      }
      for (SourcePair& p : from_eng_tur) {
        if (StripHeadwordEnding(p.english, &p.turkish, knows)) stats_.Add(Fix::kFragmentStripped);
      }
    }
    MendDigitOne(texts, spellers.front(), &stats_);
    MendLostDiacritics(texts, spellers.front(), &english_words, &stats_);
    CorrectTypos(texts, spellers, &english_words, &stats_);
    const std::unordered_set<std::string> typos = FindScanningTypos(texts, spellers.front(), &english_words);
    std::unordered_map<std::string, int> uses;  // how often each word is in the Turkish after its first word
    for (const std::string* text : texts) {
      ForEachLetterRun(*text, [&](size_t at, size_t n) {
        if (at > 0) ++uses[text->substr(at, n)];
      });
    }
    texts.clear();  // the drops below move the texts
    DropFaultyTranslations([&typos](const std::string& text) { return HoldsTypo(text, typos); },
                           Drop::kScanningTypo, from_tur_eng, &from_eng_tur, &stats_);
    DropFaultyTranslations(IsLabelOnly, Drop::kLabelOnly, from_tur_eng, &from_eng_tur, &stats_);
    TurkishSpeller* speller = spellers.front();
    DropFaultyTranslations(
        [&](const std::string& text) { return OpensInEnglish(text, english_words, uses, speller); },
        Drop::kEnglishOpening, from_tur_eng, &from_eng_tur, &stats_);
  }

  // Two synonyms of eng-tur's Turkish that lost their comma ("bayrak sancak").
  {
    SynonymSplit synonyms;
    for (const auto* source : {&from_eng_tur, &from_tur_eng}) {
      for (const SourcePair& p : *source) {
        if (!p.english_only) synonyms.Add(p.english, p.turkish);
      }
    }
    synonyms.Finish();
    std::vector<SourcePair> split;
    split.reserve(from_eng_tur.size());
    for (SourcePair& p : from_eng_tur) {
      const std::vector<std::string> halves = synonyms.Split(p.english, p.turkish);
      if (halves.empty()) {
        split.push_back(std::move(p));
        continue;
      }
      stats_.Add(Fix::kSynonymsSplit);
      for (const std::string& half : halves) split.push_back({p.english, half, p.tag, p.english_only});
    }
    from_eng_tur = std::move(split);
  }

  // Into the code pages, and into one relation.
  Transliterator to_western(kCodePageWestern, &stats_);
  Transliterator to_turkish(kCodePageTurkish, &stats_);
  if (!to_western.status().ok()) return to_western.status();
  if (!to_turkish.status().ok()) return to_turkish.status();
  const size_t source_pairs = from_eng_tur.size() + from_tur_eng.size();
  TextTable english(&to_western, &stats_, source_pairs / 2), turkish(&to_turkish, &stats_, source_pairs / 2);
  std::vector<Pair> pairs;
  pairs.reserve(source_pairs);
  std::unordered_map<uint64_t, size_t> pair_index;  // English id << 32 | Turkish id
  pair_index.reserve(source_pairs);
  uint32_t rank[2] = {0, 0};
  for (int source = 0; source < 2; ++source) {
    for (const SourcePair& p : source == 0 ? from_eng_tur : from_tur_eng) {
      int64_t en = 0, tr = 0;
      Status s = english.Intern(p.english, &en);
      if (s.ok()) s = turkish.Intern(p.turkish, &tr);
      if (!s.ok()) return s;
      if (en < 0 || tr < 0) continue;
      const auto key = std::make_pair(static_cast<uint32_t>(en), static_cast<uint32_t>(tr));
      const auto [it, added] = pair_index.emplace(uint64_t{key.first} << 32 | key.second, pairs.size());
      if (added) pairs.push_back({key.first, key.second, p.tag, kNoRank, kNoRank, false, p.english_only});
      Pair& pair = pairs[it->second];
      pair.english_only = pair.english_only && p.english_only;
      uint32_t& r = source == 0 ? pair.eng_tur_rank : pair.tur_eng_rank;
      if (r == kNoRank) {
        r = rank[source]++;
      }
      if (!added) {
        stats_.Add(Fix::kPairRepeated);
        if (pair.tag == 0) pair.tag = p.tag;
      }
    }
  }

  // Headwords whose entries gave nothing that made it into a pair.
  const TextTable* tables[2] = {&english, &turkish};
  for (int side = 0; side < 2; ++side) {
    for (const std::string& h : headwords[side]) {
      const auto spelt = side == kTurkish ? merged.find(h) : merged.end();
      if (tables[side]->Contains(spelt == merged.end() ? h : spelt->second)) continue;
      stats_.Add(Drop::kNoTranslations, h);
      const auto it = lost_reason[side].find(h);
      stats_.AddLostHeadword(it == lost_reason[side].end() ? "no translation in the entry" : it->second, h);
    }
  }

  // Records: the own dictionary's pairs first, then the other's, each in source order.
  const std::vector<std::string>* texts[2] = {&english.texts(), &turkish.texts()};
  std::vector<std::vector<size_t>> lists[2];
  lists[kEnglish].resize(texts[kEnglish]->size());
  lists[kTurkish].resize(texts[kTurkish]->size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    lists[kEnglish][pairs[i].english].push_back(i);
    if (!pairs[i].english_only) lists[kTurkish][pairs[i].turkish].push_back(i);
  }
  for (int side = 0; side < 2; ++side) {
    for (std::vector<size_t>& list : lists[side]) {
      std::stable_sort(list.begin(), list.end(), [&pairs, side](size_t a, size_t b) {
        const Pair& x = pairs[a];
        const Pair& y = pairs[b];
        const uint32_t own_x = side == kEnglish ? x.eng_tur_rank : x.tur_eng_rank;
        const uint32_t own_y = side == kEnglish ? y.eng_tur_rank : y.tur_eng_rank;
        if (own_x != own_y) return own_x < own_y;  // kNoRank sorts last
        const uint32_t other_x = side == kEnglish ? x.tur_eng_rank : x.eng_tur_rank;
        const uint32_t other_y = side == kEnglish ? y.tur_eng_rank : y.eng_tur_rank;
        return other_x < other_y;
      });
    }
  }
  // The limits of a record; a pair cut from one side leaves the other too.
  for (int side = 0; side < 2; ++side) {
    const std::vector<std::string>& targets = *texts[1 - side];
    for (const std::vector<size_t>& list : lists[side]) {
      size_t count = 0, bytes = 0;
      for (const size_t i : list) {
        Pair& pair = pairs[i];
        if (pair.removed) continue;
        const std::string& text = targets[side == kEnglish ? pair.turkish : pair.english];
        if (count + 1 > static_cast<size_t>(kMaxTranslations) ||
            bytes + text.size() + 1 > static_cast<size_t>(TranslationResult::kTextAreaSize)) {
          pair.removed = true;
          stats_.Add(Drop::kRecordFull, text);
          continue;
        }
        ++count;
        bytes += text.size() + 1;
      }
    }
  }
  // A one-way pair needs its Turkish headword kept by a pair of its own.
  for (Pair& pair : pairs) {
    if (!pair.english_only || pair.removed) continue;
    bool kept = false;
    for (const size_t i : lists[kTurkish][pair.turkish]) kept = kept || !pairs[i].removed;
    pair.removed = !kept;
  }

  // Headwords in byte order; those left without a pair are gone.
  std::vector<uint32_t> position[2];
  for (int side = 0; side < 2; ++side) {
    std::vector<uint32_t> ids;
    for (uint32_t id = 0; id < texts[side]->size(); ++id) {
      bool live = false;
      for (const size_t i : lists[side][id]) live = live || !pairs[i].removed;
      if (live) {
        ids.push_back(id);
      } else {
        stats_.Add(Drop::kNoTranslations, (*texts[side])[id]);
      }
    }
    std::sort(ids.begin(), ids.end(),
              [&texts, side](uint32_t a, uint32_t b) { return (*texts[side])[a] < (*texts[side])[b]; });
    position[side].assign(texts[side]->size(), 0);
    for (uint32_t p = 0; p < ids.size(); ++p) position[side][ids[p]] = p;
    entries_[side].resize(ids.size());
    for (uint32_t p = 0; p < ids.size(); ++p) entries_[side][p].headword = (*texts[side])[ids[p]];
  }
  for (int side = 0; side < 2; ++side) {
    for (uint32_t id = 0; id < lists[side].size(); ++id) {
      for (const size_t i : lists[side][id]) {
        const Pair& pair = pairs[i];
        if (pair.removed) continue;
        const uint32_t target = side == kEnglish ? position[kTurkish][pair.turkish] : position[kEnglish][pair.english];
        entries_[side][position[side][id]].translations.push_back({target, pair.tag});
      }
    }
  }
  return Status::OK();
}

LexiconCounts Lexicon::counts() const {
  LexiconCounts c;
  c.english_headwords = entries_[kEnglish].size();
  c.turkish_headwords = entries_[kTurkish].size();
  for (const LexiconEntry& e : entries_[kEnglish]) c.pairs += e.translations.size();
  return c;
}

}  // namespace quillon
