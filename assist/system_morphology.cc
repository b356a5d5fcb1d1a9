// Hunspell, WordNet's exception lists and the Turkish suffix table behind
// one StemSource; see system_morphology.h.

#include "assist/system_morphology.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "assist/hunspell_lock.h"
#include "assist/turkish_suffixes.h"
#include "assist/utf8_text.h"
#include "assist/wordnet_exceptions.h"
#include "engine/script_class.h"

#ifdef QUILLON_HAVE_HUNSPELL
#include <hunspell/hunspell.h>

#include "assist/shared_library.h"
#endif

namespace quillon {

namespace {

#ifdef QUILLON_HAVE_HUNSPELL

// The functions of libhunspell's C interface that a dictionary calls.
struct HunspellFunctions {
  decltype(&Hunspell_create) Create = nullptr;
  decltype(&Hunspell_destroy) Destroy = nullptr;
  decltype(&Hunspell_spell) Spell = nullptr;
  decltype(&Hunspell_stem) Stem = nullptr;
  decltype(&Hunspell_free_list) FreeList = nullptr;
  decltype(&Hunspell_get_dic_encoding) GetDicEncoding = nullptr;
};

// libhunspell's functions, loaded by the first call (the first lookup that
// misses, not the start of the program); null when the library or one of
// them is missing.
const HunspellFunctions* LibHunspell() {
  static const HunspellFunctions* const functions = []() -> const HunspellFunctions* {
    static SharedLibrary library;
    static HunspellFunctions loaded;
    if (!library.Open({"libhunspell-1.7.so.0", "libhunspell.so"})) return nullptr;
    const bool complete = library.Bind("Hunspell_create", &loaded.Create) &&
                          library.Bind("Hunspell_destroy", &loaded.Destroy) &&
                          library.Bind("Hunspell_spell", &loaded.Spell) &&
                          library.Bind("Hunspell_stem", &loaded.Stem) &&
                          library.Bind("Hunspell_free_list", &loaded.FreeList) &&
                          library.Bind("Hunspell_get_dic_encoding", &loaded.GetDicEncoding);
    return complete ? &loaded : nullptr;
  }();
  return functions;
}

// One Hunspell dictionary in UTF-8.
class HunspellDictionary {
 public:
  // The dictionary `name` (en_US) from the first of dirs that holds both its
  // files; null when none does, it is not in UTF-8 (our words are), or
  // libhunspell is not installed.
  static std::unique_ptr<HunspellDictionary> Open(const std::vector<std::string>& dirs, const std::string& name) {
    const HunspellFunctions* hunspell = LibHunspell();
    if (hunspell == nullptr) return nullptr;
    for (const std::string& dir : dirs) {
      const std::string aff = dir + "/" + name + ".aff";
      const std::string dic = dir + "/" + name + ".dic";
      // Hunspell reports missing files on stderr and carries on empty: look first.
      if (!std::ifstream(aff) || !std::ifstream(dic)) continue;
      std::unique_ptr<HunspellDictionary> dictionary(new HunspellDictionary(*hunspell, aff, dic));
      if (dictionary->handle_ == nullptr) return nullptr;
      const char* encoding = hunspell->GetDicEncoding(dictionary->handle_);
      if (encoding == nullptr || std::string_view(encoding) != "UTF-8") return nullptr;
      return dictionary;
    }
    return nullptr;
  }

  ~HunspellDictionary() {
    if (handle_ == nullptr) return;
    std::lock_guard<std::mutex> guard(HunspellLifetimeLock());
    hunspell_.Destroy(handle_);
  }
  HunspellDictionary(const HunspellDictionary&) = delete;
  HunspellDictionary& operator=(const HunspellDictionary&) = delete;

  std::vector<std::string> Stems(const std::string& word) const {
    char** list = nullptr;
    const int count = hunspell_.Stem(handle_, &list, word.c_str());
    std::vector<std::string> stems;
    for (int i = 0; i < count; ++i) stems.emplace_back(list[i]);
    if (list != nullptr) hunspell_.FreeList(handle_, &list, count);
    return stems;
  }

  // True when word is spelled right and is its own stem: a dictionary form,
  // not an inflected one.
  bool IsDictionaryForm(const std::string& word) const {
    if (hunspell_.Spell(handle_, word.c_str()) == 0) return false;
    const std::vector<std::string> stems = Stems(word);
    return std::find(stems.begin(), stems.end(), word) != stems.end();
  }

 private:
  HunspellDictionary(const HunspellFunctions& hunspell, const std::string& aff, const std::string& dic)
      : hunspell_(hunspell) {
    std::lock_guard<std::mutex> guard(HunspellLifetimeLock());
    handle_ = hunspell_.Create(aff.c_str(), dic.c_str());
  }

  const HunspellFunctions& hunspell_;
  Hunhandle* handle_ = nullptr;
};

#else

// Without libhunspell there is no dictionary to open.
class HunspellDictionary {
 public:
  static std::unique_ptr<HunspellDictionary> Open(const std::vector<std::string>&, const std::string&) {
    return nullptr;
  }
  std::vector<std::string> Stems(const std::string&) const { return {}; }
  bool IsDictionaryForm(const std::string&) const { return false; }
};

#endif

std::string AsciiSmall(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

bool IsAsciiVowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

// What an English word has beyond its stem, as typed: "ed" of abandoned,
// "ing" of running (the doubled n belongs to the spelling of the stem),
// "ies" of studies; empty when the stem is no prefix of the word but for its
// last letter (went -> go).
std::string EnglishStripped(const std::string& word, const std::string& stem) {
  const std::string small = AsciiSmall(word);
  const std::string small_stem = AsciiSmall(stem);
  size_t common = 0;
  while (common < small.size() && common < small_stem.size() && small[common] == small_stem[common]) ++common;
  if (common == 0 || common + 1 < small_stem.size()) return "";
  if (common == small_stem.size() && common + 1 < small.size() && small[common] == small_stem.back() &&
      !IsAsciiVowel(small[common])) {
    ++common;
  }
  return word.substr(common);
}

// English regular endings and what replaces them, tried when neither
// Hunspell nor WordNet knows the form (Hunspell lists "running" as a word of
// its own). Each result must be a dictionary form.
struct Detachment {
  const char* ending;
  const char* replacement;
};
const Detachment kEnglishEndings[] = {
    {"ies", "y"}, {"ches", "ch"}, {"shes", "sh"}, {"xes", "x"}, {"ses", "s"}, {"zes", "z"}, {"men", "man"},
    {"es", "e"},  {"es", ""},     {"s", ""},      {"ied", "y"}, {"ed", "e"},  {"ed", ""},   {"ing", "e"},
    {"ing", ""},  {"iest", "y"},  {"ier", "y"},   {"est", "e"}, {"est", ""},  {"er", "e"},  {"er", ""},
};

class SystemMorphology : public StemSource {
 public:
  SystemMorphology(std::unique_ptr<HunspellDictionary> english, std::unique_ptr<HunspellDictionary> turkish,
                   WordNetExceptions irregular)
      : english_(std::move(english)), turkish_(std::move(turkish)), irregular_(std::move(irregular)) {}

  std::vector<StemAnalysis> Analyze(const std::string& word, int language) const override {
    if (language == kLanguageEnglish) return AnalyzeEnglish(word);
    if (language == kLanguageTurkish && turkish_ != nullptr) return AnalyzeTurkish(word);
    return {};
  }

 private:
  std::vector<StemAnalysis> AnalyzeEnglish(const std::string& word) const {
    const std::string small = AsciiSmall(word);
    std::vector<std::string> stems;
    auto add = [&](const std::string& stem) {
      if (!stem.empty() && AsciiSmall(stem) != small && std::find(stems.begin(), stems.end(), stem) == stems.end())
        stems.push_back(stem);
    };
    if (english_ != nullptr) {
      for (const std::string& stem : english_->Stems(word)) add(stem);
    }
    for (const std::string& stem : irregular_.Bases(small)) add(stem);
    if (stems.empty() && english_ != nullptr) {
      for (const Detachment& rule : kEnglishEndings) {
        const size_t n = std::char_traits<char>::length(rule.ending);
        if (small.size() <= n + 1 || small.compare(small.size() - n, n, rule.ending) != 0) continue;
        std::string stem = small.substr(0, small.size() - n);
        // A doubled last consonant before -ed, -ing, -er, -est: run-n-ing.
        const bool doubled = stem.size() > 2 && stem.back() == stem[stem.size() - 2] && !IsAsciiVowel(stem.back());
        if (*rule.replacement == '\0' && doubled && english_->IsDictionaryForm(stem.substr(0, stem.size() - 1))) {
          stem.pop_back();
        }
        stem += rule.replacement;
        if (english_->IsDictionaryForm(stem)) add(stem);
      }
    }
    std::vector<StemAnalysis> analyses;
    for (const std::string& stem : stems) analyses.push_back({stem, EnglishStripped(word, stem), {}});
    return analyses;
  }

  std::vector<StemAnalysis> AnalyzeTurkish(const std::string& word) const {
    const std::u32string typed = DecodeUtf8(word);
    const std::u32string small = TurkishSmallLetters(typed);
    std::vector<StemAnalysis> analyses;
    auto add = [&](const std::string& stem, size_t base_length, std::vector<std::string> suffixes) {
      if (TurkishSmallLetters(DecodeUtf8(stem)) == small) return;
      for (const StemAnalysis& analysis : analyses) {
        if (analysis.stem == stem) return;
      }
      analyses.push_back({stem, EncodeUtf8(typed.substr(base_length)), std::move(suffixes)});
    };
    for (const std::string& stem : turkish_->Stems(word)) {
      const size_t cut = TypedBaseLength(small, TurkishSmallLetters(DecodeUtf8(stem)));
      if (cut == std::u32string::npos) {
        add(stem, typed.size(), {});
        continue;
      }
      add(stem, cut,
          SplitTurkishNounSuffixes(EncodeUtf8(small.substr(0, cut)), EncodeUtf8(small.substr(cut)), true));
    }
    if (!analyses.empty()) return analyses;
    // Hunspell's Turkish dictionary lists the forms of a softened stem as
    // words of their own (kitabımızdan, çocuğun): split them by the table and
    // let the dictionary confirm the stem. The shortest confirmed base is the
    // reading; the longer ones are those same listed forms (kitabı, kitabımız).
    for (const TurkishNounSplit& split : TurkishNounSplits(word)) {
      for (const std::string& form : TurkishBaseForms(split.base)) {
        if (turkish_->IsDictionaryForm(form)) {
          add(form, DecodeUtf8(split.base).size(), split.suffixes);
          return analyses;
        }
      }
    }
    return analyses;
  }

  // How many letters of word spell stem as typed: all of stem, or stem
  // softened or with its vowel dropped (kitab-ı for kitap, ağz-ı for ağız);
  // npos when word does not spell stem at its start.
  static size_t TypedBaseLength(const std::u32string& word, const std::u32string& stem) {
    if (word.compare(0, stem.size(), stem) == 0) return stem.size();
    for (const size_t cut : {stem.size(), stem.size() - 1}) {
      if (cut == 0 || cut > word.size()) continue;
      const std::vector<std::string> forms = TurkishBaseForms(EncodeUtf8(word.substr(0, cut)));
      if (std::find(forms.begin(), forms.end(), EncodeUtf8(stem)) != forms.end()) return cut;
    }
    return std::u32string::npos;
  }

  std::unique_ptr<HunspellDictionary> english_;
  std::unique_ptr<HunspellDictionary> turkish_;
  WordNetExceptions irregular_;
};

}  // namespace

std::unique_ptr<StemSource> OpenMorphology(const MorphologyPaths& paths) {
  std::unique_ptr<HunspellDictionary> english = HunspellDictionary::Open(paths.hunspell_dirs, "en_US");
  std::unique_ptr<HunspellDictionary> turkish = HunspellDictionary::Open(paths.hunspell_dirs, "tr_TR");
  WordNetExceptions irregular;
  irregular.Load(paths.wordnet_dir);
  if (english == nullptr && turkish == nullptr && irregular.empty()) return nullptr;
  return std::make_unique<SystemMorphology>(std::move(english), std::move(turkish), std::move(irregular));
}

std::unique_ptr<StemSource> OpenSystemMorphology() { return OpenMorphology(MorphologyPaths()); }

bool MorphologyHasHunspell() {
#ifdef QUILLON_HAVE_HUNSPELL
  return LibHunspell() != nullptr;
#else
  return false;
#endif
}

}  // namespace quillon
