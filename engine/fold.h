// Folding: the form in which a typed text and a headword are compared when
// the typed text was not found as it is. Case goes and so do the marks on
// letters (ş -> s, ç -> c, ğ -> g, ö -> o, ü -> u, â -> a, é -> e), and the
// four Turkish I's (I, ı, İ, i) all fold to "i", so "SISMAN", "Şişman" and
// "sisman" meet in "sisman" and "ISIK" meets both "ışık" and "işik". A
// homograph number after "#" is dropped. Other characters (digits, blanks,
// punctuation) stay as they are.
//
// Lower-casing follows the rules of the text's language: Turkish I lowers to
// ı and İ to i; English I lowers to i. MarkDifferences uses it to rank
// headwords that fold alike by how far each is from what was typed.
//
// The lookup's fallbacks (assist/) fold typed texts; quillon-build folds every
// headword into the fold files (writer/fold_writer.h), so a change here
// changes what those files hold: rebuild the database after one.
//
// Thread-safe: pure functions.

#ifndef QUILLON_ENGINE_FOLD_H_
#define QUILLON_ENGINE_FOLD_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The code points of a UTF-8 text; an ill-formed byte becomes U+FFFD.
std::vector<uint32_t> CodePointsOfUtf8(std::string_view utf8);
// The code points of bytes in language's code page.
std::vector<uint32_t> CodePointsOfStored(std::string_view stored, int language);

// The folded form, as lower-case ASCII where a letter has one (other
// characters as UTF-8).
std::string FoldCodePoints(const std::vector<uint32_t>& text);
std::string FoldUtf8(std::string_view utf8);
std::string FoldStored(std::string_view stored, int language);

// cp lower-cased by the rules of language (1 English, 11 Turkish).
uint32_t LowerCodePoint(uint32_t cp, int language);

// Whether cp is a letter that only Turkish writes (ş ğ ı İ in either case).
bool IsTurkishOnlyLetter(uint32_t cp);

// How `typed` must change to become `headword`, compared lower-cased by the
// rules of language, as "s → ş, I → i": each distinct pair of differing
// letters once, in order of appearance, the typed letter as typed. *count gets how many letters differ
// (a large number when the two differ in length).
// REQUIRES: count != nullptr.
std::string MarkDifferences(const std::vector<uint32_t>& typed, const std::vector<uint32_t>& headword,
                            int language, int* count);

}  // namespace quillon

#endif  // QUILLON_ENGINE_FOLD_H_
