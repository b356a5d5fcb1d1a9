// Hunspell's Turkish dictionary behind TurkishSpeller; see turkish_speller.h.

#include "tools/compiler/turkish_speller.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_set>
#include <vector>

#include "assist/hunspell_lock.h"
#include "assist/utf8_text.h"
#include "tools/compiler/text_util.h"

#ifdef QUILLON_HAVE_HUNSPELL
#include <hunspell/hunspell.hxx>
#endif

namespace quillon {

namespace {

// The Turkish alphabet with the circumflexed vowels, small letters.
const char32_t kLetters[] = {U'a', U'b', U'c', U'ç', U'd', U'e', U'f', U'g', U'ğ', U'h', U'ı',
                             U'i', U'j', U'k', U'l', U'm', U'n', U'o', U'ö', U'p', U'r', U's',
                             U'ş', U't', U'u', U'ü', U'v', U'y', U'z', U'â', U'î', U'û'};

}  // namespace

#ifdef QUILLON_HAVE_HUNSPELL

struct TurkishSpeller::Impl {
  Impl(const std::string& aff, const std::string& dic) {
    std::lock_guard<std::mutex> guard(HunspellLifetimeLock());
    hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  }
  ~Impl() {
    std::lock_guard<std::mutex> guard(HunspellLifetimeLock());
    hunspell.reset();
  }
  std::unique_ptr<Hunspell> hunspell;
};

std::unique_ptr<TurkishSpeller> TurkishSpeller::Open(const std::string& aff, const std::string& dic) {
  // Hunspell reports missing files on stderr and carries on empty: look first.
  if (!std::ifstream(aff) || !std::ifstream(dic)) return nullptr;
  std::unique_ptr<TurkishSpeller> speller(new TurkishSpeller(std::make_unique<Impl>(aff, dic)));
  return speller;
}

bool TurkishSpeller::Spell(const std::string& word) { return impl_->hunspell->spell(word); }

#else

struct TurkishSpeller::Impl {};

std::unique_ptr<TurkishSpeller> TurkishSpeller::Open(const std::string&, const std::string&) {
  return nullptr;
}

bool TurkishSpeller::Spell(const std::string&) { return false; }

#endif

TurkishSpeller::TurkishSpeller(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TurkishSpeller::~TurkishSpeller() = default;

bool TurkishSpeller::Knows(const std::string& word) {
  const auto it = known_.find(word);
  if (it != known_.end()) return it->second;
  const bool known = Spell(word);
  known_.emplace(word, known);
  return known;
}

namespace {

// Calls f with every text one letter from word (a letter left out, added or
// changed) until f returns false.
template <typename F>
void ForEachNeighbour(const std::string& word, F f) {
  const std::u32string letters = DecodeUtf8(word);
  for (size_t i = 0; i <= letters.size(); ++i) {
    if (i < letters.size()) {
      std::u32string c = letters;
      c.erase(i, 1);
      if (!c.empty() && !f(EncodeUtf8(c))) return;
    }
    for (const char32_t letter : kLetters) {
      std::u32string inserted = letters;
      inserted.insert(i, 1, letter);
      if (!f(EncodeUtf8(inserted))) return;
      if (i < letters.size() && letters[i] != letter) {
        std::u32string changed = letters;
        changed[i] = letter;
        if (!f(EncodeUtf8(changed))) return;
      }
    }
  }
}

}  // namespace

std::string TurkishSpeller::SingleCorrection(const std::string& word) {
  std::set<std::string> found;
  ForEachNeighbour(word, [&](const std::string& text) {
    if (text != word && Spell(text)) found.insert(text);
    return found.size() <= 1;
  });
  return found.size() == 1 ? *found.begin() : std::string();
}

namespace {

// The words of text: runs of letters, UTF-8 letters included.
template <typename F>
void ForEachWord(const std::string& text, F f) {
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

// True when a capital stands inside a word of small letters ("üIkü", "taS"):
// a scanning error however often it occurs.
bool HasInnerCapital(const std::string& word) {
  const std::u32string letters = DecodeUtf8(word);
  for (size_t i = 1; i < letters.size(); ++i) {
    const char32_t c = letters[i];
    if ((c >= U'A' && c <= U'Z') || c == U'Ç' || c == U'Ğ' || c == U'İ' || c == U'Ö' || c == U'Ş' ||
        c == U'Ü') {
      return true;
    }
  }
  return false;
}

// True for a word worth checking: three letters or more, letters only, none
// of them a capital but an inner one.
bool Checkable(const std::string& word) {
  const std::u32string letters = DecodeUtf8(word);
  if (letters.size() < 3) return false;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t c = letters[i];
    if (i > 0 && ((c >= U'A' && c <= U'Z') || c == U'Ç' || c == U'Ğ' || c == U'İ' || c == U'Ö' || c == U'Ş' ||
                  c == U'Ü')) {
      continue;
    }
    bool letter = false;
    for (const char32_t l : kLetters) letter = letter || l == c;
    if (!letter) return false;
  }
  return true;
}

// True when word is two known words run together ("terketmek").
bool IsTwoWords(const std::string& word, TurkishSpeller* speller) {
  for (size_t cut = 2; cut + 2 <= word.size(); ++cut) {
    if ((static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) continue;
    if (speller->Knows(word.substr(0, cut)) && speller->Knows(word.substr(cut))) return true;
  }
  return false;
}

}  // namespace

void CorrectTypos(const std::vector<std::string*>& texts, TurkishSpeller* speller,
                  const std::unordered_set<std::string>* foreign, CompileStats* stats) {
  CorrectTypos(texts, std::vector<TurkishSpeller*>{speller}, foreign, stats);
}

void CorrectTypos(const std::vector<std::string*>& texts, const std::vector<TurkishSpeller*>& spellers,
                  const std::unordered_set<std::string>* foreign, CompileStats* stats) {
  TurkishSpeller* const first = spellers.front();
  std::unordered_map<std::string, int> occurrences;
  for (const std::string* text : texts) {
    ForEachWord(*text, [&](size_t at, size_t n) { ++occurrences[text->substr(at, n)]; });
  }
  // The known words of the texts. A correction must be one of them: asking
  // the speller about every neighbour of every rejected word costs seconds,
  // so a word none of whose neighbours occurs in the data, or several do, is
  // left without asking; one with a single such neighbour is then checked
  // against the whole dictionary.
  std::unordered_set<std::string> known;
  for (const auto& [word, count] : occurrences) {
    if (Checkable(word) && first->Knows(word)) known.insert(word);
  }
  // The rejected words, in byte order so that the result is the same
  // whatever the number of spellers.
  std::vector<std::pair<std::string, int>> suspects;
  for (const auto& [word, count] : occurrences) {
    if ((count > 2 && !HasInnerCapital(word)) || !Checkable(word) || known.count(word) > 0) continue;
    suspects.emplace_back(word, count);
  }
  std::sort(suspects.begin(), suspects.end());

  // Each speller takes every n-th word on a thread of its own.
  std::vector<std::string> fixes(suspects.size());
  auto work = [&](size_t part) {
    TurkishSpeller* speller = spellers[part];
    for (size_t i = part; i < suspects.size(); i += spellers.size()) {
      const std::string& word = suspects[i].first;
      if (foreign != nullptr && foreign->count(word) > 0) continue;
      if (IsTwoWords(word, speller)) continue;  // "terketmek": a lost space, not a wrong letter
      std::string near;
      int in_data = 0;
      ForEachNeighbour(word, [&](const std::string& text) {
        if (known.count(text) > 0 && text != near) {
          near = text;
          ++in_data;
        }
        return in_data <= 1;
      });
      if (in_data == 1 && speller->SingleCorrection(word) == near) fixes[i] = near;
    }
  };
  std::vector<std::thread> threads;
  for (size_t part = 1; part < spellers.size(); ++part) threads.emplace_back(work, part);
  work(0);
  for (std::thread& t : threads) t.join();

  std::unordered_map<std::string, std::string> corrections;
  for (size_t i = 0; i < suspects.size(); ++i) {
    if (fixes[i].empty()) {
      stats->Add(Fix::kTypoLeft, suspects[i].second);
    } else {
      corrections.emplace(suspects[i].first, fixes[i]);
    }
  }
  if (corrections.empty()) return;
  for (std::string* text : texts) {
    std::string out;
    size_t copied = 0;
    ForEachWord(*text, [&](size_t at, size_t n) {
      const auto it = corrections.find(text->substr(at, n));
      if (it == corrections.end()) return;
      out.append(*text, copied, at - copied);
      out += it->second;
      copied = at + n;
      stats->Add(Fix::kTypoCorrected);
    });
    if (copied == 0) continue;
    out.append(*text, copied, std::string::npos);
    *text = std::move(out);
  }
}

}  // namespace quillon
