// Reads the headword line of a FreeDict entry: the spellings it gives. The
// rules are listed in docs/compiler.md under "Headword line".

#include "tools/compiler/headword_line.h"

#include <algorithm>

#include "tools/compiler/labels.h"
#include "tools/compiler/text_repair.h"

namespace quillon {

namespace {

// The spellings of an English headword line whose pronunciation is gone.
std::vector<std::string> ParseEnglishHeadword(std::string_view line, CompileStats* stats) {
  std::string text = RepairHeadwordMojibake(line, stats);
  text = RepairGluedLabels(text, nullptr, /*in_headword=*/true, stats);
  text = BalanceParentheses(text, stats);

  // Depth-0 double spaces separate spellings as commas do.
  std::string marked;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && depth > 0) --depth;
    if (depth == 0 && text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
      while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
      marked += ',';
      continue;
    }
    marked += text[i];
  }
  std::vector<std::string_view> parts = SplitTopLevel(marked, ",;");
  // "aden, gulf of": an inverted name, one headword.
  const std::string whole = CollapseSpaces(text);
  if (parts.size() > 1 && EndsWith(CollapseSpaces(parts.back()), " of")) parts = {whole};

  std::vector<std::string> headwords;
  for (size_t k = 0; k < parts.size(); ++k) {
    bool british = false;
    std::vector<std::string> words;
    for (const Token& token : Tokenise(parts[k])) {
      if (!token.group) {
        const std::string lower = AsciiLower(token.text);
        if (words.empty() && (lower == "ing" || lower == "ing.")) {
          british = true;
        } else if (token.text == "!" && !words.empty()) {
          words.back() += "!";
        } else {
          words.push_back(token.text);
        }
        continue;
      }
      const bool digits = !token.text.empty() && token.text.find_first_not_of("0123456789") == std::string::npos;
      const Label* label = FindLabel(token.text);
      if (digits) {
        stats->Add(Fix::kHomographNumber);  // "ear(1)"
      } else if (label != nullptr && (label->kind == LabelKind::kWordClass || IsBritishLabel(*label) || words.empty())) {
        // A marker ("(İng.) gaol", "(çoğ.) beaux-esprits") or a usage label before the word ("(eski) whiles").
        british = british || IsBritishLabel(*label);
      } else if (label != nullptr && !IsWordLikeLabel(*label)) {
        stats->Add(Fix::kLabelDropped);  // "elevator (A.B.D.)": the label is no part of the word
      } else if (EndsWith(token.text, ".") && token.text.find(' ') == std::string::npos) {
        // "atty (gen.)", "con (man.)": a word the converter took for a label.
        words.push_back(token.text.substr(0, token.text.size() - 1));
        stats->Add(Fix::kGluedLabelJoined);
      } else {
        words.push_back("(" + token.text + ")");
      }
    }
    // "tnt, (trinitrotoluene)": a spelling given only in parentheses.
    if (words.size() == 1 && words[0].size() > 2 && words[0].front() == '(') {
      words[0] = words[0].substr(1, words[0].size() - 2);
    }
    std::string word;
    for (const std::string& w : words) word += (word.empty() ? "" : " ") + w;
    const size_t first = word.find_first_not_of(" '");
    const size_t last = word.find_last_not_of(" '");
    word = first == std::string::npos ? std::string() : word.substr(first, last - first + 1);
    if (word.empty()) continue;  // a part that held only a label
    CloseUpColons(&word, stats);
    if (!headwords.empty() &&
        (word[0] == '-' || (british && word.size() + 2 < headwords[0].size()))) {
      stats->Add(Drop::kVariantFragment, word);  // "catalog, -logue", "realize, (İng.) ise"
      continue;
    }
    if (std::find(headwords.begin(), headwords.end(), word) == headwords.end()) headwords.push_back(word);
  }
  return headwords;
}

}  // namespace

std::vector<std::string> ParseHeadwordLine(std::string_view line, HeadwordLanguage language, CompileStats* stats) {
  if (line.size() >= 3 && line.back() == '/') {
    const size_t slash = line.rfind(" /", line.size() - 2);
    if (slash != std::string_view::npos) {
      line = line.substr(0, slash);
      stats->Add(Fix::kPronunciation);
    }
  }
  if (language == HeadwordLanguage::kEnglish) return ParseEnglishHeadword(line, stats);
  std::vector<std::string> headwords;
  std::string word = CollapseSpaces(line);
  CloseUpColons(&word, stats);
  if (!word.empty()) headwords.push_back(std::move(word));
  return headwords;
}

}  // namespace quillon
