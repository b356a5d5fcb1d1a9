// The Turkish noun suffix table; see turkish_suffixes.h.

#include "assist/turkish_suffixes.h"

#include <algorithm>

#include "assist/utf8_text.h"

namespace quillon {

namespace {

bool IsVowel(char32_t c) { return std::u32string_view(U"aeıioöuüâîû").find(c) != std::u32string_view::npos; }
bool IsFront(char32_t c) { return std::u32string_view(U"eiöüî").find(c) != std::u32string_view::npos; }
bool IsRound(char32_t c) { return std::u32string_view(U"oöuüû").find(c) != std::u32string_view::npos; }
bool IsVoiceless(char32_t c) { return std::u32string_view(U"çfhkpsşt").find(c) != std::u32string_view::npos; }

// What a suffix's letters depend on: the last letter before it and the last
// vowel's place (a word without vowels counts as back and unrounded).
struct Context {
  char32_t last = 0;
  bool front = false;
  bool round = false;

  void Append(char32_t c) {
    last = c;
    if (IsVowel(c)) {
      front = IsFront(c);
      round = IsRound(c);
    }
  }
};

Context ContextOf(const std::u32string& text) {
  Context context;
  for (const char32_t c : text) context.Append(c);
  return context;
}

// The letters of a suffix template (A, I, D and bracketed buffers as in the
// header) after *context, which is moved past them.
std::u32string Realize(std::u32string_view pattern, Context* context) {
  std::u32string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char32_t c = pattern[i];
    if (c == U'(') {
      c = pattern[i + 1];
      i += 2;  // past the buffer and ')'
      const bool after_vowel = IsVowel(context->last);
      if (c == U'I' ? after_vowel : !after_vowel) continue;
    }
    if (c == U'A') {
      c = context->front ? U'e' : U'a';
    } else if (c == U'I') {
      c = context->front ? (context->round ? U'ü' : U'i') : (context->round ? U'u' : U'ı');
    } else if (c == U'D') {
      c = IsVoiceless(context->last) ? U't' : U'd';
    }
    out.push_back(c);
    context->Append(c);
  }
  return out;
}

struct Slot {
  std::u32string_view pattern;
  bool third_person;  // a possessive after which the cases take n
};

// The slots in their order. A tail may split more than one way (arabanın:
// -nın "of the car", or -n -ın "of your car"); the fewest suffixes win, and
// among as many the first found, so the third person, the most common
// possessive, comes first (evlerinden: -ler -i -nden, not -ler -in -den).
// Their -lArI is read as the plural and -(s)I: evleri -> -ler -i, which shows
// a learner both parts.
const Slot kPlural[] = {{U"lAr", false}};
const Slot kPossessive[] = {{U"(s)I", true},    {U"(I)m", false},  {U"(I)mIz", false},
                            {U"(I)n", false}, {U"(I)nIz", false}};
const Slot kCase[] = {{U"(y)I", false}, {U"(y)A", false},  {U"DA", false},
                      {U"DAn", false},  {U"(n)In", false}, {U"(y)lA", false}};
const Slot kCaseAfterThirdPerson[] = {{U"nI", false},  {U"nA", false},  {U"nDA", false},
                                      {U"nDAn", false}, {U"nIn", false}, {U"(y)lA", false}};

class Splitter {
 public:
  explicit Splitter(std::u32string tail) : tail_(std::move(tail)) {}

  // Depth-first through plural, possessive and case from slot on, keeping
  // in best_ the shortest split that reads the whole tail; true when there is one.
  bool Split(int slot, size_t at, Context context, bool third_person) {
    if (at == tail_.size()) {
      if (parts_.empty() || (found_ && best_.size() <= parts_.size())) return found_;
      best_ = parts_;
      found_ = true;
      return true;
    }
    switch (slot) {
      case 0:
        return TrySlot(kPlural, slot, at, context, third_person);
      case 1:
        return TrySlot(kPossessive, slot, at, context, third_person);
      case 2:
        return third_person ? TrySlot(kCaseAfterThirdPerson, slot, at, context, third_person)
                            : TrySlot(kCase, slot, at, context, third_person);
      default:
        return found_;
    }
  }

  const std::vector<std::u32string>& parts() const { return best_; }

 private:
  template <size_t N>
  bool TrySlot(const Slot (&suffixes)[N], int slot, size_t at, Context context, bool third_person) {
    for (const Slot& suffix : suffixes) {
      Context next = context;
      const std::u32string letters = Realize(suffix.pattern, &next);
      if (tail_.compare(at, letters.size(), letters) != 0) continue;
      parts_.push_back(letters);
      Split(slot + 1, at + letters.size(), next, third_person || suffix.third_person);
      parts_.pop_back();
    }
    return Split(slot + 1, at, context, third_person);  // the slot left empty
  }

  const std::u32string tail_;
  std::vector<std::u32string> parts_;  // the split being tried
  std::vector<std::u32string> best_;
  bool found_ = false;
};

std::vector<std::string> Shown(const std::vector<std::u32string>& parts) {
  std::vector<std::string> out;
  for (const std::u32string& part : parts) out.push_back("-" + EncodeUtf8(part));
  return out;
}

}  // namespace

std::vector<std::string> SplitTurkishNounSuffixes(const std::string& base, const std::string& tail,
                                                  bool lenient) {
  std::u32string letters = TurkishSmallLetters(DecodeUtf8(tail));
  if (!letters.empty() && (letters[0] == U'\'' || letters[0] == U'’')) letters.erase(0, 1);
  const Context context = ContextOf(TurkishSmallLetters(DecodeUtf8(base)));
  Splitter splitter(letters);
  if (splitter.Split(0, 0, context, false)) return Shown(splitter.parts());
  if (!lenient) return {};
  Context other = context;
  other.front = !other.front;
  Splitter loanword(letters);
  if (loanword.Split(0, 0, other, false)) return Shown(loanword.parts());
  return {};
}

std::vector<TurkishNounSplit> TurkishNounSplits(const std::string& word) {
  const std::u32string letters = TurkishSmallLetters(DecodeUtf8(word));
  std::vector<TurkishNounSplit> splits;
  for (size_t cut = 2; cut < letters.size(); ++cut) {
    const std::u32string base = letters.substr(0, cut);
    Splitter splitter(letters.substr(cut));
    if (!splitter.Split(0, 0, ContextOf(base), false)) continue;
    splits.push_back({EncodeUtf8(base), Shown(splitter.parts())});
  }
  return splits;
}

std::vector<std::string> TurkishBaseForms(const std::string& base) {
  std::u32string letters = TurkishSmallLetters(DecodeUtf8(base));
  std::vector<std::string> forms = {EncodeUtf8(letters)};
  if (letters.size() < 2) return forms;
  const char32_t last = letters.back();
  const char32_t before = letters[letters.size() - 2];
  // A stem's final p ç t k (and nk -> ng) softens before a vowel.
  const std::u32string_view soft = U"bcdğg";
  const std::u32string_view hard = U"pçtkk";
  const size_t at = soft.find(last);
  if (at != std::u32string_view::npos && !(last == U'g' && before != U'n')) {
    std::u32string hardened = letters;
    hardened.back() = hard[at];
    forms.push_back(EncodeUtf8(hardened));
  }
  if (!IsVowel(last) && last == before) forms.push_back(EncodeUtf8(letters.substr(0, letters.size() - 1)));
  // A high vowel between the last two consonants drops before a vowel:
  // ağız -> ağzı, burun -> burnu, fikir -> fikri.
  if (!IsVowel(last) && !IsVowel(before) && letters.size() >= 3) {
    std::u32string with_vowel = letters;
    Context context = ContextOf(letters);
    with_vowel.insert(letters.size() - 1, Realize(U"I", &context));
    forms.push_back(EncodeUtf8(with_vowel));
  }
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  return forms;
}

}  // namespace quillon
