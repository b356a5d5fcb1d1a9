// Names of the compiler's counters, as the build prints them and
// docs/compiler.md lists them.

#include "tools/compiler/compile_stats.h"

#include <cinttypes>
#include <cstdio>

namespace quillon {

const char* DropName(Drop reason) {
  switch (reason) {
    case Drop::kDatabaseEntry: return "database entry";
    case Drop::kRunOnSentence: return "run-on sentence";
    case Drop::kSubEntry: return "sub-entry";
    case Drop::kCrossReference: return "cross-reference";
    case Drop::kAbbreviationExpansion: return "abbreviation expansion";
    case Drop::kScientificName: return "scientific name";
    case Drop::kTooManyWords: return "too many words";
    case Drop::kTooLong: return "too long";
    case Drop::kEmptyItem: return "empty item";
    case Drop::kDuplicateInEntry: return "duplicate in entry";
    case Drop::kVariantFragment: return "variant fragment";
    case Drop::kNoTranslations: return "no translations";
    case Drop::kHeadwordTooLong: return "headword too long";
    case Drop::kRecordFull: return "record full";
    case Drop::kScanningTypo: return "typo no rule mends";
    case Drop::kEnglishOpening: return "English word opens the Turkish";
    case Drop::kLabelOnly: return "label as the translation";
    case Drop::kCount: break;
  }
  return "?";
}

const char* FixName(Fix fix) {
  switch (fix) {
    case Fix::kPronunciation: return "pronunciation removed";
    case Fix::kInflectionNote: return "inflection note removed";
    case Fix::kLongGloss: return "long gloss removed";
    case Fix::kStrayParenthesis: return "stray parenthesis";
    case Fix::kLabelMoved: return "gloss moved after its word";
    case Fix::kGluedLabelJoined: return "glued label joined";
    case Fix::kGluedLabelSpaced: return "glued label spaced";
    case Fix::kMojibake: return "mojibake repaired";
    case Fix::kHomographNumber: return "homograph number removed";
    case Fix::kWordsRejoined: return "words rejoined";
    case Fix::kWordsSplitAtCapital: return "words split at capital";
    case Fix::kColonSpace: return "colon space closed up";
    case Fix::kPairRepeated: return "pair repeated";
    case Fix::kSubEntryKept: return "sub-entry made a headword";
    case Fix::kCrossReferenceFollowed: return "cross-reference followed";
    case Fix::kLongGlossKept: return "long only sense kept";
    case Fix::kLabelDropped: return "label taken out of a text";
    case Fix::kNumberRejoined: return "number rejoined";
    case Fix::kFragmentsRejoined: return "fragments rejoined";
    case Fix::kHyphenJoined: return "line-break hyphen joined";
    case Fix::kGrammarNoteRemoved: return "grammar note removed";
    case Fix::kCaseVariantMerged: return "Turkish case variant merged";
    case Fix::kVerbsSplit: return "run-together verbs split";
    case Fix::kMisreadCapitalI: return "misread capital I mended";
    case Fix::kSynonymsSplit: return "run-together synonyms split";
    case Fix::kTurkishEndingGivenBack: return "Turkish word given back from a head";
    case Fix::kDiacriticRestored: return "recurring typo corrected";
    case Fix::kTypoCorrected: return "typo corrected";
    case Fix::kTypoLeft: return "typo left (no single candidate)";
    case Fix::kSplitWordJoined: return "split word joined";
    case Fix::kFragmentStripped: return "leftover fragment stripped";
    case Fix::kSubEntrySenseMoved: return "sense moved to its sub-entry";
    case Fix::kOpenHeadCompleted: return "open head completed";
    case Fix::kEnglishRunCut: return "English phrase taken out of the Turkish";
    case Fix::kEnglishSentenceCut: return "glued English sentence cut";
    case Fix::kCount: break;
  }
  return "?";
}

std::string CompileStats::ToString(size_t lost_examples) const {
  std::string out;
  char line[160];
  out += "dropped:\n";
  for (int i = 0; i < static_cast<int>(Drop::kCount); ++i) {
    if (drops_[i] == 0) continue;
    std::snprintf(line, sizeof(line), "  %-26s %10" PRId64 "\n", DropName(static_cast<Drop>(i)), drops_[i]);
    out += line;
  }
  out += "cleaned or repaired:\n";
  for (int i = 0; i < static_cast<int>(Fix::kCount); ++i) {
    if (fixes_[i] == 0) continue;
    std::snprintf(line, sizeof(line), "  %-26s %10" PRId64 "\n", FixName(static_cast<Fix>(i)), fixes_[i]);
    out += line;
  }
  for (const auto& [page, changes] : transliterations_) {
    std::snprintf(line, sizeof(line), "transliterated into %d:\n", page);
    out += line;
    for (const auto& [cp, change] : changes) {
      std::snprintf(line, sizeof(line), "  U+%04X -> \"%s\" (%s) %10" PRId64 "\n", static_cast<unsigned>(cp),
                    change.replacement.c_str(), change.method.c_str(), change.count);
      out += line;
    }
  }
  return out + LostHeadwordsToString(lost_examples);
}

std::string CompileStats::LostHeadwordsToString(size_t examples) const {
  std::string out;
  char line[160];
  std::snprintf(line, sizeof(line), "source headwords not kept: %zu\n", LostHeadwordCount());
  out += line;
  for (const auto& [reason, words] : lost_headwords_) {
    std::snprintf(line, sizeof(line), "  %-26s %10zu", reason.c_str(), words.size());
    out += line;
    for (size_t i = 0; i < words.size() && i < examples; ++i) out += (i == 0 ? "  " : ", ") + words[i];
    if (words.size() > examples) out += ", ...";
    out += "\n";
  }
  return out;
}

}  // namespace quillon
