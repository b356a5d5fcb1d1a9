// Test helper: a small English-Turkish dictionary written by the writer into
// a temporary folder, for tests of the database, the workers and the tools.
// Texts are code-page bytes: Windows-1252 for English, Windows-1254 for
// Turkish (so "\xFD" is the dotless i and "\xFE" the s-cedilla).

#ifndef QUILLON_ENGINE_TEST_DICTIONARY_H_
#define QUILLON_ENGINE_TEST_DICTIONARY_H_

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "writer/database_writer.h"

namespace quillon {

constexpr uint8_t kTagNoun = 1, kTagVerb = 4, kTagAdjective = 5, kTagPhrase = 13;

// English entries with their Turkish translations; the Turkish side is the
// inverse, built by InvertedSource.
inline DictionarySource SmallDictionarySource() {
  DictionarySource source;
  auto add = [&source](int side, std::string headword, std::vector<SourceTranslation> translations) {
    source.entries[side].push_back({std::move(headword), std::move(translations)});
  };
  add(0, "abandon", {{"terketmek", kTagVerb}, {"b\xFDrakmak", kTagVerb}, {"vazge\xE7mek", kTagVerb}});
  add(0, "apple", {{"elma", kTagNoun}});
  add(0, "bank", {{"banka", kTagNoun}, {"k\xFDy\xFD", kTagNoun}});
  add(0, "friend", {{"arkada\xFE", kTagNoun}});
  add(0, "good", {{"iyi", kTagAdjective}});
  add(0, "good morning", {{"g\xFCnayd\xFDn", kTagPhrase}});
  add(0, "morning", {{"sabah", kTagNoun}});
  add(0, "bat", {{"hayvan: yarasa", kTagNoun}});
  add(0, "re-enter", {{"yeniden girmek", kTagVerb}});
  add(0, "reenter", {{"yeniden girmek", kTagVerb}});
  add(0, "zebra", {});
  add(1, "terketmek", {{"abandon", kTagVerb}});
  add(1, "b\xFDrakmak", {{"abandon", kTagVerb}});
  add(1, "vazge\xE7mek", {{"abandon", kTagVerb}});
  add(1, "elma", {{"apple", kTagNoun}});
  add(1, "banka", {{"bank", kTagNoun}});
  add(1, "k\xFDy\xFD", {{"bank", kTagNoun}});
  add(1, "arkada\xFE", {{"friend", kTagNoun}});
  add(1, "iyi", {{"good", kTagAdjective}});
  add(1, "g\xFCnayd\xFDn", {{"good morning", kTagPhrase}});
  add(1, "sabah", {{"morning", kTagNoun}});
  add(1, "hayvan: yarasa", {{"bat", kTagNoun}});
  add(1, "yeniden girmek", {{"re-enter", kTagVerb}, {"reenter", kTagVerb}});
  return source;
}

// A fresh folder under the system's temporary folder, made by mkdtemp so that
// no two test processes (ctest -j, two clones at once) ever share one, and
// removed on destruction.
class TempDir {
 public:
  explicit TempDir(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "TempDir: mkdtemp(%s) failed\n", pattern.c_str());
      std::abort();
    }
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string path() const { return path_.string(); }
  std::string Sub(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_TEST_DICTIONARY_H_
