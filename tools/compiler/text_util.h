// Small text helpers of the dictionary compiler's parser, on UTF-8 as the
// FreeDict data holds it: letters, case, spaces, and splitting at the
// separators that stand outside parentheses ("depth 0").
//
// Thread-safe: pure functions.

#ifndef QUILLON_TOOLS_COMPILER_TEXT_UTIL_H_
#define QUILLON_TOOLS_COMPILER_TEXT_UTIL_H_

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillon {

// A byte that belongs to a letter: an ASCII letter or any byte of a
// multi-byte character (the data has no non-ASCII punctuation that matters).
inline bool IsLetterByte(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}

// True when text starts with an upper-case letter: ASCII, or one of
// À-Þ (except ×) and the Turkish capitals Ğ İ Ş.
bool StartsWithCapital(std::string_view text);

// True when every byte is ASCII.
bool IsAscii(std::string_view text);

// ASCII letters lowered; other bytes unchanged.
std::string AsciiLower(std::string_view text);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// text with runs of spaces (and tabs and line ends) made one space, and none
// at either end.
std::string CollapseSpaces(std::string_view text);

// text split at single spaces (after CollapseSpaces); empty words skipped.
std::vector<std::string_view> SplitWords(std::string_view text);

// text split at every separator byte that stands outside parentheses. Always
// at least one part; parts may be empty.
std::vector<std::string_view> SplitTopLevel(std::string_view text, std::string_view separators);

// One word or one parenthesised group of an equivalent, at depth 0.
struct Token {
  std::string text;  // a word, or a group's content without its parentheses, spaces collapsed
  bool group = false;
};

// item as words (split at spaces and before "(") and groups. An unclosed
// group runs to the end.
std::vector<Token> Tokenise(std::string_view item);

// Calls f(offset, length) for each run of letter bytes (IsLetterByte) of text.
template <typename F>
void ForEachLetterRun(const std::string& text, F f) {
  for (size_t i = 0; i < text.size();) {
    if (!IsLetterByte(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && IsLetterByte(text[end])) ++end;
    f(i, end - i);
    i = end;
  }
}

// Replaces, in place, every run of letters of each text that is a key of
// corrections by its value. Returns how many were replaced.
size_t ReplaceWords(const std::vector<std::string*>& texts,
                    const std::unordered_map<std::string, std::string>& corrections);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_TEXT_UTIL_H_
