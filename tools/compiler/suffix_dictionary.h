// SuffixDictionary reads a Hunspell dictionary (.aff and .dic) whose affix
// file does nothing but append suffixes, and answers as libhunspell's
// spell() does for it, without libhunspell. Debian's hunspell-tr is such a
// dictionary: 371,000 stems, 6,465 suffix classes of one suffix each, no
// prefixes, no compounds, nothing stripped, no conditions. This loads it in
// half the CPU time libhunspell takes and answers a word in less than half
// (bench/suffix_dictionary_bench.cc); the typo mending of the compiler
// (turkish_speller.h) asks 800,000 words.
//
// What it reads:
//   aff:  SET UTF-8, LANG, TRY, FLAG num, and SFX classes whose rules are
//         "SFX flag 0 suffix ." (nothing stripped, any stem, no flags on the
//         suffix), cross product N. Comments and blank lines.
//   dic:  a count, then "word" or "word/flag,flag,...": Turkish and English
//         letters, the circumflexed vowels and the apostrophe.
// Anything else, in either file, and Open gives null: libhunspell then reads
// the dictionary (turkish_speller.cc).
//
// What it accepts, as Hunspell 1.7 does:
//   - a word of the dictionary, or a stem of it followed by a suffix of one
//     of the stem's classes (the stem at least one byte);
//   - case: a word without a capital at its start is looked up as it is; one
//     with a capital first only (Sıra) as it is, then in small letters; one
//     in capitals only also with a capital first. Dictionary words in mixed
//     case or in capitals with suffixes stand, for words in capitals, also
//     with a capital first (Hunspell's hidden forms). With LANG tr the
//     capital of i is İ and the small letter of I is ı.
//   - numbers (digits with single . , or - between them).
// Words in capitals that start with İ or hold an apostrophe are left to
// libhunspell (Accepts gives null). The compiler asks none: it asks about words of
// letters, small but for a scanned capital inside.
//
// Thread-safe once opened: every method is const.

#ifndef QUILLON_TOOLS_COMPILER_SUFFIX_DICTIONARY_H_
#define QUILLON_TOOLS_COMPILER_SUFFIX_DICTIONARY_H_

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillon {

class SuffixDictionary {
 public:
  // Null when a file cannot be read or holds anything beyond the above.
  static std::unique_ptr<SuffixDictionary> Open(const std::string& aff, const std::string& dic);

  // True when Hunspell accepts word (UTF-8). Null for a word in capitals
  // that starts with İ or holds an apostrophe: Hunspell 1.7 changes the case
  // of those by byte offsets that İ (two bytes, i one) moves, and reads an
  // apostrophe as an elision (SANT'ELIA). That is not repeated here;
  // libhunspell answers for them.
  std::optional<bool> Accepts(std::string_view word) const;

 private:
  struct Stem {
    std::string_view word;   // into dic_text_ or hidden_text_
    std::string_view flags;  // into dic_text_: "12,345" or empty
    uint32_t next;           // the next stem of the same spelling (Hunspell's homonym), or kNone
    bool hidden;             // a dictionary word with a capital first only, for words in capitals
  };
  static constexpr uint32_t kNone = UINT32_MAX;

  SuffixDictionary() = default;
  bool ReadAffixes();
  bool ReadStems();
  void AddStem(std::string_view word, std::string_view flags, bool hidden);
  uint32_t Find(std::string_view word) const;
  // False when no stem has this hash: most words asked about are no stems,
  // and the filter is an eighth of the table's size.
  bool MayHold(uint64_t hash) const;
  // Hunspell's checkword(): the word itself or a stem and a suffix.
  // initial_capital: hidden stems do not count.
  bool Check(std::string_view word, bool initial_capital) const;
  bool HasFlag(const Stem& stem, const std::vector<uint16_t>& flags) const;

  std::string dic_text_;
  std::string aff_text_;
  std::deque<std::string> hidden_text_;  // the spellings of hidden stems
  std::vector<Stem> stems_;
  std::vector<uint32_t> slots_;  // open addressing: first stem of a spelling + 1, 0 for empty
  static constexpr uint64_t kFilterBits = uint64_t{1} << 23;
  std::vector<uint64_t> filter_ = std::vector<uint64_t>(kFilterBits / 64);  // two bits a stem
  std::unordered_map<std::string_view, std::vector<uint16_t>> suffixes_;  // suffix -> classes; into aff_text_
  std::vector<bool> suffix_starts_ = std::vector<bool>(1 << 16);  // by SuffixStart
  size_t longest_suffix_ = 0;
  bool turkish_ = false;  // LANG tr: dotted and dotless i
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_SUFFIX_DICTIONARY_H_
