// The Turkish noun suffixes a learner meets first, as a rule table: plural
// -lAr, the possessives -(I)m -(I)n -(s)I -(I)mIz -(I)nIz (-lArI as -lAr -I), and the
// cases -(y)I -(y)A -DA -DAn -(n)In -(y)lA (with n after a third-person
// possessive), where A is a/e and I is ı/i/u/ü by vowel harmony, D is d/t
// after a voiced/voiceless sound, and a bracketed letter is a buffer that
// stands only between two vowels (y, s, n) or two consonants (I). A noun
// form is a stem, then at most one of each: plural, possessive, case.
//
// It splits what a stemmer stripped into those suffixes ("lerimizden" after
// "ev" -> -ler -imiz -den), and proposes splits of a whole word for a
// dictionary to confirm ("kitabımızdan" -> kitab + -ımız + -dan, whose stem
// may be kitap). Standard library only; no data.
//
// Thread-safe: plain functions.

#ifndef QUILLON_ASSIST_TURKISH_SUFFIXES_H_
#define QUILLON_ASSIST_TURKISH_SUFFIXES_H_

#include <string>
#include <vector>

namespace quillon {

// The suffixes that make up `tail` after `base` (both UTF-8, any case; a
// leading apostrophe of a proper noun's tail is skipped), as shown: "-ler",
// "-imiz", "-den", in small letters. Empty when the table cannot split all
// of tail, or tail is empty. With `lenient`, the first suffix may take the
// other front/back vowel than base's last vowel asks for, as loanwords do
// (saat -> saati, gol -> golü).
std::vector<std::string> SplitTurkishNounSuffixes(const std::string& base, const std::string& tail,
                                                  bool lenient);

// One way to read a word as a base and suffixes of the table.
struct TurkishNounSplit {
  std::string base;                   // as typed, small letters: "kitab"
  std::vector<std::string> suffixes;  // "-ımız", "-dan"
};

// Every split of word (UTF-8, any case) into a base of two letters or more
// and a nonempty tail that the table splits whole, shortest base first.
std::vector<TurkishNounSplit> TurkishNounSplits(const std::string& word);

// The dictionary forms a base as typed before a suffix may stand for, most
// likely first, itself included: a softened last consonant restored (kitab
// -> kitap, çocuğ -> çocuk, reng -> renk, ağac -> ağaç, kanad -> kanat), a
// doubled one made single (hakk -> hak), a dropped vowel put back (ağz ->
// ağız, burn -> burun). Small letters, UTF-8.
std::vector<std::string> TurkishBaseForms(const std::string& base);

}  // namespace quillon

#endif  // QUILLON_ASSIST_TURKISH_SUFFIXES_H_
