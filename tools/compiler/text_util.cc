// Text helpers of the compiler's parser; see text_util.h.

#include "tools/compiler/text_util.h"

namespace quillon {

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool space = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      space = !out.empty();
      continue;
    }
    if (space) out.push_back(' ');
    space = false;
    out.push_back(c);
  }
  return out;
}

bool StartsWithCapital(std::string_view text) {
  if (text.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(text[0]);
  if (c >= 'A' && c <= 'Z') return true;
  if (text.size() < 2) return false;
  const unsigned char t = static_cast<unsigned char>(text[1]);
  if (c == 0xC3) return t >= 0x80 && t <= 0x9E && t != 0x97;                  // À-Þ except ×
  if (c == 0xC4) return t == 0x9E || t == 0xB0;                              // Ğ İ
  if (c == 0xC5) return t == 0x9E;                                           // Ş
  return false;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

std::vector<Token> Tokenise(std::string_view item) {
  std::vector<Token> tokens;
  size_t at = 0;
  while (at < item.size()) {
    const char c = item[at];
    if (c == ' ') {
      ++at;
    } else if (c == '(') {
      int depth = 0;
      size_t end = at;
      for (; end < item.size(); ++end) {
        if (item[end] == '(') ++depth;
        if (item[end] == ')' && --depth == 0) break;
      }
      tokens.push_back({CollapseSpaces(item.substr(at + 1, end - at - 1)), true});
      at = end + 1;
    } else {
      size_t end = at;
      while (end < item.size() && item[end] != ' ' && item[end] != '(') ++end;
      tokens.push_back({std::string(item.substr(at, end - at)), false});
      at = end;
    }
  }
  return tokens;
}

std::vector<std::string_view> SplitTopLevel(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && depth > 0) --depth;
    if (depth == 0 && separators.find(text[i]) != std::string_view::npos) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

size_t ReplaceWords(const std::vector<std::string*>& texts,
                    const std::unordered_map<std::string, std::string>& corrections) {
  size_t replaced = 0;
  if (corrections.empty()) return replaced;
  for (std::string* text : texts) {
    std::string out;
    size_t copied = 0;
    ForEachLetterRun(*text, [&](size_t at, size_t n) {
      const auto it = corrections.find(text->substr(at, n));
      if (it == corrections.end()) return;
      out.append(*text, copied, at - copied);
      out += it->second;
      copied = at + n;
      ++replaced;
    });
    if (copied == 0) continue;
    out.append(*text, copied, std::string::npos);
    *text = std::move(out);
  }
  return replaced;
}

}  // namespace quillon
