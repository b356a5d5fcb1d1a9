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

// True when before ends in a number ("2. el eşya", "19. yüzyıl": Turkish
// ordinals) or in an abbreviation ("çamaşır vb. şeyler"): the period after
// it ends no sentence.
bool IsOrdinalOrAbbreviation(std::string_view before) {
  size_t word = before.size();
  while (word > 0 && before[word - 1] != ' ' && before[word - 1] != '(') --word;
  const std::string_view last = before.substr(word);
  if (last.empty()) return false;
  if (last.find_first_not_of("0123456789") == std::string_view::npos) return true;
  static const char* const kAbbreviations[] = {"vb", "v.b", "vs", "v.s", "vd", "bkz", "örn", "yy", "krş",
                                               "dr", "mr", "mrs", "st", "jr", "prof", "no", "ltd", "co"};
  const std::string lower = AsciiLower(last);
  for (const char* a : kAbbreviations) {
    if (lower == a) return true;
  }
  return false;
}

// True when text holds nothing but parenthesised groups, commas and spaces.
bool OnlyGroups(std::string_view text) {
  int depth = 0;
  for (const char c : text) {
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && c != ')' && c != ',' && c != ' ' && c != '.') return false;
  }
  return depth == 0;
}

// A decimal comma, kept apart from the separators until the text is whole.
constexpr char kDecimalComma = '\x1F';

// "oran- tı" -> "orantı", "1609, 35" -> "1609,35": a word broken at a line
// end, and a decimal comma taken for a separator.
std::string JoinBrokenWords(std::string_view text, CompileStats* stats) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool prev_letter = !out.empty() && IsLetterByte(out.back()) && out.back() != '-';
    if (c == '-' && prev_letter && i + 2 < text.size() && text[i + 1] == ' ' && IsLetterByte(text[i + 2]) &&
        !(text[i + 2] >= 'A' && text[i + 2] <= 'Z')) {
      size_t end = i + 2;
      while (end < text.size() && IsLetterByte(text[end])) ++end;
      const std::string_view next = text.substr(i + 2, end - i - 2);
      if (next != "ve" && next != "veya" && next != "ile" && next != "ya" && next != "and" && next != "or") {
        stats->Add(Fix::kHyphenJoined);
        ++i;  // the space; the letter follows
        continue;
      }
    }
    const bool prev_digit = !out.empty() && out.back() >= '0' && out.back() <= '9';
    if (c == ',' && prev_digit) {
      size_t next = i + 1;
      if (next < text.size() && text[next] == ' ') ++next;
      if (next < text.size() && text[next] >= '0' && text[next] <= '9') {
        out.push_back(kDecimalComma);
        stats->Add(Fix::kNumberRejoined);
        i = next - 1;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

// The number of words of text.
size_t WordCount(std::string_view text) { return SplitWords(text).size(); }

// True when an equivalent continues the one before it: it opens with a
// conjunction ("bu kavimlerin dil, tarih, veya kültürüne ait").
bool OpensWithConjunction(std::string_view item) {
  const std::vector<std::string_view> words = SplitWords(item);
  if (words.size() < 2) return false;
  for (const char* c : {"veya", "ve", "yahut", "ya", "ile", "yada"}) {
    if (words[0] == c) return true;
  }
  return false;
}

// "kör etmek körleştirmek", "mayalanmak ekşimek": two Turkish verbs that
// lost the comma between them. An item is cut after an infinitive that is
// followed by words ending in another infinitive, unless that one takes the
// first as its object ("okumak istemek") or a word between ties them
// ("gitmek üzere olmak").
std::vector<std::string> SplitRunTogetherVerbs(const std::string& item, CompileStats* stats) {
  if (item.find_first_of("()0123456789") != std::string::npos) return {item};
  const std::vector<std::string_view> words = SplitWords(item);
  if (words.size() < 2 || !EntryParser::IsTurkishInfinitive(words.back())) return {item};
  for (const char* verb : {"istemek", "bilmek", "olmak", "gerekmek", "başlamak", "çalışmak", "etmek", "vermek",
                           "yapmak", "kalmak", "durmak", "gelmek", "gitmek", "koymak"}) {
    if (words.back() == verb) return {item};
  }
  for (const std::string_view w : words) {
    for (const char* tie : {"üzere", "için", "gibi", "suretiyle", "diye", "ve", "veya", "ile", "ya", "yahut"}) {
      if (w == tie) return {item};
    }
  }
  std::vector<std::string> parts;
  std::string current;
  for (size_t i = 0; i < words.size(); ++i) {
    current += (current.empty() ? "" : " ") + std::string(words[i]);
    if (i + 1 < words.size() && EntryParser::IsTurkishInfinitive(words[i])) {
      parts.push_back(current);
      current.clear();
    }
  }
  parts.push_back(current);
  if (parts.size() > 1) stats->Add(Fix::kVerbsSplit);
  return parts;
}

// Small English words that may stand inside a phrase headword.
bool IsFunctionWord(std::string_view w) {
  for (const char* f : {"a", "an", "the", "to", "of", "in", "on", "up", "off", "out", "at", "by", "for", "with",
                        "and", "or", "one's", "oneself", "someone", "something", "be"}) {
    if (w == f) return true;
  }
  return false;
}

// "on veya upon ile güvenmek" -> "güvenmek (on/upon ile)": the English
// prepositions a Turkish verb takes, written before it, become the gloss
// the data writes after it elsewhere ("çıkmak (from ile)"). Unchanged when
// the item does not open with one.
std::string MovePrepositionNote(const std::string& item) {
  static const char* const kPrepositions[] = {"with", "up", "of", "out", "to", "from", "on", "for", "at", "in",
                                              "after", "against", "upon", "into", "over", "about", "by",
                                              "off", "away", "down", "through", "under", "toward", "towards"};
  const std::string trimmed = CollapseSpaces(item);
  const std::vector<std::string_view> words = SplitWords(trimmed);
  size_t i = 0;
  while (i < words.size()) {
    bool preposition = false;
    for (const char* p : kPrepositions) preposition = preposition || words[i] == p;
    if (!preposition) return item;
    ++i;
    if (i < words.size() && (words[i] == "veya" || words[i] == "or")) {
      ++i;
      continue;
    }
    break;
  }
  if (i == 0 || i + 1 >= words.size() || words[i] != "ile") return item;
  // "on ile yirmi arası", "at ile gitmek": Turkish words too (ten, horse, lair).
  if (i == 1 && (words[0] == "on" || words[0] == "at" || words[0] == "in")) return item;
  std::string note;
  for (size_t w = 0; w < i; ++w) {
    if (words[w] != "veya" && words[w] != "or") note += (note.empty() ? "" : "/") + std::string(words[w]);
  }
  const size_t rest = words[i + 1].data() - trimmed.data();
  return trimmed.substr(rest) + " (" + note + " ile)";  // "(against/on ile)": a gloss, not an inflection note
}

// True for the Turkish suffixes a text may open with ("-den başka",
// "-e karşı"); any other "-xx" before Turkish words is an English or Latin
// ending ("-goes ulusçuluk", "-ae maden cürufu").
bool IsTurkishSuffix(std::string_view s) {
  static const char* const kSuffixes[] = {
      "a",   "e",   "ı",   "i",   "u",   "ü",   "ya",  "ye",  "yı",  "yi",  "yu",  "yü",  "na",  "ne",  "nı",
      "ni",  "nu",  "nü",  "da",  "de",  "ta",  "te",  "dan", "den", "tan", "ten", "la",  "le",  "ca",  "ce",
      "ça",  "çe",  "cı",  "ci",  "cu",  "cü",  "çı",  "çi",  "çu",  "çü",  "lı",  "li",  "lu",  "lü",  "lık",
      "lik", "luk", "lük", "sız", "siz", "suz", "süz", "ın",  "in",  "un",  "ün",  "nın", "nin", "nun", "nün",
      "lar", "ler", "ki",  "ma",  "me",  "mak", "mek", "dır", "dir", "dur", "dür", "sı",  "si",  "su",  "sü"};
  for (const char* suffix : kSuffixes) {
    if (s == suffix) return true;
  }
  return false;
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
    if (c == '.' && i > start && text[i - 1] == ' ' && i + 1 < text.size() && IsLetterByte(text[i + 1])) {
      // "taklit .faker sahtekâr": the period opens the next sentence.
      sentences.push_back({text.substr(start, i - 1 - start), double_space});
      double_space = false;
      start = i + 1;
      continue;
    }
    bool end = i + 1 == text.size() || text[i + 1] == ' ';
    if (end && c == '.' && i + 1 < text.size() && IsOrdinalOrAbbreviation(text.substr(start, i - start))) continue;
    if (end && i + 1 < text.size() && OnlyGroups(text.substr(start, i - start))) continue;  // "(tıb.). hafıza kaybı"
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
  held_.clear();
  see_also_.clear();
  headword_ = entry.headwords[0];
  // The source numbers a sub-entry's later senses on, as if they were the
  // entry's: "8. ... fourinhand bir kişinin sürdüğü dört atlı araba" then
  // "9. kravat, boyunbağı". A sense after one that ends in a sub-entry
  // belongs to that sub-entry.
  // They stay the entry's when it has no sense of its own otherwise.
  std::string carried;
  std::vector<size_t> moved;
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t before = all.size();
    ParseSense(StripSenseNumber(lines[i]), stem, entry_tag, &all);
    for (size_t t = before; t < all.size() && !carried.empty(); ++t) {
      if (!all[t].headword.empty()) continue;
      all[t].headword = carried;
      moved.push_back(t);
    }
    if (all.size() > before) carried = all.back().headword;
  }
  if (std::none_of(all.begin(), all.end(), [](const ParsedTranslation& t) { return t.headword.empty(); })) {
    for (const size_t t : moved) all[t].headword.clear();
    moved.clear();
  }
  stats_->Add(Fix::kSubEntrySenseMoved, static_cast<int64_t>(moved.size()));
  // A long definition is kept when the entry has nothing shorter ("ginkgo").
  const bool has_own =
      std::any_of(all.begin(), all.end(), [](const ParsedTranslation& t) { return t.headword.empty(); });
  for (auto& [reason, t] : held_) {
    if (has_own || !see_also_.empty()) {
      stats_->Add(reason, t.text);
    } else {
      stats_->Add(Fix::kLongGlossKept);
      all.push_back(std::move(t));
    }
  }
  if (!has_own) {
    entry.see_also = see_also_;
  } else {
    for (const std::string& target : see_also_) stats_->Add(Drop::kCrossReference, target);
  }

  // The same text twice: keep the first, with the first tag that says something.
  std::unordered_map<std::string, size_t> seen;
  for (ParsedTranslation& t : all) {
    const auto it = seen.find(t.headword + '\t' + t.text);
    if (it == seen.end()) {
      seen.emplace(t.headword + '\t' + t.text, entry.translations.size());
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
  // "(  hayret, şaşkınlık": a bracket opened before the text and never closed.
  if ((StartsWith(line, "( ") || StartsWith(line, "((")) &&
      std::count(line.begin(), line.end(), '(') > std::count(line.begin(), line.end(), ')')) {
    line.remove_prefix(1);  // "((dilb.) alomorf" too
  }
  std::string text = RepairGluedLabels(line, context_.vocabulary, /*in_headword=*/false, stats_);
  text = BalanceParentheses(text, stats_);
  text = JoinBrokenWords(text, stats_);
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
        // A derived word or phrase with its equivalents becomes a headword;
        // an English example or anything else is dropped.
        if (language_ == HeadwordLanguage::kEnglish && TakeSubEntry(s.text, stem, out, 0)) continue;
        if (!words.empty()) stats_->Add(Drop::kRunOnSentence, s.text);
        dropped_one = true;
        continue;
      }
    }
    ParseSentence(s.text, stem, std::string(), entry_tag, &sense, out, 0);
  }
}

void EntryParser::ParseSentence(std::string_view sentence, const std::string& stem, const std::string& headword,
                                uint8_t entry_tag, Sense* sense, std::vector<ParsedTranslation>* out, int depth) {
  std::string rest;
  const std::string kept = CutSubEntry(sentence, stem, &rest);
  std::vector<std::string_view> items = SplitTopLevel(kept, ",;:");
  // Rejoin a definition that a comma cut ("dil, tarih, veya kültürüne ait").
  std::vector<std::string> joined;
  for (const std::string_view item : items) {
    if (!joined.empty() && OpensWithConjunction(item)) {
      std::string whole = joined.back();
      joined.pop_back();
      while (!joined.empty() && WordCount(whole) <= 2) {
        whole = joined.back() + "," + whole;
        joined.pop_back();
      }
      joined.push_back(whole + "," + std::string(item));
      stats_->Add(Fix::kFragmentsRejoined);
      continue;
    }
    joined.emplace_back(item);
  }
  for (std::string& item : joined) {
    if (language_ == HeadwordLanguage::kEnglish) {
      std::string moved = MovePrepositionNote(item);
      if (moved != item) stats_->Add(Fix::kLabelMoved);
      item = StripForeignEnding(moved);
    }
    for (const std::string& part : SplitRunTogetherVerbs(item, stats_)) AddItem(part, sense, entry_tag, headword, out);
  }
  if (rest.empty()) return;
  const bool opens_sense = headword.empty() && depth == 0 && sense->at_start && OnlyGroups(kept);
  if (depth < 8 && TakeSubEntry(rest, stem, out, depth + 1, opens_sense)) return;
  stats_->Add(Drop::kSubEntry, rest);
}

std::string EntryParser::StripForeignEnding(const std::string& item) {
  const std::string trimmed = CollapseSpaces(item);
  const std::vector<std::string_view> words = SplitWords(trimmed);
  if (words.size() < 2 || words[0].size() < 2 || words[0][0] != '-' || !IsAscii(words[0]) ||
      IsTurkishSuffix(words[0].substr(1)) || !IsLetterByte(words[1][0])) {
    return item;
  }
  stats_->Add(Fix::kGrammarNoteRemoved);  // "-goes ulusçuluk duygularını ..."
  return trimmed.substr(words[1].data() - trimmed.data());
}

bool EntryParser::IsEnglishWord(std::string_view word) const {
  if (word.empty() || !IsAscii(word) || context_.english_words == nullptr) return false;
  return context_.english_words->count(AsciiLower(word)) > 0;
}

bool EntryParser::IsEnglishForm(std::string_view word) const {
  if (IsEnglishWord(word)) return true;
  // The stem keeps four letters for -s and -es: a Turkish word may end in
  // an English word of three and an s ("ters", "pars").
  static const struct {
    const char* ending;
    const char* stem_end;
    size_t min_stem;
  } kForms[] = {{"ies", "y", 3}, {"es", "", 4}, {"s", "", 4}, {"ing", "", 3}, {"ing", "e", 3},
                {"ed", "", 3},   {"ed", "e", 3}, {"ied", "y", 3}};
  for (const auto& f : kForms) {
    if (!EndsWith(word, f.ending)) continue;
    std::string stem(word.substr(0, word.size() - std::char_traits<char>::length(f.ending)));
    stem += f.stem_end;
    if (stem.size() >= f.min_stem && IsEnglishWord(stem)) return true;
  }
  return false;
}

bool EntryParser::TakeSubEntry(std::string_view text, const std::string& stem, std::vector<ParsedTranslation>* out,
                               int depth, bool also_own) {
  if (language_ != HeadwordLanguage::kEnglish) return false;
  size_t pos = text.find_first_not_of(". ");
  if (pos == std::string_view::npos) return false;
  std::string head;
  size_t words = 0, long_words = 0;
  bool has_stem = false;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && std::string_view(" ,;:()").find(text[end]) == std::string_view::npos) ++end;
    std::string word(text.substr(pos, end - pos));
    std::string plain = word;
    plain.erase(std::remove(plain.begin(), plain.end(), '\''), plain.end());  // "feminin'ity": a stress mark
    const std::string lower = AsciiLower(plain);
    const bool letters = !lower.empty() && IsAscii(lower) &&
                         lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos;
    const bool stemmed = letters && !stem.empty() && StartsWith(lower, stem);
    const bool small_word = lower.size() <= 2 && !IsFunctionWord(lower);  // "lukewarmness il ılıklık"
    if (!letters || small_word || !(stemmed || IsEnglishForm(word) || IsFunctionWord(AsciiLower(word)))) break;
    if (end < text.size() && text[end] == '(') return false;  // "stalactic(al)"
    head += (head.empty() ? "" : " ") + (stemmed ? plain : word);
    ++words;
    if (lower.size() >= 4) ++long_words;
    has_stem = has_stem || stemmed;
    pos = end;
    if (pos < text.size() && text[pos] != ' ') break;
    const size_t space = pos;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos - space >= 2 && has_stem) {
      // "matronly  ana gibi": a double space ends the word, unless an English
      // word follows that no Turkish word does ("absolute  ceiling (hav.)").
      size_t next_end = pos;
      while (next_end < text.size() && text[next_end] != ' ' && text[next_end] != '(') ++next_end;
      size_t after = next_end;
      while (after < text.size() && text[after] == ' ') ++after;
      const std::string_view next = text.substr(pos, next_end - pos);
      size_t after_end = after;
      while (after_end < text.size() && std::string_view(" ,;:(").find(text[after_end]) == std::string_view::npos) {
        ++after_end;
      }
      const bool english_after =
          after < text.size() && (text[after] == '(' || IsEnglishWord(text.substr(after, after_end - after)));
      if (!IsEnglishWord(next) || !english_after) break;
    }
  }
  if (head.empty() || words > 5 || !(has_stem || (words >= 2 && long_words >= 1))) return false;
  if (pos >= text.size() || std::string_view(",;:)").find(text[pos]) != std::string_view::npos) return false;
  Sense sense;
  const size_t before = out->size();
  ParseSentence(text.substr(pos), stem, head, 0, &sense, out, depth);
  if (out->size() == before) return false;
  stats_->Add(Fix::kSubEntryKept);
  if (also_own && words == 1) {
    for (size_t i = before, n = out->size(); i < n; ++i) {
      ParsedTranslation own = (*out)[i];
      own.headword.clear();
      out->push_back(std::move(own));
    }
  }
  return true;
}

std::string EntryParser::CutSubEntry(std::string_view sentence, const std::string& stem, std::string* rest) {
  rest->clear();
  if (language_ != HeadwordLanguage::kEnglish) return std::string(sentence);
  int depth = 0;
  bool item_start = true;
  // Start offsets of the words of the current equivalent.
  std::vector<size_t> item_words;
  const auto word_at = [&sentence](size_t i) {
    size_t end = i;
    while (end < sentence.size() && std::string_view(" (,;:").find(sentence[end]) == std::string_view::npos) ++end;
    return sentence.substr(i, end - i);
  };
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
    const std::string_view word = word_at(i);
    const size_t end = i + word.size();
    const bool double_space = end + 1 < sentence.size() && sentence[end] == ' ' && sentence[end + 1] == ' ';
    // A derived word: English, and not a loanword of the Turkish text
    // ("kan bankası", "sinema filmi").
    const bool derived = !stem.empty() && StartsWith(AsciiLower(word), stem) && IsAscii(word) &&
                         (context_.english_words == nullptr || IsEnglishWord(word) || double_space);
    // "autogenous welding kendiliğinden ...": the headword opens a phrase.
    size_t next = end;
    while (next < sentence.size() && sentence[next] == ' ') ++next;
    const bool opens_phrase = item_start && next > end && next < sentence.size() && IsEnglishWord(word_at(next));
    // An English phrase run into the Turkish ("gemici throw to the dogs itin
    // önüne atmak"): two English words or more, one of four letters or more,
    // then a word that is not English.
    bool phrase = false;
    if (!item_start && !derived && IsEnglishWord(word) && word[0] >= 'a' && word[0] <= 'z') {
      size_t n = 0, long_words = 0, j = i;
      while (j < sentence.size()) {
        const std::string_view w = word_at(j);
        if (!IsEnglishWord(w) && !IsFunctionWord(w)) break;
        ++n;
        if (w.size() >= 4) ++long_words;
        j += w.size();
        if (j >= sentence.size() || sentence[j] != ' ') break;
        while (j < sentence.size() && sentence[j] == ' ') ++j;
      }
      phrase = n >= 2 && long_words >= 1 && j < sentence.size() && IsLetterByte(sentence[j]) &&
               !IsEnglishWord(word_at(j));
    }
    if ((derived && (!item_start || double_space || opens_phrase)) || phrase) {
      // English words just before it belong to the sub-entry too ("mountain alkanet").
      size_t cut = i;
      while (derived && !item_words.empty() && context_.english_words != nullptr) {
        const size_t w = item_words.back();
        size_t w_end = w;
        while (w_end < sentence.size() && sentence[w_end] != ' ' && sentence[w_end] != '(') ++w_end;  // no separator inside an item
        const std::string lower = AsciiLower(sentence.substr(w, w_end - w));
        if (!IsAscii(lower) || context_.english_words->count(lower) == 0) break;
        cut = w;
        item_words.pop_back();
      }
      *rest = std::string(sentence.substr(cut));
      return std::string(sentence.substr(0, cut));
    }
    item_start = false;
    item_words.push_back(i);
    i = end - 1;
  }
  return std::string(sentence);
}

bool EntryParser::IsPastForm(std::string_view gloss, std::string_view verb) const {
  // "(wept)" under weep, "(stuck)" under unstick, "(slept)" under oversleep.
  if (gloss.size() < 3 || gloss.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos ||
      !IsEnglishWord(gloss)) {
    return false;
  }
  const std::vector<std::string_view> words = SplitWords(verb);
  if (words.empty()) return false;
  const std::string last = AsciiLower(words.back());
  if (!last.empty() && last[0] == gloss[0]) return true;
  for (const char* prefix : {"un", "over", "up", "inter", "en", "out", "re", "mis", "under", "with", "be", "fore"}) {
    const std::string_view p(prefix);
    if (StartsWith(last, p) && last.size() > p.size() + 2 && last[p.size()] == gloss[0]) return true;
  }
  return false;
}

bool EntryParser::IsInflectionNote(std::string_view content_in, uint8_t* hint) const {
  // "(shone, (eski) shined)": the labels inside say nothing of the forms.
  std::string content;
  int depth = 0;
  for (const char c : content_in) {
    if (c == '(') ++depth;
    if (depth == 0) content.push_back(c);
    if (c == ')' && depth > 0) --depth;
  }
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

void EntryParser::AddItem(std::string_view item, Sense* sense, uint8_t entry_tag, const std::string& headword,
                          std::vector<ParsedTranslation>* out) {
  // "A.B.D" or "k.dili" written bare as an equivalent of its own: a label.
  {
    std::string bare = CollapseSpaces(item);
    while (!bare.empty() && bare.back() == '.') bare.pop_back();
    const Label* label = bare.find('.') != std::string::npos ? FindLabel(bare) : nullptr;
    if (label != nullptr && label->kind == LabelKind::kDomain) {
      stats_->Add(Fix::kLabelDropped);
      return;
    }
  }
  const std::vector<Token> tokens = Tokenise(item);
  size_t first_word = 0;
  while (first_word < tokens.size() && tokens[first_word].group) ++first_word;
  const bool has_words = first_word < tokens.size();

  // A Turkish verb: a past form before or after it is an inflection note ("(wept)  ağlamak").
  std::string plain_words;
  for (const Token& t : tokens) {
    if (!t.group) plain_words += (plain_words.empty() ? "" : " ") + t.text;
  }
  const bool past_form_may_follow = language_ == HeadwordLanguage::kEnglish && IsTurkishInfinitive(plain_words);
  const std::string& verb = headword.empty() ? headword_ : headword;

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
      // The word is what a user types: the label leaves the text.
      stats_->Add(Fix::kLabelDropped);
      if (IsNaturalHistoryLabel(*label)) (for_sense ? sense->natural_history : natural_history) = true;
    } else {
      uint8_t hint = 0;
      if (IsInflectionNote(content, &hint) || (past_form_may_follow && IsPastForm(content, verb))) {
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
    const Label* label = FindLabelAfterWord(token.text);
    uint8_t hint = 0;
    if (label != nullptr && label->kind == LabelKind::kCrossReference) {
      cross_reference = true;
    } else if (label != nullptr && label->kind == LabelKind::kWordClass) {
      if (pos == 0) pos = label->part_of_speech;
      if (gender_number == 0) gender_number = label->gender_number;
    } else if (label != nullptr) {
      stats_->Add(Fix::kLabelDropped);
      natural_history = natural_history || IsNaturalHistoryLabel(*label);
    } else if (IsInflectionNote(token.text, &hint) ||
               (language_ == HeadwordLanguage::kEnglish && IsTurkishInfinitive(words) && IsAscii(token.text) &&
                token.text.find(',') != std::string::npos &&
                token.text.find_first_not_of("abcdefghijklmnopqrstuvwxyz, '-().") == std::string::npos) ||
               (past_form_may_follow && IsPastForm(token.text, verb))) {
      stats_->Add(Fix::kInflectionNote);  // "parlamak (shone, (eski) shined)"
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
    // "(bak.) freeze": the entry may take freeze's translations.
    std::string target = words;
    while (!target.empty() && (target.back() == '.' || target.back() == ' ')) target.pop_back();
    if (headword.empty() && !target.empty() && IsAscii(target)) {
      see_also_.push_back(target);
    } else {
      stats_->Add(Drop::kCrossReference, item);
    }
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
  // Glosses that stood before the word follow it.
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
  if (language_ == HeadwordLanguage::kEnglish && IsAscii(words)) {
    // English run on where Turkish should be ("in the course of  esnasında,
    // in the course of events"): every word English, or "ing" left alone.
    const std::vector<std::string_view> ws = SplitWords(words);
    // "nargile" and "Allah Allah" are words of both: English text has a
    // small word of its own among them.
    bool english = ws.size() >= 2 && context_.english_words != nullptr;
    bool function_word = false;
    for (const std::string_view w : ws) {
      english = english && (IsEnglishWord(w) || IsFunctionWord(w));
      function_word = function_word || IsFunctionWord(w);
    }
    english = english && function_word;
    if (english || words == "ing") {
      stats_->Add(Drop::kRunOnSentence, text);
      return;
    }
  }
  if (language_ == HeadwordLanguage::kEnglish && words[0] == '-' && (gender_number & kNumberPlural) != 0 &&
      IsAscii(words)) {
    stats_->Add(Fix::kGrammarNoteRemoved);  // "(çoğ.) -es": the plural ending
    return;
  }
  if (language_ == HeadwordLanguage::kEnglish && !text.empty() && text[0] == '-') {
    text = StripForeignEnding(text);  // behind a label: "(çoğ.) -men) arabacı", "ing. -ise  ..."
  }
  const bool too_many = word_count > kMaxWords;
  if (too_many || text.size() > kMaxTranslationBytes) {
    std::replace(text.begin(), text.end(), kDecimalComma, ',');
    ParsedTranslation t{text, static_cast<uint8_t>((gender_number << 5) | pos), headword};
    if (headword.empty()) {
      held_.emplace_back(too_many ? Drop::kTooManyWords : Drop::kTooLong, std::move(t));
    } else {
      stats_->Add(too_many ? Drop::kTooManyWords : Drop::kTooLong, text);
    }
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
  std::replace(text.begin(), text.end(), kDecimalComma, ',');
  ParsedTranslation t;
  t.text = std::move(text);
  t.tag = static_cast<uint8_t>((gender_number << 5) | pos);
  t.headword = headword;
  out->push_back(std::move(t));
}

}  // namespace quillon
