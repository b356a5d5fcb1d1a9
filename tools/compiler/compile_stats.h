// CompileStats counts what the dictionary compiler left out, repaired or
// transliterated on its way from the dictd sources to the lexicon, by reason.
// The entry parser, the transliterators and the lexicon builder each add to
// one object; the build prints it, and docs/compiler.md explains every reason.
//
// Not thread-safe: one build owns one object.

#ifndef QUILLON_TOOLS_COMPILER_COMPILE_STATS_H_
#define QUILLON_TOOLS_COMPILER_COMPILE_STATS_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// Something left out of the lexicon.
enum class Drop {
  kDatabaseEntry,          // an entry of the 00-database-* family (the dictionary's own notes)
  kRunOnSentence,          // a sentence after a sense's first: sub-entries and examples
  kSubEntry,               // the rest of a sense from a derived form of the headword on
  kCrossReference,         // "(bak.) word": a pointer to another headword, not a translation
  kAbbreviationExpansion,  // the English spelled-out form of an abbreviation headword
  kScientificName,         // a Latin plant or animal name after a (bot.) or (zool.) label
  kTooManyWords,           // a translation of more words than a translation has
  kTooLong,                // a translation longer in bytes than a translation is
  kEmptyItem,              // nothing left of an equivalent after cleaning
  kDuplicateInEntry,       // the same translation twice in one entry
  kVariantFragment,        // a headword spelling given as a fragment, e.g. "-logue"
  kNoTranslations,         // a headword whose entries gave no translation at all
  kHeadwordTooLong,        // a text longer than a headword index can hold
  kRecordFull,             // a translation beyond what one record or its text area holds
  kScanningTypo,           // a translation with a typo no rule may mend, whose headword keeps another
  kEnglishOpening,         // a translation opening with an English word, whose headword keeps another
  kLabelOnly,              // a usage label standing as the translation ("ABD"), whose headword keeps another
  kCount
};

// Something kept, but cleaned or repaired on the way.
enum class Fix {
  kPronunciation,       // "/.../" removed from a headword line
  kInflectionNote,      // "(-ped, -ping)", "(went, gone)" removed
  kLongGloss,           // a parenthesised explanation of more than a few words removed
  kStrayParenthesis,    // an unmatched ")" removed or an unclosed "(" closed
  kLabelMoved,          // a label or gloss before its word moved after it
  kGluedLabelJoined,    // "(kıs.)a" back to "kısa": a word the source took for a label
  kGluedLabelSpaced,    // "(zool.)Acanthophis": a label that lost its space
  kMojibake,            // a Turkish letter read in the wrong code page ("ý" for "ı")
  kHomographNumber,     // "ear(1)": the number of a homograph removed
  kWordsRejoined,       // "humanbeing" back to "human being" from the English headwords
  kWordsSplitAtCapital, // "AsiaMinor" to "Asia Minor"
  kColonSpace,          // ": " closed up to ":": readers show only what follows a ": "
  kPairRepeated,        // a translation pair given again (a homograph or the other dictionary)
  kSubEntryKept,        // a derived word or phrase inside a sense ("abatement  azaltma") made its own headword
  kCrossReferenceFollowed,  // "froze: (bak.) freeze" given freeze's translations
  kLongGlossKept,       // a long definition kept because it is the entry's only sense
  kLabelDropped,        // a usage label taken out of a text, so that the word is found as typed
  kNumberRejoined,      // a decimal comma or an ordinal put back together ("1609, 35", "2. el")
  kFragmentsRejoined,   // equivalents split at a comma inside one definition ("dil, tarih, veya ...")
  kHyphenJoined,        // a line-break hyphen closed up ("oran- tı")
  kGrammarNoteRemoved,  // "-es [PL]", "(shone, (eski) shined)": grammar, not a translation
  kCaseVariantMerged,   // a Turkish text spelt as its case variant that the sources use more ("Merhaba")
  kVerbsSplit,          // two Turkish verbs run together ("kör etmek körleştirmek") made two
  kMisreadCapitalI,     // a small l the scan read as a capital I ("öIçü", "Iokanta")
  kTurkishEndingGivenBack,  // a sub-entry head's last word that is Turkish, back to the Turkish ("her nasılsa")
  kSynonymsSplit,       // two Turkish synonyms without their comma ("bayrak sancak") made two
  kDiacriticRestored,   // a recurring word that lost a diacritic ("buyük", "gecirmek"), mended
  kTypoCorrected,       // a scanning typo with exactly one correct word one letter away
  kTypoLeft,            // a word the spelling dictionary rejects, left as it is (no single candidate)
  kSplitWordJoined,     // a word split by a stray space or hyphen closed up ("et mek", "çekme - me")
  kFragmentStripped,    // a lone letter or suffix left from a neighbouring line ("b kuyruksuz", "-li böcek")
  kSubEntrySenseMoved,  // a numbered sense after a sub-entry given to the sub-entry ("four" 9. -> fourinhand)
  kOpenHeadCompleted,   // a head ending in "and" given its last words back ("between you and me")
  kEnglishRunCut,       // an English phrase inside Turkish taken off ("good will iyi niyet")
  kEnglishSentenceCut,  // an English sentence glued after a period ("etmek.He is meddling")
  kCount
};

const char* DropName(Drop reason);
const char* FixName(Fix fix);

// One character that a code page lacks, and what it became.
struct Transliteration {
  std::string replacement;  // UTF-8
  std::string method;       // "table", "iconv" or "last resort"
  int64_t count = 0;
};

class CompileStats {
 public:
  void Add(Drop reason, int64_t n = 1) { drops_[static_cast<int>(reason)] += n; }
  // Counts one drop and keeps what was dropped while fewer than the limit
  // given to KeepExamples have been kept for the reason.
  void Add(Drop reason, std::string_view what) {
    const int i = static_cast<int>(reason);
    ++drops_[i];
    if (examples_[i].size() < examples_per_reason_) examples_[i].emplace_back(what);
  }
  void KeepExamples(size_t per_reason) { examples_per_reason_ = per_reason; }
  const std::vector<std::string>& Examples(Drop reason) const { return examples_[static_cast<int>(reason)]; }
  void Add(Fix fix, int64_t n = 1) { fixes_[static_cast<int>(fix)] += n; }
  int64_t Count(Drop reason) const { return drops_[static_cast<int>(reason)]; }
  int64_t Count(Fix fix) const { return fixes_[static_cast<int>(fix)]; }

  // Transliterations by code page (1252, 1254) and code point.
  std::map<int, std::map<uint32_t, Transliteration>>& transliterations() { return transliterations_; }
  const std::map<int, std::map<uint32_t, Transliteration>>& transliterations() const {
    return transliterations_;
  }

  // A headword of the sources that is no headword of the lexicon, and why.
  void AddLostHeadword(const std::string& reason, std::string_view headword) {
    lost_headwords_[reason].emplace_back(headword);
  }
  const std::map<std::string, std::vector<std::string>>& lost_headwords() const { return lost_headwords_; }
  size_t LostHeadwordCount() const {
    size_t n = 0;
    for (const auto& [reason, words] : lost_headwords_) n += words.size();
    return n;
  }

  // "source headwords not kept: N" and a line per reason with up to
  // `examples` of them.
  std::string LostHeadwordsToString(size_t examples = 8) const;

  // A few lines per group, every non-zero counter by name, in a fixed order,
  // then the lost source headwords by reason, each with up to
  // lost_examples of them.
  std::string ToString(size_t lost_examples = 8) const;

 private:
  int64_t drops_[static_cast<int>(Drop::kCount)] = {};
  std::vector<std::string> examples_[static_cast<int>(Drop::kCount)];
  size_t examples_per_reason_ = 0;
  int64_t fixes_[static_cast<int>(Fix::kCount)] = {};
  std::map<int, std::map<uint32_t, Transliteration>> transliterations_;
  std::map<std::string, std::vector<std::string>> lost_headwords_;
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_COMPILE_STATS_H_
