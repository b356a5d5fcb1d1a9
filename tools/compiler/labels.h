// The usage labels of the FreeDict English-Turkish data, e.g. "(bot.)",
// "(k. dili)", "(çoğ.)": what each one means to the compiler and how it is
// spelt in the lexicon.
//
// The source spells one label many ways ("(k. dili)", "(k.dili.)",
// "(k.dili)"; "(A.B.D.)", "(A.B.D)", "(ABD)"). A label is looked up by a
// folded key: lower case, dots and spaces removed, Turkish letters and their
// wrong-code-page twins (ý, þ, ð) folded to ASCII. Every spelling of a label
// comes out as one canonical text.
//
// Thread-safe: a constant table.

#ifndef QUILLON_TOOLS_COMPILER_LABELS_H_
#define QUILLON_TOOLS_COMPILER_LABELS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

enum class LabelKind {
  kDomain,          // subject, register, region or origin: kept after the word, e.g. "(bot.)"
  kWordClass,       // part of speech, gender or number: becomes the tag, e.g. "(çoğ.)"
  kCrossReference,  // "(bak.)": what follows is another headword
};

struct Label {
  const char* key;        // folded spelling
  const char* canonical;  // as the lexicon writes it, parentheses included
  LabelKind kind;
  uint8_t part_of_speech;  // for kWordClass, 0 when it gives none
  uint8_t gender_number;   // for kWordClass, 0 when it gives none
};

// The parts of speech and genders/numbers of a WordClassTag that the
// compiler sets.
constexpr uint8_t kPosNoun = 1;
constexpr uint8_t kPosAdverb = 2;
constexpr uint8_t kPosPreposition = 3;
constexpr uint8_t kPosVerb = 4;
constexpr uint8_t kPosAdjective = 5;
constexpr uint8_t kPosPrefix = 6;
constexpr uint8_t kPosAbbreviation = 7;
constexpr uint8_t kPosConjunction = 8;
constexpr uint8_t kPosInterjection = 9;
constexpr uint8_t kPosPronoun = 10;
constexpr uint8_t kPosSuffix = 12;
constexpr uint8_t kGenderMasculine = 1;
constexpr uint8_t kGenderFeminine = 2;
constexpr uint8_t kNumberPlural = 4;

// The folded key of a label's text (without its parentheses).
std::string FoldLabelKey(std::string_view text);

// The label that text (without parentheses) spells, or nullptr. "(bak.)"
// and "(bağ.)" must keep a dot: "(bak)" and "(bag)" are words.
const Label* FindLabel(std::string_view text);

// The same for a group that follows a word. There a spelling without a dot
// whose key is a word of either language ("do (it)", "birini (kim)") is a
// gloss and stays as it is; before the first word the data writes these
// labels without a dot hundreds of times ("(kim) baryum").
const Label* FindLabelAfterWord(std::string_view text);

// True for the labels after which a capitalised Latin name is a scientific
// name rather than a translation: (bot.), (zool.), (biyol.) and the like.
bool IsNaturalHistoryLabel(const Label& label);

// True for a label whose key is also a word ("(gen.)", "(man.)", "(kim.)"):
// after a word it may be a word the converter wrapped ("atty (gen.)").
bool IsWordLikeLabel(const Label& label);

// True for "(İng.)": the British spelling of a headword follows.
bool IsBritishLabel(const Label& label);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_LABELS_H_
