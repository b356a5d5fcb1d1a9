// Folding of typed texts and headwords. See fold.h.

#include "engine/fold.h"

#include "engine/code_page.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;
constexpr int kLengthsDiffer = 1000;

// The folded letters of U+00C0..U+00FF, lower case first; "" where the
// character folds to its lower-case self (× and ÷ stay).
constexpr const char* kLatin1Folds[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",       // C0-CF
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",     // D0-DF
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",       // E0-EF
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",      // F0-FF
};

// The fold of one code point beyond ASCII and Latin-1, or nullptr.
const char* FoldBeyondLatin1(uint32_t cp) {
  switch (cp) {
    case 0x011E: case 0x011F: return "g";    // Ğ ğ
    case 0x0130: case 0x0131: return "i";    // İ ı
    case 0x015E: case 0x015F: return "s";    // Ş ş
    case 0x0160: case 0x0161: return "s";    // Š š
    case 0x0152: case 0x0153: return "oe";   // Œ œ
    case 0x0178: return "y";                 // Ÿ
    case 0x017D: case 0x017E: return "z";    // Ž ž
    case 0x2019: case 0x2018: return "'";    // typographic apostrophes
    default: return nullptr;
  }
}

void AppendFold(uint32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp));
    return;
  }
  if (cp >= 0xC0 && cp <= 0xFF && cp != 0xD7 && cp != 0xF7) {
    out->append(kLatin1Folds[cp - 0xC0]);
    return;
  }
  if (const char* fold = FoldBeyondLatin1(cp)) {
    out->append(fold);
    return;
  }
  AppendUtf8(cp, out);
}

}  // namespace

std::vector<uint32_t> CodePointsOfUtf8(std::string_view utf8) {
  std::vector<uint32_t> points;
  while (!utf8.empty()) {
    uint32_t cp = 0;
    const int length = DecodeUtf8(utf8, &cp);
    points.push_back(length > 0 ? cp : kReplacement);
    utf8.remove_prefix(static_cast<size_t>(length > 0 ? length : -length));
  }
  return points;
}

std::vector<uint32_t> CodePointsOfStored(std::string_view stored, int language) {
  const uint16_t* table = CodePageTable(LanguageCodePage(language));
  std::vector<uint32_t> points;
  points.reserve(stored.size());
  for (char c : stored) points.push_back(table[static_cast<uint8_t>(c)]);
  return points;
}

std::string FoldCodePoints(const std::vector<uint32_t>& text) {
  std::string folded;
  folded.reserve(text.size());
  for (uint32_t cp : text) {
    if (cp == '#') break;  // a homograph number follows
    AppendFold(cp, &folded);
  }
  return folded;
}

std::string FoldUtf8(std::string_view utf8) { return FoldCodePoints(CodePointsOfUtf8(utf8)); }

std::string FoldStored(std::string_view stored, int language) {
  const uint16_t* table = CodePageTable(LanguageCodePage(language));
  std::string folded;
  folded.reserve(stored.size());
  for (char c : stored) {
    if (c == '#') break;  // a homograph number follows
    AppendFold(table[static_cast<uint8_t>(c)], &folded);
  }
  return folded;
}

uint32_t LowerCodePoint(uint32_t cp, int language) {
  if (language == kLanguageTurkish) {
    if (cp == 'I') return 0x0131;
    if (cp == 0x0130) return 'i';
  }
  if (cp == 0x0130) return 'i';
  if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;
  switch (cp) {
    case 0x011E: case 0x015E: case 0x0160: case 0x0152: case 0x017D: return cp + 1;
    case 0x0178: return 0xFF;
    default: return cp;
  }
}

bool IsTurkishOnlyLetter(uint32_t cp) {
  return cp == 0x011E || cp == 0x011F || cp == 0x0130 || cp == 0x0131 || cp == 0x015E || cp == 0x015F;
}

std::string MarkDifferences(const std::vector<uint32_t>& typed, const std::vector<uint32_t>& headword,
                            int language, int* count) {
  *count = 0;
  if (typed.size() != headword.size()) {
    *count = kLengthsDiffer;
    return "";
  }
  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  std::string text;
  for (size_t i = 0; i < typed.size(); ++i) {
    const uint32_t from = LowerCodePoint(typed[i], language);
    const uint32_t to = LowerCodePoint(headword[i], language);
    if (from == to) continue;
    ++*count;
    bool seen = false;
    for (const auto& pair : pairs) seen = seen || (pair.first == from && pair.second == to);
    if (seen) continue;
    pairs.emplace_back(from, to);
    if (!text.empty()) text += ", ";
    AppendUtf8(typed[i], &text);  // as typed: "I → i" reads better than "ı → i"

    text += " \xE2\x86\x92 ";  // →
    AppendUtf8(to, &text);
  }
  return text;
}

}  // namespace quillon
