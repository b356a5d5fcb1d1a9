// Hunspell's Turkish dictionary behind TurkishSpeller; see turkish_speller.h.

#include "tools/compiler/turkish_speller.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_set>
#include <vector>

#include "tools/compiler/text_util.h"

#ifdef QUILLON_HAVE_HUNSPELL
#include <hunspell/hunspell.hxx>
#endif

namespace quillon {

namespace {

// UTF-8 to code points and back; the words come from text already checked
// to be UTF-8.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (const char32_t cp : s) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

// The Turkish alphabet with the circumflexed vowels, small letters.
const char32_t kLetters[] = {U'a', U'b', U'c', U'ç', U'd', U'e', U'f', U'g', U'ğ', U'h', U'ı',
                             U'i', U'j', U'k', U'l', U'm', U'n', U'o', U'ö', U'p', U'r', U's',
                             U'ş', U't', U'u', U'ü', U'v', U'y', U'z', U'â', U'î', U'û'};

}  // namespace

#ifdef QUILLON_HAVE_HUNSPELL

// libhunspell keeps one process-wide UTF-8 table, made by the first speller
// and freed by the last through a plain counter: two spellers made or
// destroyed at once on two threads race on it (and leak or free it twice).
// Making and destroying them one at a time is enough; once made, each speller
// is used by one thread only.
std::mutex& HunspellLifetimeLock() {
  static std::mutex lock;
  return lock;
}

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
  const std::u32string letters = Decode(word);
  for (size_t i = 0; i <= letters.size(); ++i) {
    if (i < letters.size()) {
      std::u32string c = letters;
      c.erase(i, 1);
      if (!c.empty() && !f(Encode(c))) return;
    }
    for (const char32_t letter : kLetters) {
      std::u32string inserted = letters;
      inserted.insert(i, 1, letter);
      if (!f(Encode(inserted))) return;
      if (i < letters.size() && letters[i] != letter) {
        std::u32string changed = letters;
        changed[i] = letter;
        if (!f(Encode(changed))) return;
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

// True when a capital stands inside a word of small letters ("üIkü", "taS"):
// a scanning error however often it occurs.
bool HasInnerCapital(const std::string& word) {
  const std::u32string letters = Decode(word);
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
  const std::u32string letters = Decode(word);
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
    ForEachLetterRun(*text, [&](size_t at, size_t n) { ++occurrences[text->substr(at, n)]; });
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
  stats->Add(Fix::kTypoCorrected, static_cast<int64_t>(ReplaceWords(texts, corrections)));
}

}  // namespace quillon
