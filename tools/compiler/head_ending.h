// Gives back to the Turkish the word that a sub-entry's head took from it.
// eng-tur runs a phrase and its translation together ("at any rate her
// nasılsa", "postage stamp posta pulu"), and the parser ends the head after
// the last word it can take for English; a Turkish word that is also a word
// of an English headword ("her", "eski", "belli") or starts like the stem
// ("posta", "organik") ends up in the head. Such a last word moves back to
// the front of the Turkish when
//
// - the head keeps two words or more;
// - the Turkish speller knows the word, and it is no word of the English
//   word list (Hunspell's en_US dictionary, read as a list of stems, which
//   lacks a few pronouns and verbs: "his", "has"), or it is "her", the Turkish "every", which opens Turkish texts of the data far
//   more often than the English pronoun ends a phrase.
//
// Counted as "Turkish word given back from a head". Without either
// dictionary nothing moves.

#ifndef QUILLON_TOOLS_COMPILER_HEAD_ENDING_H_
#define QUILLON_TOOLS_COMPILER_HEAD_ENDING_H_

#include <string>
#include <unordered_set>

namespace quillon {

class TurkishSpeller;

constexpr const char kDefaultEnglishDic[] = "/usr/share/hunspell/en_US.dic";

// The stems of a Hunspell .dic file in lower case (the text before "/" of
// every line after the count); empty when the file cannot be read.
std::unordered_set<std::string> ReadEnglishStems(const std::string& dic);

// Moves the last word of *english to the front of *turkish when the rule
// above holds; true when it moved. The word belongs to the first
// translation of the head only ("for keeps her zaman için, temelli olarak"):
// for the others, also_turkish is false and the word only leaves the head.
// REQUIRES: english, turkish and speller are not null.
bool GiveBackTurkishEnding(std::string* english, std::string* turkish, bool also_turkish,
                           const std::unordered_set<std::string>& stems, TurkishSpeller* speller);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_HEAD_ENDING_H_
