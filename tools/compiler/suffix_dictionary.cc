// SuffixDictionary: the affix file's suffix classes in a hash map, the
// dictionary's stems in one open-addressed table over the file's own text;
// see suffix_dictionary.h.

#include "tools/compiler/suffix_dictionary.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/code_page.h"

namespace quillon {

namespace {

// Flags are numbers below Hunspell's own (65510 and up).
constexpr unsigned long kFirstReservedFlag = 65510;

// The letters that have a case: small and capital, and which is which with
// LANG tr (i and İ, ı and I) and without (i and I, ı and İ map to I and i).
struct CasePair {
  char32_t small;
  char32_t capital;
};
const CasePair kTurkishPairs[] = {{U'i', U'İ'}, {U'ı', U'I'}, {U'ç', U'Ç'}, {U'ğ', U'Ğ'}, {U'ö', U'Ö'},
                                  {U'ş', U'Ş'}, {U'ü', U'Ü'}, {U'â', U'Â'}, {U'î', U'Î'}, {U'û', U'Û'}};

char32_t ToSmall(char32_t c, bool turkish) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? (c == U'I' && turkish ? U'ı' : c - U'A' + U'a') : c;
  if (c == U'İ' && !turkish) return U'i';
  for (const CasePair& p : kTurkishPairs) {
    if (p.capital == c) return p.small;
  }
  return c;
}

char32_t ToCapital(char32_t c, bool turkish) {
  if (c < 0x80) return c >= U'a' && c <= U'z' ? (c == U'i' && turkish ? U'İ' : c - U'a' + U'A') : c;
  if (c == U'ı' && !turkish) return U'I';
  for (const CasePair& p : kTurkishPairs) {
    if (p.small == c) return p.capital;
  }
  return c;
}

// Letters the dictionary may hold: those with a case, and the apostrophe.
bool IsDictionaryLetter(char32_t c) { return c == U'\'' || ToSmall(c, true) != c || ToCapital(c, true) != c; }

std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = 0;
    const int n = DecodeUtf8(text.substr(i), &cp);
    if (n <= 0) return U"\uFFFD";
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

std::string Encode(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8(c, &out);
  return out;
}

// Hunspell's capitalisation types.
enum class Case { kNone, kInitial, kAll, kMixed, kMixedInitial };

Case CaseOf(std::string_view word, bool turkish) {
  size_t letters = 0, capitals = 0, caseless = 0;
  bool first = false;
  for (size_t i = 0; i < word.size(); ++letters) {
    uint32_t c = static_cast<unsigned char>(word[i]);
    const int n = c < 0x80 ? 1 : DecodeUtf8(word.substr(i), &c);
    i += n > 0 ? static_cast<size_t>(n) : 1;
    const char32_t small = ToSmall(c, turkish);
    if (small != c) {
      ++capitals;
      first = first || letters == 0;
    }
    if (ToCapital(c, turkish) == small) ++caseless;
  }
  if (capitals == 0) return Case::kNone;
  if (capitals == 1 && first) return Case::kInitial;
  if (capitals + caseless == letters) return Case::kAll;
  return first ? Case::kMixedInitial : Case::kMixed;
}

// In small letters, then with the first letter a capital.
std::u32string SmallWithInitialCapital(std::u32string word, bool turkish) {
  for (char32_t& c : word) c = ToSmall(c, turkish);
  if (!word.empty()) word[0] = ToCapital(word[0], turkish);
  return word;
}

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  text->resize(static_cast<size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(&(*text)[0], size));
}

// Splits text into lines (without their '\n').
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t i = 0; i < line.size();) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    fields.push_back(line.substr(i, end - i));
    i = end;
  }
  return fields;
}

// A flag: a decimal number below Hunspell's reserved ones.
bool ParseFlag(std::string_view text, uint16_t* flag) {
  if (text.empty() || text.size() > 5) return false;
  unsigned long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  if (value >= kFirstReservedFlag) return false;
  *flag = static_cast<uint16_t>(value);
  return true;
}

uint64_t Hash(std::string_view text) { return std::hash<std::string_view>()(text); }

// The first two bytes of text from byte `at` (the second 0 at the end): a
// cut that no suffix starts like is not looked up.
size_t SuffixStart(std::string_view text, size_t at) {
  const size_t first = static_cast<unsigned char>(text[at]);
  const size_t second = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
  return first << 8 | second;
}

}  // namespace

std::unique_ptr<SuffixDictionary> SuffixDictionary::Open(const std::string& aff, const std::string& dic) {
  std::unique_ptr<SuffixDictionary> dictionary(new SuffixDictionary());
  if (!ReadFile(aff, &dictionary->aff_text_) || !ReadFile(dic, &dictionary->dic_text_)) return nullptr;
  if (!dictionary->ReadAffixes() || !dictionary->ReadStems()) return nullptr;
  return dictionary;
}

bool SuffixDictionary::ReadAffixes() {
  bool utf8 = false;
  std::unordered_map<std::string, size_t> rules_left;  // of each class header read
  for (const std::string_view line : Lines(aff_text_)) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.empty() || f[0][0] == '#') continue;
    if (f[0] == "SET") {
      utf8 = f.size() == 2 && f[1] == "UTF-8";
    } else if (f[0] == "LANG") {
      turkish_ = f.size() == 2 && f[1].substr(0, 2) == "tr";
    } else if (f[0] == "TRY") {
      // Only for suggestions.
    } else if (f[0] == "FLAG") {
      if (f.size() != 2 || f[1] != "num") return false;
    } else if (f[0] == "SFX" && f.size() == 4 && (f[2] == "N")) {
      // A class header: SFX flag N count.
      uint16_t flag = 0;
      size_t count = 0;
      if (!ParseFlag(f[1], &flag) || rules_left.count(std::string(f[1])) > 0) return false;
      for (const char c : f[3]) {
        if (c < '0' || c > '9') return false;
        count = count * 10 + static_cast<size_t>(c - '0');
      }
      rules_left[std::string(f[1])] = count;
    } else if (f[0] == "SFX" && f.size() == 5) {
      // A rule: SFX flag strip suffix condition, of a class announced.
      const auto it = rules_left.find(std::string(f[1]));
      uint16_t flag = 0;
      if (it == rules_left.end() || it->second == 0 || !ParseFlag(f[1], &flag)) return false;
      --it->second;
      if (f[2] != "0" || f[4] != "." || f[3].find_first_of("/.") != std::string_view::npos) return false;
      const std::string_view suffix = f[3] == "0" ? std::string_view() : f[3];
      for (const char32_t c : Decode(suffix)) {
        if (!IsDictionaryLetter(c)) return false;
      }
      suffixes_[suffix].push_back(flag);
      if (!suffix.empty()) suffix_starts_[SuffixStart(suffix, 0)] = true;
      longest_suffix_ = std::max(longest_suffix_, suffix.size());
    } else {
      return false;  // anything else may change what is accepted
    }
  }
  for (const auto& [flag, left] : rules_left) {
    if (left != 0) return false;
  }
  return utf8;
}

// True when text is flags as FLAG num writes them: numbers below the
// reserved ones, comma between.
bool AreFlags(std::string_view text) {
  for (size_t start = 0;;) {
    const size_t comma = std::min(text.find(',', start), text.size());
    uint16_t flag = 0;
    if (!ParseFlag(text.substr(start, comma - start), &flag)) return false;
    if (comma == text.size()) return true;
    start = comma + 1;
  }
}

bool SuffixDictionary::ReadStems() {
  const std::vector<std::string_view> lines = Lines(dic_text_);
  if (lines.empty()) return false;
  for (const char c : lines[0]) {
    if (c < '0' || c > '9') return false;
  }
  size_t slots = 16;
  while (slots < 3 * lines.size()) slots *= 2;
  slots_.assign(slots, 0);
  stems_.reserve(lines.size() + lines.size() / 8);
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    if (line.empty()) continue;
    const size_t slash = line.find('/');
    const std::string_view word = line.substr(0, slash);
    const std::string_view flags = slash == std::string_view::npos ? std::string_view() : line.substr(slash + 1);
    if (word.empty() || (slash != std::string_view::npos && !AreFlags(flags))) return false;
    for (size_t i = 0; i < word.size();) {
      uint32_t c = 0;
      const int length = DecodeUtf8(word.substr(i), &c);
      if (length <= 0 || !IsDictionaryLetter(c)) return false;
      i += static_cast<size_t>(length);
    }
    AddStem(word, flags, false);
    // Hunspell's hidden form: "McDonald" and "NATO/..." stand as "Mcdonald"
    // and "Nato" for words in capitals.
    const Case type = CaseOf(word, turkish_);
    if (type == Case::kMixed || type == Case::kMixedInitial || (type == Case::kAll && !flags.empty())) {
      hidden_text_.push_back(Encode(SmallWithInitialCapital(Decode(word), turkish_)));
      AddStem(hidden_text_.back(), flags, true);
    }
  }
  return true;
}

bool SuffixDictionary::MayHold(uint64_t hash) const {
  const uint64_t a = (hash >> 20) & (kFilterBits - 1), b = (hash >> 40) & (kFilterBits - 1);
  return (filter_[a / 64] >> (a % 64) & 1) != 0 && (filter_[b / 64] >> (b % 64) & 1) != 0;
}

void SuffixDictionary::AddStem(std::string_view word, std::string_view flags, bool hidden) {
  const size_t mask = slots_.size() - 1;
  const uint64_t hash = Hash(word);
  for (const uint64_t bit : {(hash >> 20) & (kFilterBits - 1), (hash >> 40) & (kFilterBits - 1)}) {
    filter_[bit / 64] |= uint64_t{1} << (bit % 64);
  }
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == 0) {
      slots_[slot] = static_cast<uint32_t>(stems_.size()) + 1;
      stems_.push_back({word, flags, kNone, hidden});
      return;
    }
    const uint32_t first = slots_[slot] - 1;
    if (stems_[first].word != word) continue;
    // The same spelling again. A hidden form never joins a spelling there
    // is; a word takes the place of a hidden form (with its own flags).
    if (hidden) return;
    uint32_t last = first;
    while (stems_[last].next != kNone) last = stems_[last].next;
    if (stems_[last].hidden) {
      stems_[last] = {word, flags, stems_[last].next, false};
      return;
    }
    stems_[last].next = static_cast<uint32_t>(stems_.size());
    stems_.push_back({word, flags, kNone, false});
    return;
  }
}

uint32_t SuffixDictionary::Find(std::string_view word) const {
  const uint64_t hash = Hash(word);
  if (!MayHold(hash)) return kNone;
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t first = slots_[slot] - 1;
    if (stems_[first].word == word) return first;
  }
  return kNone;
}

bool SuffixDictionary::HasFlag(const Stem& stem, const std::vector<uint16_t>& flags) const {
  // The stem's flags are read where they stand in the file: most stems are
  // never asked about.
  uint32_t value = 0;
  for (size_t i = 0; i <= stem.flags.size(); ++i) {
    if (i < stem.flags.size() && stem.flags[i] != ',') {
      value = value * 10 + static_cast<uint32_t>(stem.flags[i] - '0');
      continue;
    }
    if (!stem.flags.empty() && std::find(flags.begin(), flags.end(), value) != flags.end()) return true;
    value = 0;
  }
  return false;
}

bool SuffixDictionary::Check(std::string_view word, bool initial_capital) const {
  for (uint32_t s = Find(word); s != kNone; s = stems_[s].next) {
    if (!initial_capital || !stems_[s].hidden) return true;
  }
  // Stem and suffix, the stem at least one byte.
  const size_t first = word.size() > longest_suffix_ ? word.size() - longest_suffix_ : 1;
  for (size_t cut = std::max<size_t>(first, 1); cut <= word.size(); ++cut) {
    if (cut < word.size() && !suffix_starts_[SuffixStart(word, cut)]) continue;
    const auto suffix = suffixes_.find(word.substr(cut));
    if (suffix == suffixes_.end()) continue;
    for (uint32_t s = Find(word.substr(0, cut)); s != kNone; s = stems_[s].next) {
      if (HasFlag(stems_[s], suffix->second) && (!initial_capital || !stems_[s].hidden)) return true;
    }
  }
  return false;
}

std::optional<bool> SuffixDictionary::Accepts(std::string_view word) const {
  if (word.empty()) return true;
  // Numbers: digits with single separators between them.
  size_t i = 0;
  bool digits = false, separator = false;
  for (; i < word.size(); ++i) {
    const char c = word[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      separator = false;
    } else if ((c == ',' || c == '.' || c == '-') && i > 0 && !separator) {
      separator = true;
    } else {
      break;
    }
  }
  if (i == word.size() && digits && !separator) return true;

  const Case type = CaseOf(word, turkish_);
  if (type == Case::kNone || type == Case::kMixed || type == Case::kMixedInitial) return Check(word, false);
  const std::u32string letters = Decode(word);
  if (type == Case::kAll && (letters[0] == U'İ' || word.find('\'') != std::string_view::npos)) {
    return std::nullopt;
  }
  if (type == Case::kAll && Check(word, false)) return true;
  std::u32string small = letters;
  for (char32_t& c : small) c = ToSmall(c, turkish_);
  if (Check(Encode(SmallWithInitialCapital(letters, turkish_)), type == Case::kInitial)) return true;
  return Check(Encode(small), false);
}

}  // namespace quillon
