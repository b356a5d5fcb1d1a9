// Parses the entries of the FreeDict English-Turkish and Turkish-English
// dictionaries. The rules are summed up in entry_parser.h and explained with
// examples from the data in docs/compiler.md.

#include "tools/compiler/entry_parser.h"

#include <algorithm>
#include <unordered_map>

#include "tools/compiler/labels.h"

namespace quillon {

namespace {

// "12. " at the start of a sense.
std::string_view StripSenseNumber(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  if (i > 0 && i < line.size() && line[i] == '.') {
    line.remove_prefix(i + 1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  }
  return line;
}

// "b.h. Londra'da ..." and "ing. ...": a label written without parentheses
// at the start of a sense, turned into its parenthesised form.
std::string ParenthesiseBareLabel(std::string_view text) {
  size_t end = 0;
  for (int part = 0; part < 2; ++part) {
    size_t letters = end;
    while (letters < text.size() && IsLetterByte(text[letters]) && letters - end < 10) ++letters;
    if (letters == end || letters >= text.size() || text[letters] != '.') break;
    end = letters + 1;
  }
  if (end == 0 || end >= text.size() || text[end] != ' ') return std::string(text);
  const Label* label = FindLabel(text.substr(0, end));
  if (label == nullptr || label->kind == LabelKind::kCrossReference) return std::string(text);
  return std::string(label->canonical) + std::string(text.substr(end));
}

// A sentence of a sense, and whether a double space opened it.
struct Sentence {
  std::string_view text;
  bool double_space = false;
};

// Sentences end at a depth-0 ".", "!" or "?" followed by a space or by the end
// of the sense, and at a "." wedged between a letter and a word of three or
// more letters ("terbiye.polish off ...").
std::vector<Sentence> SplitSentences(std::string_view text) {
  std::vector<Sentence> sentences;
  int depth = 0;
  size_t start = 0;
  bool double_space = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth != 0 || (c != '.' && c != '!' && c != '?')) continue;
    bool end = i + 1 == text.size() || text[i + 1] == ' ';
    if (!end && c == '.' && i > 0 && IsLetterByte(text[i - 1])) {
      size_t run = i + 1;
      while (run < text.size() && IsLetterByte(text[run])) ++run;
      end = run - (i + 1) >= 3;
    }
    if (!end) continue;
    sentences.push_back({text.substr(start, i - start), double_space});
    size_t next = i + 1;
    int spaces = 0;
    while (next < text.size() && text[next] == ' ') ++next, ++spaces;
    double_space = spaces >= 2;
    start = next;
    i = next - 1;
  }
  if (start < text.size()) sentences.push_back({text.substr(start), double_space});
  return sentences;
}

// Nouns that end like an infinitive. The ones that are also verbs ("yemek":
// a meal, to eat) are here too: the data cannot say which is meant.
const char* const kNounsInMak[] = {"ahmak", "ırmak", "damak", "çomak", "emek",  "sumak",  "parmak", "tokmak",
                                   "yamak", "ilmek", "kaymak", "çakmak", "ekmek", "yemek", "yumak"};

}  // namespace

// What a sense says about all its equivalents.
struct EntryParser::Sense {
  std::vector<std::string> qualifiers;  // labels and glosses that open the sense
  uint8_t pos = 0;
  uint8_t gender_number = 0;
  uint8_t hint_pos = 0;  // from an inflection note
  bool natural_history = false;
  bool at_start = true;  // no word seen yet
};

EntryParser::EntryParser(HeadwordLanguage language, ParserContext context, CompileStats* stats)
    : language_(language), context_(context), stats_(stats) {}

bool EntryParser::IsDatabaseEntry(std::string_view index_headword) {
  return StartsWith(index_headword, "00database") || StartsWith(index_headword, "00-database");
}

bool EntryParser::IsTurkishInfinitive(std::string_view text) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.empty()) return false;
  const std::string last = AsciiLower(words.back());
  if (last.size() < 5 || !(EndsWith(last, "mak") || EndsWith(last, "mek"))) return false;
  for (const char* noun : kNounsInMak) {
    if (last == noun) return false;
  }
  return true;
}

ParsedEntry EntryParser::Parse(std::string_view index_headword, std::string_view body) {
  ParsedEntry entry;
  if (IsDatabaseEntry(index_headword)) {
    stats_->Add(Drop::kDatabaseEntry, index_headword);
    return entry;
  }
  std::vector<std::string_view> lines;
  while (!body.empty()) {
    const size_t eol = body.find('\n');
    std::string_view line = body.substr(0, eol);
    body = eol == std::string_view::npos ? std::string_view() : body.substr(eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(' ') != std::string_view::npos) lines.push_back(line);
  }
  if (!lines.empty()) entry.headwords = ParseHeadwordLine(lines[0], language_, stats_);
  if (entry.headwords.empty()) {
    const std::string fallback = CollapseSpaces(index_headword);
    if (!fallback.empty()) entry.headwords.push_back(fallback);
  }
  if (entry.headwords.empty()) return entry;

  // The stem that marks a derived sub-entry: the first word of the headword,
  // less its last two letters, at least four letters.
  std::string stem;
  if (language_ == HeadwordLanguage::kEnglish) {
    const std::vector<std::string_view> words = SplitWords(entry.headwords[0]);
    const std::string first = AsciiLower(words.empty() ? std::string_view() : words[0]);
    if (first.size() >= 4 && IsAscii(first)) stem = first.substr(0, std::max<size_t>(4, first.size() - 2));
  }
  const uint8_t entry_tag = (language_ == HeadwordLanguage::kTurkish && IsTurkishInfinitive(entry.headwords[0]))
                                ? kPosVerb
                                : 0;
  std::vector<ParsedTranslation> all;
  for (size_t i = 1; i < lines.size(); ++i) ParseSense(StripSenseNumber(lines[i]), stem, entry_tag, &all);

  // The same text twice: keep the first, with the first tag that says something.
  std::unordered_map<std::string, size_t> seen;
  for (ParsedTranslation& t : all) {
    const auto it = seen.find(t.text);
    if (it == seen.end()) {
      seen.emplace(t.text, entry.translations.size());
      entry.translations.push_back(std::move(t));
      continue;
    }
    stats_->Add(Drop::kDuplicateInEntry, t.text);
    uint8_t& kept = entry.translations[it->second].tag;
    if (kept == 0) kept = t.tag;
  }
  return entry;
}

void EntryParser::ParseSense(std::string_view line, const std::string& stem, uint8_t entry_tag,
                             std::vector<ParsedTranslation>* out) {
  std::string text = RepairGluedLabels(line, context_.vocabulary, /*in_headword=*/false, stats_);
  text = BalanceParentheses(text, stats_);
  text.erase(0, std::min(text.find_first_not_of(". "), text.size()));  // ".(lost) kaybetmek"
  text = ParenthesiseBareLabel(text);

  Sense sense;
  bool dropped_one = false;
  const std::vector<Sentence> sentences = SplitSentences(text);
  for (size_t i = 0; i < sentences.size(); ++i) {
    const Sentence& s = sentences[i];
    if (i > 0) {
      const std::vector<std::string_view> words = SplitWords(s.text);
      const bool starts_with_stem =
          !stem.empty() && !words.empty() && StartsWith(AsciiLower(words[0]), stem);
      if (dropped_one || !s.double_space || starts_with_stem) {
        if (!words.empty()) stats_->Add(Drop::kRunOnSentence, s.text);
        dropped_one = true;
        continue;
      }
    }
    const std::string kept = CutSubEntry(s.text, stem);
    for (const std::string_view item : SplitTopLevel(kept, ",;:")) AddItem(item, &sense, entry_tag, out);
  }
}

std::string EntryParser::CutSubEntry(std::string_view sentence, const std::string& stem) {
  if (stem.empty()) return std::string(sentence);
  int depth = 0;
  bool item_start = true;
  // Start offsets of the words of the current equivalent.
  std::vector<size_t> item_words;
  for (size_t i = 0; i < sentence.size(); ++i) {
    const char c = sentence[i];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth > 0 || c == ')' || c == ' ') continue;
    if (c == ',' || c == ';' || c == ':') {
      item_start = true;
      item_words.clear();
      continue;
    }
    // A word starts here.
    size_t end = i;
    while (end < sentence.size() && std::string_view(" (,;:").find(sentence[end]) == std::string_view::npos) ++end;
    const std::string_view word = sentence.substr(i, end - i);
    const bool double_space = end + 1 < sentence.size() && sentence[end] == ' ' && sentence[end + 1] == ' ';
    if (StartsWith(AsciiLower(word), stem) && (!item_start || double_space)) {
      // English words just before it belong to the sub-entry too ("mountain alkanet").
      size_t cut = i;
      while (!item_words.empty() && context_.english_words != nullptr) {
        const size_t w = item_words.back();
        size_t w_end = w;
        while (w_end < sentence.size() && sentence[w_end] != ' ' && sentence[w_end] != '(') ++w_end;  // no separator inside an item
        const std::string lower = AsciiLower(sentence.substr(w, w_end - w));
        if (!IsAscii(lower) || context_.english_words->count(lower) == 0) break;
        cut = w;
        item_words.pop_back();
      }
      stats_->Add(Drop::kSubEntry, sentence.substr(cut));
      return std::string(sentence.substr(0, cut));
    }
    item_start = false;
    item_words.push_back(i);
    i = end - 1;
  }
  return std::string(sentence);
}

bool EntryParser::IsInflectionNote(std::string_view content, uint8_t* hint) const {
  std::vector<std::string> tokens;
  for (std::string_view part : SplitTopLevel(content, ", ")) {
    if (part.empty() || part == "veya" || part == "or") continue;
    tokens.emplace_back(part);
  }
  if (tokens.empty()) return false;
  bool verb = false, adjective = false, single_ok = false;
  for (const std::string& t : tokens) {
    for (const char c : t) {
      if (!((c >= 'a' && c <= 'z') || c == '-' || c == '\'')) return false;
    }
    const bool inflected = EndsWith(t, "ed") || EndsWith(t, "ing");
    const bool known = context_.english_words != nullptr && context_.english_words->count(t) > 0;
    if (t[0] != '-' && !inflected && !known) return false;
    verb = verb || EndsWith(t, "ing");
    adjective = adjective || EndsWith(t, "est");
    single_ok = single_ok || inflected;
  }
  if (tokens.size() < 2 && !single_ok) return false;
  *hint = verb ? kPosVerb : adjective ? kPosAdjective : 0;
  return true;
}

void EntryParser::AddItem(std::string_view item, Sense* sense, uint8_t entry_tag,
                          std::vector<ParsedTranslation>* out) {
  const std::vector<Token> tokens = Tokenise(item);
  size_t first_word = 0;
  while (first_word < tokens.size() && tokens[first_word].group) ++first_word;
  const bool has_words = first_word < tokens.size();

  // Leading groups: the sense's when nothing has come before them, else the item's.
  std::vector<std::string> qualifiers;
  uint8_t pos = 0, gender_number = 0;
  bool cross_reference = false, natural_history = false;
  for (size_t i = 0; i < first_word; ++i) {
    const std::string& content = tokens[i].text;
    const Label* label = FindLabel(content);
    const bool for_sense = sense->at_start;
    if (label != nullptr && label->kind == LabelKind::kCrossReference) {
      cross_reference = true;
    } else if (label != nullptr && label->kind == LabelKind::kWordClass) {
      uint8_t& p = for_sense ? sense->pos : pos;
      uint8_t& g = for_sense ? sense->gender_number : gender_number;
      if (p == 0) p = label->part_of_speech;
      if (g == 0) g = label->gender_number;
    } else if (label != nullptr) {
      (for_sense ? sense->qualifiers : qualifiers).push_back(label->canonical);
      if (IsNaturalHistoryLabel(*label)) (for_sense ? sense->natural_history : natural_history) = true;
    } else {
      uint8_t hint = 0;
      if (IsInflectionNote(content, &hint)) {
        stats_->Add(Fix::kInflectionNote);
        if (hint != 0) sense->hint_pos = hint;
      } else if (static_cast<int>(SplitWords(content).size()) > kMaxGlossWords) {
        stats_->Add(Fix::kLongGloss);
      } else if (!content.empty()) {
        (for_sense ? sense->qualifiers : qualifiers).push_back("(" + content + ")");
      }
    }
  }
  if (!has_words) {
    // A label-only item at the start of a sense is part of the sense's head;
    // elsewhere it has no word to go with. Blank items (", ,") are not counted.
    if (cross_reference) {
      stats_->Add(Drop::kCrossReference, item);
    } else if (!sense->at_start && !tokens.empty()) {
      stats_->Add(Drop::kEmptyItem, item);
    }
    return;
  }
  sense->at_start = false;

  // The words, with the groups between and after them in place.
  std::string words, text;
  int word_count = 0;
  for (size_t i = first_word; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (!token.group) {
      words += (words.empty() ? "" : " ") + token.text;
      text += (text.empty() ? "" : " ") + token.text;
      ++word_count;
      continue;
    }
    const Label* label = FindLabel(token.text);
    if (label != nullptr && label->kind == LabelKind::kCrossReference) {
      cross_reference = true;
    } else if (label != nullptr && label->kind == LabelKind::kWordClass) {
      if (pos == 0) pos = label->part_of_speech;
      if (gender_number == 0) gender_number = label->gender_number;
    } else if (label != nullptr) {
      text += std::string(" ") + label->canonical;
      natural_history = natural_history || IsNaturalHistoryLabel(*label);
    } else if (EndsWith(token.text, ".") && token.text.find(' ') == std::string::npos && i + 1 < tokens.size() &&
               !tokens[i + 1].group) {
      // "birbirine (zıt.) iki kuvvet": a word the converter took for a label.
      const std::string word = token.text.substr(0, token.text.size() - 1);
      words += " " + word;
      text += " " + word;
      ++word_count;
      stats_->Add(Fix::kGluedLabelJoined);
    } else if (static_cast<int>(SplitWords(token.text).size()) > kMaxGlossWords) {
      stats_->Add(Fix::kLongGloss);
    } else if (!token.text.empty()) {
      text += " (" + token.text + ")";
    }
  }
  if (cross_reference) {
    stats_->Add(Drop::kCrossReference, item);
    return;
  }
  // Periods and stray spaces at either end (".delinmemiş", "tarzında.").
  const auto trim = [](std::string* s) {
    while (!s->empty() && (s->back() == '.' || s->back() == ' ')) s->pop_back();
    const size_t start = s->find_first_not_of(". ");
    s->erase(0, start == std::string::npos ? s->size() : start);
  };
  trim(&words);
  trim(&text);
  if (words.empty()) {
    stats_->Add(Drop::kEmptyItem, item);
    return;
  }
  // Qualifiers that stood before the word follow it.
  std::vector<std::string> appended = sense->qualifiers;
  appended.insert(appended.end(), qualifiers.begin(), qualifiers.end());
  for (const std::string& q : appended) {
    if (text.find(q) != std::string::npos) continue;
    text += " " + q;
    stats_->Add(Fix::kLabelMoved);
  }
  text = CollapseSpaces(text);
  CloseUpColons(&text, stats_);

  if (pos == 0) pos = sense->pos;
  if (gender_number == 0) gender_number = sense->gender_number;
  if ((natural_history || sense->natural_history) && IsAscii(words) && StartsWithCapital(words)) {
    stats_->Add(Drop::kScientificName, text);
    return;
  }
  if (pos == kPosAbbreviation && language_ == HeadwordLanguage::kEnglish && IsAscii(words)) {
    stats_->Add(Drop::kAbbreviationExpansion, text);
    return;
  }
  if (word_count > kMaxWords) {
    stats_->Add(Drop::kTooManyWords, text);
    return;
  }
  if (text.size() > kMaxTranslationBytes) {
    stats_->Add(Drop::kTooLong, text);
    return;
  }
  if (pos == 0) {
    if (language_ == HeadwordLanguage::kEnglish && IsTurkishInfinitive(words)) {
      pos = kPosVerb;
    } else if (language_ == HeadwordLanguage::kTurkish) {
      pos = entry_tag;
    }
    if (pos == 0) pos = sense->hint_pos;
  }
  ParsedTranslation t;
  t.text = std::move(text);
  t.tag = static_cast<uint8_t>((gender_number << 5) | pos);
  out->push_back(std::move(t));
}

}  // namespace quillon
