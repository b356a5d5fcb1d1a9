// make_corpus writes the fuzzer's starting corpus: headword index files built
// by the writer, so that mutations start from files the reader accepts and
// reach past the header into the trees, the token table and the entries.
//
//   make_corpus OUT_DIR
//
// The files cover both languages, narrow and wide addresses, several block
// sizes, with and without tokens, and word lists from one word to a few
// thousand, including the awkward ones: repeated headwords, equal normalised
// forms, accents, ligatures, homograph numbers and words near the length limit.
// The output is the same on every run.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "writer/headword_index_writer.h"
#include "writer/headword_sort.h"

namespace quillon {
namespace {

using Tokens = HeadwordIndexOptions::Tokens;

struct Variant {
  int block_size;  // 0: the writer chooses
  Tokens tokens;
  bool wide;
};

const Variant kVariants[] = {
    {0, Tokens::kAuto, false},    {2, Tokens::kNever, false}, {4, Tokens::kAlways, true},
    {16, Tokens::kAlways, false}, {64, Tokens::kNever, true}, {256, Tokens::kAuto, true},
};

// Large lists make slow inputs; they get only these variants.
const Variant kLargeVariants[] = {{0, Tokens::kAuto, false}, {16, Tokens::kAlways, true}};
constexpr size_t kLargeList = 500;

const char* TokensName(Tokens t) {
  switch (t) {
    case Tokens::kAuto:
      return "auto";
    case Tokens::kNever:
      return "never";
    case Tokens::kAlways:
      return "always";
  }
  return "?";
}

// Words that take the orderings and the normalised search to their edges.
// clang-format off
std::vector<std::string> AwkwardEnglish() {
  return {
      "a", "b", "a [b]", "a(b)", "(to) be", "be", "bee", "to be", "don't!", "dont", "re-enter", "reenter",
      "re enter", "lead", "lead", "lead", "Turkey", "turkey", "TURKEY", "caf\xE9", "cafe", "Caf\xC9",
      "\x9Cuvre", "oeuvre", "oex", "stra\xDF" "e", "strasse", "international", "internationalise",
      "internationalism", "interaction", "interactive", "under-the-counter", "under the weather",
      "well-being", "well-known", "x-ray", "X-ray", "?", "...", "a.m.", "`quoted`", "semi;colon",
      std::string(200, 'q') + "long", std::string(250, 'z'),
  };
}

std::vector<std::string> AwkwardTurkish() {
  return {
      "\xE7i\xE7" "ek", "\xE7" "ay", "cam", "a\xF0" "a\xE7", "a\xF0" "abey", "\xFDs\xFD", "\xFD\xFE\xFDk",
      "i\xF0ne", "inek", "\xD6\xF0retmen", "\xF6\xF0retmen", "okul", "\xFE" "eker", "sabah", "\xFCz\xFCm",
      "uzun", "g\xF6z", "g\xF6k", "y\xFCz#1", "y\xFCz#2", "y\xFCz", "\xDDstanbul", "istanbul", "ISPARTA",
      "s\xF6zl\xFCk", "s\xF6zl\xFCk\xE7\xFC", "s\xF6zl\xFCkler", "ba\xFE-\xE7" "avu\xFE", "ba\xFE" "bakan",
      "kitap", "kitapl\xFDk", "kitap\xE7\xFD", std::string(230, 'k'),
  };
}
// clang-format on

// Distinct words of one to four syllables; in Turkish with its own letters.
std::vector<std::string> GeneratedWords(size_t count, int language, std::mt19937* random) {
  static const char* const kEnglish[] = {"ba",  "con",  "de", "ex",   "fi", "gra", "hu",  "in",
                                         "jo",  "ka",   "lu", "ment", "no", "pre", "qui", "ro",
                                         "sta", "tion", "un", "ver",  "wa", "xy",  "ze"};
  static const char* const kTurkish[] = {"ba",
                                         "\xE7"
                                         "ok",
                                         "da",
                                         "e\xF0",
                                         "g\xF6",
                                         "h\xFC",
                                         "\xFDl",
                                         "ka",
                                         "ler",
                                         "lar",
                                         "m\xFC",
                                         "\xF6n",
                                         "\xFE"
                                         "e",
                                         "ta",
                                         "\xFCn",
                                         "ya",
                                         "z\xFD",
                                         "c\xFC"};
  const char* const* syllables = language == 2 ? kTurkish : kEnglish;
  const size_t syllable_count =
      language == 2 ? sizeof(kTurkish) / sizeof(kTurkish[0]) : sizeof(kEnglish) / sizeof(kEnglish[0]);
  std::uniform_int_distribution<size_t> pick(0, syllable_count - 1);
  std::uniform_int_distribution<int> length(1, 4);
  std::set<std::string> words;
  while (words.size() < count) {
    std::string w;
    for (int n = length(*random); n > 0; --n) w += syllables[pick(*random)];
    words.insert(w);
  }
  return std::vector<std::string>(words.begin(), words.end());
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

class CorpusWriter {
 public:
  explicit CorpusWriter(std::string dir) : dir_(std::move(dir)) {}

  // Builds one file per variant from words; false on any failure.
  bool Add(const std::string& name, int language, std::vector<std::string> words) {
    SortedHeadwords sorted = SortHeadwords(std::move(words), language);
    if (sorted.words.empty()) {
      std::fprintf(stderr, "make_corpus: %s: no word can be placed\n", name.c_str());
      return false;
    }
    const bool large = sorted.words.size() > kLargeList;
    const Variant* begin = large ? std::begin(kLargeVariants) : std::begin(kVariants);
    const Variant* end = large ? std::end(kLargeVariants) : std::end(kVariants);
    for (const Variant* v = begin; v != end; ++v) {
      HeadwordIndexOptions options;
      options.language = language;
      options.block_size = v->block_size;
      options.tokens = v->tokens;
      options.force_wide = v->wide;
      std::string bytes;
      const Status s = BuildHeadwordIndex(sorted.words, options, &bytes);
      const std::string file = dir_ + "/l" + std::to_string(language) + "-" + name + "-b" +
                               std::to_string(v->block_size) + "-tokens-" + TokensName(v->tokens) +
                               (v->wide ? "-wide" : "-narrow") + ".bin";
      if (!s.ok()) {
        std::fprintf(stderr, "make_corpus: %s: %s\n", file.c_str(), s.ToString().c_str());
        return false;
      }
      if (!WriteFile(file, bytes)) {
        std::fprintf(stderr, "make_corpus: cannot write %s: %s\n", file.c_str(), std::strerror(errno));
        return false;
      }
      ++files_;
    }
    return true;
  }

  int files() const { return files_; }

 private:
  std::string dir_;
  int files_ = 0;
};

int Main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_corpus OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "make_corpus: cannot create %s: %s\n", dir.c_str(), std::strerror(errno));
    return 1;
  }

  std::mt19937 random(1989);
  CorpusWriter corpus(dir);
  bool ok = true;
  for (int language : {1, 2}) {
    std::vector<std::string> awkward = language == 1 ? AwkwardEnglish() : AwkwardTurkish();
    ok = ok && corpus.Add("awkward", language, awkward);
    for (size_t count : {1, 5, 40, 300}) {
      ok = ok &&
           corpus.Add("words" + std::to_string(count), language, GeneratedWords(count, language, &random));
    }
    std::vector<std::string> mixed = GeneratedWords(2000, language, &random);
    mixed.insert(mixed.end(), awkward.begin(), awkward.end());
    ok = ok && corpus.Add("mixed2000", language, mixed);
  }
  if (!ok) return 1;
  std::printf("make_corpus: %d index files in %s\n", corpus.files(), dir.c_str());
  return 0;
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) { return quillon::Main(argc, argv); }
