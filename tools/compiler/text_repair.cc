// Repairs of conversion damage in the FreeDict data; see text_repair.h.

#include "tools/compiler/text_repair.h"

#include <algorithm>
#include <vector>

#include "tools/compiler/labels.h"

namespace quillon {

namespace {

bool IsGroupChar(char c) { return IsLetterByte(c) || c == '.'; }

// The letters of text starting at `from`, up to the first non-letter.
std::string_view LettersFrom(std::string_view text, size_t from) {
  size_t end = from;
  while (end < text.size() && IsLetterByte(text[end])) ++end;
  return text.substr(from, end - from);
}

bool IsPunctuation(char c) {
  switch (c) {
    case '.': case ',': case ';': case ':': case '!': case '?': case '"': case '\'':
      return true;
    default:
      return false;
  }
}

}  // namespace

void AddWords(std::string_view text, WordSet* words) {
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t')) ++at;
    size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\t') ++end;
    std::string_view chunk = text.substr(at, end - at);
    at = end;
    if (chunk.find_first_of("()") != std::string_view::npos) continue;
    while (!chunk.empty() && IsPunctuation(chunk.front())) chunk.remove_prefix(1);
    while (!chunk.empty() && IsPunctuation(chunk.back())) chunk.remove_suffix(1);
    if (chunk.empty()) continue;
    bool letters = true;
    for (const char c : chunk) letters = letters && IsLetterByte(c);
    if (letters) words->emplace(chunk);
  }
}

std::string RepairGluedLabels(std::string_view text, const WordSet* vocabulary, bool in_headword,
                              CompileStats* stats) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('(', at);
    if (open == std::string_view::npos) break;
    size_t close = open + 1;
    while (close < text.size() && IsGroupChar(text[close])) ++close;
    const bool is_group = close < text.size() && text[close] == ')' && close > open + 2 && text[close - 1] == '.';
    if (!is_group) {
      out.append(text.substr(at, open + 1 - at));
      at = open + 1;
      continue;
    }
    const std::string_view inner = text.substr(open + 1, close - open - 1);  // "kıs."
    const std::string_view word = inner.substr(0, inner.size() - 1);         // "kıs"
    const char before = open > 0 ? text[open - 1] : ' ';
    const bool glued_left = IsLetterByte(before) || before == '-' || before == '\'';
    // "(A.B.D.)'nin": a suffix after an apostrophe glues as letters do.
    const bool apostrophe = close + 2 < text.size() && text[close + 1] == '\'' && IsLetterByte(text[close + 2]);
    const std::string_view tail = apostrophe ? text.substr(close + 1, 1) : LettersFrom(text, close + 1);
    out.append(text.substr(at, open - at));
    at = close + 1;
    if (!glued_left && tail.empty()) {
      out.append(text.substr(open, close + 1 - open));  // an ordinary group
      continue;
    }
    bool join;
    if (glued_left || apostrophe) {
      join = true;
    } else if (in_headword) {
      const Label* label = FindLabel(inner);
      join = label == nullptr || (label->kind != LabelKind::kWordClass && !IsBritishLabel(*label));
    } else if (StartsWithCapital(tail)) {
      join = false;
    } else if (vocabulary == nullptr) {
      join = true;
    } else {
      const std::string joined = std::string(word) + std::string(tail);
      join = vocabulary->count(joined) > 0 || vocabulary->count(std::string(tail)) == 0;
    }
    if (join) {
      out.append(word);
      stats->Add(Fix::kGluedLabelJoined);
    } else {
      out.append(text.substr(open, close + 1 - open));
      out.push_back(' ');
      stats->Add(Fix::kGluedLabelSpaced);
    }
  }
  out.append(text.substr(at));
  return out;
}

std::string RepairHeadwordMojibake(std::string_view text, CompileStats* stats) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xC3 && i + 1 < text.size()) {
      char fixed = 0;
      switch (static_cast<unsigned char>(text[i + 1])) {
        case 0xBD: fixed = 'i'; break;  // ý
        case 0x9D: fixed = 'I'; break;  // Ý
        case 0xBE: fixed = 's'; break;  // þ
        case 0x9E: fixed = 'S'; break;  // Þ
        case 0xB0: fixed = 'g'; break;  // ð
        case 0x90: fixed = 'G'; break;  // Ð
        default: break;
      }
      if (fixed != 0) {
        out.push_back(fixed);
        ++i;
        stats->Add(Fix::kMojibake);
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string BalanceParentheses(std::string_view text, CompileStats* stats) {
  // Square brackets first: the data never uses them in pairs that matter, so
  // an unmatched one of either kind is removed.
  std::string squared;
  squared.reserve(text.size());
  std::vector<size_t> open_squares;
  std::vector<bool> keep(text.size(), true);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') open_squares.push_back(i);
    if (text[i] != ']') continue;
    if (open_squares.empty()) {
      keep[i] = false;
    } else {
      open_squares.pop_back();
    }
  }
  for (const size_t i : open_squares) keep[i] = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (keep[i]) {
      squared.push_back(text[i]);
    } else {
      stats->Add(Fix::kStrayParenthesis);
    }
  }

  std::string out;
  out.reserve(squared.size() + 2);
  int depth = 0;
  for (const char c : squared) {
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth == 0) {
        stats->Add(Fix::kStrayParenthesis);
        continue;
      }
      --depth;
    }
    out.push_back(c);
  }
  if (depth > 0) {
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    for (; depth > 0; --depth) {
      out.push_back(')');
      stats->Add(Fix::kStrayParenthesis);
    }
  }
  return out;
}

namespace {

// The length of the small letter (ASCII or Turkish) that starts at text[at],
// 0 when there is none.
size_t SmallLetterAt(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  if (text[at] >= 'a' && text[at] <= 'z') return 1;
  for (const std::string_view small : {"ç", "ğ", "ı", "ö", "ş", "ü", "â", "î", "û"}) {
    if (text.substr(at, small.size()) == small) return small.size();
  }
  return 0;
}

// True when a small letter ends just before text[at].
bool SmallLetterBefore(std::string_view text, size_t at) {
  for (size_t n = 1; n <= 2 && n <= at; ++n) {
    if (SmallLetterAt(text, at - n) == n) return true;
  }
  return false;
}

}  // namespace

std::string MendMisreadCapitalI(std::string_view text, const WordSet& vocabulary, CompileStats* stats) {
  std::string out(text);
  size_t at = 0;
  while (at < out.size()) {
    if (!IsLetterByte(out[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < out.size() && IsLetterByte(out[end])) ++end;
    std::string word = out.substr(at, end - at);
    const bool ascii_name = IsAscii(word) && word[0] >= 'A' && word[0] <= 'Z';
    // Inner capitals: l, unless only the word with ı is known ("çIkan").
    std::string with_l, with_dotless;
    for (size_t i = 0; i < word.size(); ++i) {
      const bool inner = word[i] == 'I' && !ascii_name && SmallLetterBefore(with_l, with_l.size());  // "gaIIapple"
      with_l += inner ? std::string("l") : word.substr(i, 1);
      with_dotless += inner ? std::string("ı") : word.substr(i, 1);
    }
    if (with_l != word) word = vocabulary.count(with_l) == 0 && vocabulary.count(with_dotless) > 0 ? with_dotless : with_l;
    if (word.size() > 1 && word[0] == 'I' && SmallLetterAt(word, 1) > 0) {
      const std::string opening_l = "l" + word.substr(1);
      if (vocabulary.count(opening_l) > 0) word = opening_l;
    }
    if (word != out.substr(at, end - at)) {
      out.replace(at, end - at, word);
      stats->Add(Fix::kMisreadCapitalI);
    }
    at += word.size();
  }
  return out;
}

void CloseUpColons(std::string* text, CompileStats* stats) {
  for (size_t at = text->find(": "); at != std::string::npos; at = text->find(": ", at)) {
    text->erase(at + 1, 1);
    stats->Add(Fix::kColonSpace);
  }
}

}  // namespace quillon

namespace quillon {

namespace {

bool IsAsciiLowerWord(std::string_view w) {
  if (w.empty()) return false;
  for (const char c : w) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

bool IsAllLetters(std::string_view w) {
  if (w.empty()) return false;
  for (const char c : w) {
    if (!IsLetterByte(c)) return false;
  }
  return true;
}

// "müdahale etmek.He is meddling in my concerns" -> "müdahale etmek": a
// period after a small letter, then a capital and at least two more words.
void CutGluedSentence(std::string* text, CompileStats* stats) {
  for (size_t at = text->find('.'); at != std::string::npos; at = text->find('.', at + 1)) {
    if (at == 0 || at + 1 >= text->size()) break;
    const unsigned char before = static_cast<unsigned char>((*text)[at - 1]);
    const char after = (*text)[at + 1];
    if (!((before >= 'a' && before <= 'z') || before >= 0x80) || after < 'A' || after > 'Z') continue;
    if (SplitWords(std::string_view(*text).substr(at + 1)).size() < 3) continue;
    text->erase(at);
    stats->Add(Fix::kEnglishSentenceCut);
    return;
  }
}

// "yasaklamak (bade, bidden, bidding)", "loş (mer, mest)": a group of two or
// more comma-separated ASCII words that are no Turkish words.
void RemoveEnglishFormGroups(std::string* text, const KnowsWord& knows, CompileStats* stats) {
  for (size_t open = text->find('('); open != std::string::npos; open = text->find('(', open + 1)) {
    const size_t close = text->find(')', open);
    if (close == std::string::npos) return;
    const std::string inner = text->substr(open + 1, close - open - 1);
    if (inner.find(',') == std::string::npos) continue;
    bool english = true;
    for (size_t from = 0; from <= inner.size();) {
      size_t comma = inner.find(',', from);
      if (comma == std::string::npos) comma = inner.size();
      std::string_view item = std::string_view(inner).substr(from, comma - from);
      from = comma + 1;
      while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
      english = english && IsAsciiLowerWord(item) && !knows(std::string(item));
    }
    if (!english) continue;
    size_t from = open;
    while (from > 0 && (*text)[from - 1] == ' ') --from;
    text->erase(from, close + 1 - from);
    stats->Add(Fix::kGrammarNoteRemoved);
    return;
  }
}

// "b kuyruksuz ...", "-li böcek ...", "kdili düzensiz", "k dili saçma": what
// a neighbouring line or a lost label left at the start, taken off when two
// words remain. A letter or suffix that the text is about stays ("r gibi
// uzatılabilen ünsüz", "-lik anlamına gelen ek", "l ve ll Charles'a ait").
void StripOpeningFragment(std::string* text, CompileStats* stats) {
  const std::vector<std::string_view> words = SplitWords(*text);
  if (words.size() == 2 && words[0] == "kdili") {  // "kdili korku"
    text->erase(0, words[1].data() - text->data());
    stats->Add(Fix::kLabelDropped);
    return;
  }
  if (words.size() < 3) return;
  if (words[0] == "k" && words[1] == "dili") {
    text->erase(0, words[2].data() - text->data());
    stats->Add(Fix::kLabelDropped);
    return;
  }
  const std::string_view first = words[0];
  bool fragment = first.size() == 1 && first[0] >= 'b' && first[0] <= 'z' && first[0] != 'e' && first[0] != 'o';
  for (const char* suffix : {"-li", "-lı", "-lu", "-lü", "-siz", "-sız", "-suz", "-süz", "-lik", "-lık", "-luk",
                             "-lük", "-ci", "-cı", "-cu", "-cü", "-çi", "-çı", "-çu", "-çü", "kdili"}) {
    fragment = fragment || first == suffix;
  }
  if (!fragment || words[1].front() == '(') return;
  for (const char* tie : {"ve", "veya", "gibi", "ile", "harfi"}) {
    if (words[1] == tie) return;
  }
  for (const char* about : {"harf", "alfabe", "alfebe", "anlam", "edat", " ek"}) {
    if (first != "kdili" && text->find(about) != std::string::npos) return;
  }
  text->erase(0, words[1].data() - text->data());
  stats->Add(first == "kdili" ? Fix::kLabelDropped : Fix::kFragmentStripped);
}

bool IsParticle(std::string_view w) {
  for (const char* p : {"de", "da", "te", "ta", "ki", "mi", "mı", "mu", "mü", "ise", "ile", "ve"}) {
    if (w == p) return true;
  }
  return false;
}

// "et mek" -> "etmek", "çekme - me" -> "çekmeme".
void JoinSplitWords(std::string* text, const WordSet& vocabulary, const KnowsWord& knows, CompileStats* stats) {
  std::vector<std::string> words;
  for (const std::string_view w : SplitWords(*text)) words.emplace_back(w);
  std::vector<std::string> out;
  bool joined_any = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const bool hyphen = i + 2 < words.size() && words[i + 1] == "-";
    const size_t next = hyphen ? i + 2 : i + 1;
    if (next < words.size() && IsAllLetters(words[i]) && IsAllLetters(words[next]) && !IsParticle(words[next])) {
      const std::string joined = words[i] + words[next];
      if (vocabulary.count(joined) > 0 && (!knows(words[i]) || !knows(words[next])) && knows(joined)) {
        out.push_back(joined);
        stats->Add(Fix::kSplitWordJoined);
        joined_any = true;
        i = next;
        continue;
      }
    }
    out.push_back(words[i]);
  }
  if (!joined_any) return;
  text->clear();
  for (const std::string& w : out) *text += (text->empty() ? "" : " ") + w;
}

}  // namespace

std::string MendTurkishLeftovers(std::string_view text, const WordSet& vocabulary, const KnowsWord& knows,
                                 CompileStats* stats) {
  std::string out(text);
  CutGluedSentence(&out, stats);
  if (out.find('(') != std::string::npos) RemoveEnglishFormGroups(&out, knows, stats);
  StripOpeningFragment(&out, stats);
  JoinSplitWords(&out, vocabulary, knows, stats);
  return out;
}

std::string CutEnglishRun(std::string_view text, const WordSet& english_words, const KnowsWord& knows,
                          CompileStats* stats) {
  const std::vector<std::string_view> words = SplitWords(text);
  size_t i = 0;
  while (i < words.size()) {
    size_t end = i;
    int foreign = 0;
    while (end < words.size() && IsAsciiLowerWord(words[end]) && english_words.count(std::string(words[end])) > 0) {
      ++end;
    }
    // The speller is asked only about a run of two or more.
    for (size_t w = i; w < end && end - i >= 2; ++w) foreign += knows(std::string(words[w])) ? 0 : 1;
    if (end - i < 2 || foreign < 2) {
      i = std::max(end, i + 1);
      continue;
    }
    if (i == 0 && words.size() - end >= 2) {
      stats->Add(Fix::kEnglishRunCut);
      return std::string(text.substr(words[end].data() - text.data()));
    }
    // What stays before the phrase must be Turkish, and whole.
    bool turkish_before = false;
    for (size_t w = 0; w < i; ++w) turkish_before = turkish_before || english_words.count(AsciiLower(words[w])) == 0;
    const std::string_view last = i > 0 ? words[i - 1] : std::string_view();
    const bool open_end = last == "ve" || last == "veya" || last == "ile" || last == "ya" || last == "yahut";
    if (i > 0 && end < words.size() && turkish_before && !open_end) {
      stats->Add(Fix::kEnglishRunCut);
      std::string kept(text.substr(0, words[i].data() - text.data()));
      while (!kept.empty() && kept.back() == ' ') kept.pop_back();
      return kept;
    }
    i = end;
  }
  return std::string(text);
}

bool CompleteOpenHead(std::string* english, std::string* turkish, const KnowsWord& knows) {
  const size_t space = english->rfind(' ');
  if (space == std::string::npos) return false;
  const std::string_view last = std::string_view(*english).substr(space + 1);
  if (last != "and" && last != "or" && last != "the" && last != "a" && last != "an") return false;
  const std::vector<std::string_view> words = SplitWords(*turkish);
  size_t taken = 0;
  while (taken + 1 < words.size() && IsAsciiLowerWord(words[taken]) && !knows(std::string(words[taken]))) ++taken;
  if (taken == 0) return false;
  const size_t rest = words[taken].data() - turkish->data();
  std::string head = turkish->substr(0, rest);
  while (!head.empty() && head.back() == ' ') head.pop_back();
  *english += " " + head;
  turkish->erase(0, rest);
  return true;
}

bool StripHeadwordEnding(const std::string& english, std::string* turkish, const KnowsWord& knows) {
  const std::vector<std::string_view> words = SplitWords(*turkish);
  if (words.size() < 3 || words[0].size() < 2 || words[0].size() > 4 || !IsAsciiLowerWord(words[0])) return false;
  if (english.size() < 5 || english.find(' ') != std::string::npos) return false;
  if (english.find(words[0][0], english.size() - 4) == std::string::npos || knows(std::string(words[0]))) return false;
  // "isa peygambere inanan": a name written small.
  if (words[0][0] == 'i' && knows("İ" + std::string(words[0].substr(1)))) return false;
  turkish->erase(0, words[1].data() - turkish->data());
  return true;
}

}  // namespace quillon
