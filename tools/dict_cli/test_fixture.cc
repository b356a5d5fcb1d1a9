// The test dictionary of quillon-dict; see test_fixture.h.

#include "tools/dict_cli/test_fixture.h"

#include <stdlib.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/record_file.h"

namespace quillon {

namespace {

const WordClassTag kNoun = MakeWordClassTag(1, 0);
const WordClassTag kVerb = MakeWordClassTag(4, 0);
const WordClassTag kAdjective = MakeWordClassTag(5, 0);
const WordClassTag kPhrase = MakeWordClassTag(13, 0);
const WordClassTag kFeminineNoun = MakeWordClassTag(1, 2);

}  // namespace

DictionarySource TestDictionarySource() {
  DictionarySource source;
  auto add = [&source](int side, std::string headword, std::vector<SourceTranslation> translations) {
    source.entries[side].push_back({std::move(headword), std::move(translations)});
  };
  // clang-format off
  // English (Windows-1252) to Turkish.
  add(0, "abandon", {{"terk etmek", kVerb}, {"b\xFDrakmak", kVerb}});
  add(0, "actress", {{"aktris", kFeminineNoun}});
  add(0, "apple", {{"elma", kNoun}});
  add(0, "bank", {{"banka", kNoun}});
  add(0, "bank", {{"k\xFDy\xFD", kNoun}});
  add(0, "caf\xE9", {{"kafe", kNoun}});
  add(0, "film", {{"film", kNoun}});
  add(0, "friend", {{"arkada\xFE", kNoun}});
  add(0, "good", {{"iyi", kAdjective}});
  add(0, "good morning", {{"g\xFCnayd\xFDn", kPhrase}});
  add(0, "leave", {{"b\xFDrakmak", kVerb}});
  add(0, "morning", {{"sabah", kNoun}});
  add(0, "run", {{"ko\xFEmak", kVerb}, {"makine: \xE7" "al\xFD\xFEmak", kVerb}});
  add(0, "song", {{"\xFE" "ark\xFD", kNoun}});
  add(0, "tree", {{"a\xF0" "a\xE7", kNoun}});
  add(0, "xylophone", {});
  // Turkish (Windows-1254) to English.
  add(1, "a\xF0" "a\xE7", {{"tree", kNoun}});
  add(1, "aktris", {{"actress", kFeminineNoun}});
  add(1, "arkada\xFE", {{"friend", kNoun}});
  add(1, "banka", {{"bank", kNoun}});
  add(1, "b\xFDrakmak", {{"leave", kVerb}, {"abandon", kVerb}});
  add(1, "elma", {{"apple", kNoun}});
  add(1, "film", {{"film", kNoun}});
  add(1, "g\xFCnayd\xFDn", {{"good morning", kPhrase}});
  add(1, "iyi", {{"good", kAdjective}});
  add(1, "kafe", {{"caf\xE9", kNoun}});
  add(1, "k\xFDy\xFD", {{"bank", kNoun}});
  add(1, "ko\xFEmak", {{"run", kVerb}});
  add(1, "makine: \xE7" "al\xFD\xFEmak", {{"run", kVerb}});
  add(1, "sabah", {{"morning", kNoun}});
  add(1, "\xFE" "ark\xFD", {{"song", kNoun}});
  add(1, "terk etmek", {{"abandon", kVerb}});
  // clang-format on
  return source;
}

Status WriteTestDictionary(const std::string& dir) {
  DatabaseStats stats;
  return WriteDatabase(TestDictionarySource(), dir, &stats);
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-dict-XXXXXX").string();
  // mkdtemp gives each test process its own folder, also under ctest -j.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace quillon
