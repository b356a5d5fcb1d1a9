// Hunspell's Turkish dictionary behind TurkishSpeller; see turkish_speller.h.

#include "tools/compiler/turkish_speller.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_set>
#include <vector>

#include "assist/hunspell_lock.h"
#include "assist/utf8_text.h"
#include "tools/compiler/suffix_dictionary.h"
#include "tools/compiler/text_util.h"

#ifdef QUILLON_HAVE_HUNSPELL
#include <hunspell/hunspell.hxx>
#endif

namespace quillon {

namespace {

// Bytes of the UTF-8 character that starts with lead.
size_t Utf8Length(char lead) {
  const unsigned char c = static_cast<unsigned char>(lead);
  return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

// The Turkish alphabet with the circumflexed vowels, small letters.
const char32_t kLetters[] = {U'a', U'b', U'c', U'ç', U'd', U'e', U'f', U'g', U'ğ', U'h', U'ı',
                             U'i', U'j', U'k', U'l', U'm', U'n', U'o', U'ö', U'p', U'r', U's',
                             U'ş', U't', U'u', U'ü', U'v', U'y', U'z', U'â', U'î', U'û'};

}  // namespace

// The dictionary behind a speller: read by SuffixDictionary when its affix
// file only appends suffixes (hunspell-tr), through libhunspell otherwise.
struct TurkishSpeller::Impl {
  std::string aff, dic;
  std::shared_ptr<const SuffixDictionary> plain;
#ifdef QUILLON_HAVE_HUNSPELL
  ~Impl();
  std::unique_ptr<Hunspell> hunspell;
#endif
};

#ifdef QUILLON_HAVE_HUNSPELL

TurkishSpeller::Impl::~Impl() {
  std::lock_guard<std::mutex> guard(HunspellLifetimeLock());
  hunspell.reset();
}

#endif

std::unique_ptr<TurkishSpeller> TurkishSpeller::Open(const std::string& aff, const std::string& dic) {
  // Hunspell reports missing files on stderr and carries on empty: look first.
  if (!std::ifstream(aff) || !std::ifstream(dic)) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->aff = aff;
  impl->dic = dic;
  impl->plain = SuffixDictionary::Open(aff, dic);
#ifdef QUILLON_HAVE_HUNSPELL
  if (impl->plain == nullptr) {
    std::lock_guard<std::mutex> guard(HunspellLifetimeLock());
    impl->hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  }
#else
  if (impl->plain == nullptr) return nullptr;
#endif
  return std::unique_ptr<TurkishSpeller>(new TurkishSpeller(std::move(impl)));
}

std::unique_ptr<TurkishSpeller> TurkishSpeller::Clone() const {
  if (impl_->plain == nullptr) return Open(impl_->aff, impl_->dic);
  auto impl = std::make_unique<Impl>();
  impl->aff = impl_->aff;
  impl->dic = impl_->dic;
  impl->plain = impl_->plain;
  return std::unique_ptr<TurkishSpeller>(new TurkishSpeller(std::move(impl)));
}

bool TurkishSpeller::Spell(const std::string& word) {
  if (impl_->plain != nullptr) {
    const std::optional<bool> accepted = impl_->plain->Accepts(word);
    if (accepted.has_value()) return *accepted;
  }
#ifdef QUILLON_HAVE_HUNSPELL
  if (impl_->hunspell == nullptr) {  // first needed now
    std::lock_guard<std::mutex> guard(HunspellLifetimeLock());
    impl_->hunspell = std::make_unique<Hunspell>(impl_->aff.c_str(), impl_->dic.c_str());
  }
  return impl_->hunspell->spell(word);
#else
  return false;
#endif
}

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
// changed) until f returns false. The texts are made in one buffer: a
// word has hundreds of neighbours.
template <typename F>
void ForEachNeighbour(const std::string& word, F f) {
  static const std::vector<std::string> kLetterBytes = [] {
    std::vector<std::string> bytes;
    for (const char32_t letter : kLetters) bytes.push_back(EncodeUtf8(std::u32string(1, letter)));
    return bytes;
  }();
  std::string text;
  for (size_t at = 0;; ) {
    const size_t next = at < word.size() ? at + Utf8Length(word[at]) : at;
    if (at < word.size() && word.size() > next - at) {
      text.assign(word, 0, at).append(word, next, std::string::npos);
      if (!f(text)) return;
    }
    for (const std::string& letter : kLetterBytes) {
      text.assign(word, 0, at).append(letter).append(word, at, std::string::npos);
      if (!f(text)) return;
      if (at < word.size() && word.compare(at, next - at, letter) != 0) {
        text.assign(word, 0, at).append(letter).append(word, next, std::string::npos);
        if (!f(text)) return;
      }
    }
    if (at == word.size()) return;
    at = next;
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

// Runs f(speller, part, parts) for each of the spellers, the first on this
// thread and every other on a thread of its own.
template <typename F>
void OnEverySpeller(const std::vector<TurkishSpeller*>& spellers, F f) {
  std::vector<std::thread> threads;
  for (size_t part = 1; part < spellers.size(); ++part) {
    threads.emplace_back([&f, &spellers, part] { f(spellers[part], part, spellers.size()); });
  }
  f(spellers[0], 0, spellers.size());
  for (std::thread& t : threads) t.join();
}

// True when the character at byte `at` of word is one of kLetters.
bool IsSmallLetterAt(const std::string& word, size_t at) {
  const std::u32string letter = DecodeUtf8(word.substr(at, Utf8Length(word[at])));
  return letter.size() == 1 && std::find(std::begin(kLetters), std::end(kLetters), letter[0]) != std::end(kLetters);
}

// The known words one letter from a word, found without trying every
// letter: each known word is listed under each of its forms with one letter
// left out. A word one letter longer than w is listed under w; one with a
// letter changed shares w's form without that letter, at the same place.
class NearWords {
 public:
  explicit NearWords(const std::unordered_set<std::string>& known) : known_(known) {
    words_.assign(known.begin(), known.end());
    for (uint32_t w = 0; w < words_.size(); ++w) {
      const std::string& word = words_[w];
      for (size_t at = 0; at < word.size(); at += Utf8Length(word[at])) {
        shortened_.push_back({Hash(Without(word, at)), w, static_cast<uint32_t>(at)});
      }
    }
    std::sort(shortened_.begin(), shortened_.end(), [](const Shortened& a, const Shortened& b) {
      return a.hash != b.hash ? a.hash < b.hash : a.word != b.word ? a.word < b.word : a.at < b.at;
    });
  }

  // The number of known words one letter from word (a letter left out, or
  // one of kLetters added or put in place of another), counted up to 2;
  // *near is set to the one when there is one.
  // REQUIRES: word is not itself known.
  int Count(const std::string& word, std::string* near) const {
    std::vector<const std::string*> found;
    const auto add = [&found](const std::string* w) {
      if (std::find_if(found.begin(), found.end(), [w](const std::string* f) { return *f == *w; }) == found.end()) {
        found.push_back(w);
      }
      return found.size() < 2;
    };
    bool more = true;
    for (size_t at = 0; more && at < word.size(); at += Utf8Length(word[at])) {
      const std::string shorter = Without(word, at);
      const auto it = known_.find(shorter);
      if (it != known_.end()) more = add(&*it);
      // A letter changed: a known word of word's length, the same without the letter at `at`.
      more = more && ForEachLonger(shorter, [&](const std::string& w, size_t w_at) {
        return w_at != at || !IsSmallLetterAt(w, w_at) || add(&w);
      });
    }
    // A letter added.
    if (more) ForEachLonger(word, [&](const std::string& w, size_t w_at) { return !IsSmallLetterAt(w, w_at) || add(&w); });
    if (found.size() == 1) *near = *found[0];
    return static_cast<int>(found.size());
  }

 private:
  struct Shortened {
    uint64_t hash;  // of words_[word] without the letter at byte `at`
    uint32_t word;
    uint32_t at;
  };

  static std::string Without(const std::string& word, size_t at) {
    return word.substr(0, at) + word.substr(at + Utf8Length(word[at]));
  }
  static uint64_t Hash(const std::string& text) { return std::hash<std::string>()(text); }

  // Calls f(w, at) for each known word w that is `shorter` with a letter
  // inserted at byte `at`, until f returns false; false then.
  template <typename F>
  bool ForEachLonger(const std::string& shorter, F f) const {
    const uint64_t hash = Hash(shorter);
    auto it = std::lower_bound(shortened_.begin(), shortened_.end(), hash,
                               [](const Shortened& s, uint64_t h) { return s.hash < h; });
    for (; it != shortened_.end() && it->hash == hash; ++it) {
      const std::string& w = words_[it->word];
      const size_t n = Utf8Length(w[it->at]);
      if (w.size() != shorter.size() + n || w.compare(0, it->at, shorter, 0, it->at) != 0 ||
          w.compare(it->at + n, std::string::npos, shorter, it->at, std::string::npos) != 0) {
        continue;
      }
      if (!f(w, it->at)) return false;
    }
    return true;
  }

  const std::unordered_set<std::string>& known_;
  std::vector<std::string> words_;
  std::vector<Shortened> shortened_;
};

}  // namespace

void CorrectTypos(const std::vector<std::string*>& texts, TurkishSpeller* speller,
                  const std::unordered_set<std::string>* foreign, CompileStats* stats) {
  CorrectTypos(texts, std::vector<TurkishSpeller*>{speller}, foreign, stats);
}

void CorrectTypos(const std::vector<std::string*>& texts, const std::vector<TurkishSpeller*>& spellers,
                  const std::unordered_set<std::string>* foreign, CompileStats* stats) {
  std::unordered_map<std::string, int> occurrences;
  for (const std::string* text : texts) {
    ForEachLetterRun(*text, [&](size_t at, size_t n) { ++occurrences[text->substr(at, n)]; });
  }
  // The known words of the texts. A correction must be one of them: asking
  // the speller about every neighbour of every rejected word costs seconds,
  // so a word none of whose neighbours occurs in the data, or several do, is
  // left without asking; one with a single such neighbour is then checked
  // against the whole dictionary.
  std::vector<const std::string*> checkable;
  for (const auto& [word, count] : occurrences) {
    if (Checkable(word)) checkable.push_back(&word);
  }
  std::vector<char> accepted(checkable.size(), 0);
  OnEverySpeller(spellers, [&](TurkishSpeller* speller, size_t part, size_t parts) {
    for (size_t i = part; i < checkable.size(); i += parts) accepted[i] = speller->Knows(*checkable[i]) ? 1 : 0;
  });
  std::unordered_set<std::string> known;
  for (size_t i = 0; i < checkable.size(); ++i) {
    if (accepted[i] != 0) known.insert(*checkable[i]);
  }
  // The rejected words, in byte order so that the result is the same
  // whatever the number of spellers.
  std::vector<std::pair<std::string, int>> suspects;
  for (const auto& [word, count] : occurrences) {
    if ((count > 2 && !HasInnerCapital(word)) || !Checkable(word) || known.count(word) > 0) continue;
    suspects.emplace_back(word, count);
  }
  std::sort(suspects.begin(), suspects.end());

  // The words with a single known neighbour in the data; only those are
  // worth asking the speller about.
  const NearWords near_words(known);
  std::vector<std::string> nears(suspects.size());
  std::vector<size_t> to_ask;
  for (size_t i = 0; i < suspects.size(); ++i) {
    const std::string& word = suspects[i].first;
    if (foreign != nullptr && foreign->count(word) > 0) continue;
    if (near_words.Count(word, &nears[i]) == 1) to_ask.push_back(i);
  }
  // Each speller takes every n-th word on a thread of its own.
  std::vector<std::string> fixes(suspects.size());
  OnEverySpeller(spellers, [&](TurkishSpeller* speller, size_t part, size_t parts) {
    for (size_t k = part; k < to_ask.size(); k += parts) {
      const size_t i = to_ask[k];
      const std::string& word = suspects[i].first;
      if (IsTwoWords(word, speller)) continue;  // "terketmek": a lost space, not a wrong letter
      if (speller->SingleCorrection(word) == nears[i]) fixes[i] = nears[i];
    }
  });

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
