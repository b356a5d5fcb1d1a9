// make_corpus writes the fuzzers' starting corpora, built by the writer, so
// that mutations start from files the readers accept and reach past the
// headers into the trees, the token tables and the entries.
//
//   make_corpus OUT_DIR                  headword index files (fuzz_headword_index)
//   make_corpus records OUT_DIR          record files (fuzz_record_file)
//   make_corpus database OUT_DIR         four files joined (fuzz_database)
//   make_corpus dictd OUT_DIR            a .index and a .dict.dz joined (fuzz_dictd)
//
// For the index fuzzer:
// The files cover both languages, narrow and wide addresses, several block
// sizes, with and without tokens, and word lists from one word to a few
// thousand, including the awkward ones: repeated headwords, equal normalised
// forms, accents, ligatures, homograph numbers and words near the length limit.
// The output is the same on every run.

#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/test_dictionary.h"
#include "fuzz/fuzz_input.h"
#include "writer/database_writer.h"
#include "writer/headword_index_writer.h"
#include "writer/headword_sort.h"
#include "writer/record_writer.h"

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

int MakeIndexCorpus(const std::string& dir) {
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

// A two-way dictionary of `count` headwords a side, each with up to six
// translations of varied word classes, so that records take every number
// format and run length.
DictionarySource GeneratedSource(size_t count, std::mt19937* random) {
  DictionarySource source;
  const std::vector<std::string> words[2] = {GeneratedWords(count, 1, random), GeneratedWords(count, 2, random)};
  for (int side = 0; side < 2; ++side) {
    for (const std::string& w : words[side]) {
      SourceEntry entry{w, {}};
      const int n = static_cast<int>((*random)() % 7);
      for (int t = 0; t < n; ++t) {
        const std::string& target = words[1 - side][(*random)() % count];
        entry.translations.push_back({target, static_cast<uint8_t>((*random)() % 3 == 0 ? 1 : (*random)() % 20)});
      }
      source.entries[side].push_back(std::move(entry));
    }
  }
  return source;
}

bool WriteNamed(const std::string& dir, const std::string& name, const std::string& bytes, int* files) {
  const std::string path = dir + "/" + name;
  if (!WriteFile(path, bytes)) {
    std::fprintf(stderr, "make_corpus: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  ++*files;
  return true;
}

// Record files and whole databases from the test dictionary and generated ones.
int MakeDatabaseCorpus(const std::string& dir, bool whole_database) {
  std::mt19937 random(2024);
  std::vector<std::pair<std::string, DictionarySource>> sources;
  sources.emplace_back("small", SmallDictionarySource());
  for (size_t count : {3, 40, 400}) sources.emplace_back("gen" + std::to_string(count), GeneratedSource(count, &random));
  int files = 0;
  for (const auto& [name, source] : sources) {
    std::string bytes[4];
    const Status s = BuildDatabaseFiles(source, bytes, nullptr);
    if (!s.ok()) {
      std::fprintf(stderr, "make_corpus: %s: %s\n", name.c_str(), s.ToString().c_str());
      return 1;
    }
    if (whole_database) {
      if (!WriteNamed(dir, name + ".db", JoinParts({bytes[0], bytes[1], bytes[2], bytes[3]}), &files)) return 1;
      continue;
    }
    if (!WriteNamed(dir, name + "-l1l2.rc", bytes[2], &files)) return 1;
    if (!WriteNamed(dir, name + "-l2l1.rc", bytes[3], &files)) return 1;
  }
  if (!whole_database) {
    // The same records at the block sizes and address forms the chooser
    // would not pick for so few.
    std::vector<TranslationList> records;
    for (int i = 0; i < 300; ++i) {
      TranslationList list;
      for (int t = static_cast<int>(random() % 9); t > 0; --t) {
        list.push_back({static_cast<WordClassTag>(random() % 40), static_cast<int32_t>(random() % 70000)});
      }
      records.push_back(list);
    }
    for (const RecordFileOptions options : {RecordFileOptions{2, false}, RecordFileOptions{16, true},
                                            RecordFileOptions{256, false}}) {
      std::string bytes;
      if (!BuildRecordFile(records, options, &bytes).ok()) return 1;
      const std::string name = "b" + std::to_string(options.block_size) + (options.force_wide ? "-wide" : "") + ".rc";
      if (!WriteNamed(dir, name, bytes, &files)) return 1;
    }
  }
  std::printf("make_corpus: %d files in %s\n", files, dir.c_str());
  return 0;
}

// data as one gzip member, as dictzip writes it (its random-access table in
// the header's extra field is left out: the reader does not need it).
std::string Gzip(const std::string& data) {
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
  std::string out(deflateBound(&zs, data.size()) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return rc == Z_STREAM_END ? out : "";
}

std::string DictdBase64(uint64_t value) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[value % 64]);
    value /= 64;
  } while (value != 0);
  return out;
}

// Small dictionaries in the shape FreeDict ships: numbered senses, labels,
// pronunciations, Turkish letters in UTF-8, a 00-database entry.
int MakeDictdCorpus(const std::string& dir) {
  const std::vector<std::vector<std::pair<std::string, std::string>>> dictionaries = {
      {{"00-database-info", "00-database-info\n  This is a test dictionary.\n"},
       {"abandon", "abandon /\u0259\u02c8b\u00e6nd\u0259n/\n1. terk etmek, b\u0131rakmak\n2. vazge\u00e7mek\n"},
       {"apple", "apple\n elma\n"},
       {"bank", "bank\n (i.) banka; k\u0131y\u0131, kenar\n"}},
      {{"elma", "elma\n apple\n"}, {"\u015fark\u0131", "\u015fark\u0131\n song (mus.)\n"},
       {"g\u00fcnayd\u0131n", "g\u00fcnayd\u0131n\n good morning\n"}},
  };
  int files = 0;
  int n = 0;
  for (const auto& entries : dictionaries) {
    std::string index, data;
    for (const auto& [headword, body] : entries) {
      index += headword + "\t" + DictdBase64(data.size()) + "\t" + DictdBase64(body.size()) + "\n";
      data += body;
    }
    const std::string compressed = Gzip(data);
    if (compressed.empty()) return 1;
    if (!WriteNamed(dir, "dict" + std::to_string(n++), JoinParts({index, compressed}), &files)) return 1;
  }
  std::printf("make_corpus: %d files in %s\n", files, dir.c_str());
  return 0;
}

int Main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_corpus [records|database|dictd] OUT_DIR\n");
    return 2;
  }
  const std::string kind = argc == 3 ? argv[1] : "index";
  const std::string dir = argv[argc - 1];
  if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "make_corpus: cannot create %s: %s\n", dir.c_str(), std::strerror(errno));
    return 1;
  }
  if (kind == "index") return MakeIndexCorpus(dir);
  if (kind == "records") return MakeDatabaseCorpus(dir, false);
  if (kind == "database") return MakeDatabaseCorpus(dir, true);
  if (kind == "dictd") return MakeDictdCorpus(dir);
  std::fprintf(stderr, "make_corpus: unknown kind %s (records, database or dictd)\n", kind.c_str());
  return 2;
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) { return quillon::Main(argc, argv); }
