// Tests of quillon-dict --json: each document parses and holds the same
// answers as the people's face, in UTF-8, with stored control characters
// escaped; on the test dictionary (code-page bytes underneath).

#include "tools/dict_cli/json_printer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dictionary_database.h"
#include "assist/assistant.h"
#include "engine/script_class.h"
#include "tools/dict_cli/command_line.h"
#include "tools/dict_cli/test_fixture.h"

namespace quillon {
namespace {

using nlohmann::json;

const std::vector<int> kBothDirections = {kLanguageEnglish, kLanguageTurkish};

class JsonPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(TestDictionarySource()); }

  void Open(const DictionarySource& source) {
    DatabaseStats stats;
    ASSERT_TRUE(WriteDatabase(source, dir_.Sub("data"), &stats).ok());
    const Status status = database_.OpenDirectory(dir_.Sub("data"), kLanguageEnglish, kLanguageTurkish);
    ASSERT_TRUE(status.ok()) << status.ToString();
  }

  // The printed line of word, checked to be one line that parses.
  std::string Line(const std::string& word, bool* found = nullptr,
                   const std::vector<int>& sources = kBothDirections) {
    JsonLookupPrinter printer(&database_, sources);
    std::ostringstream out;
    const bool f = printer.Print(word, out);
    if (found != nullptr) *found = f;
    const std::string line = out.str();
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_TRUE(json::accept(line)) << line;
    return line;
  }

  ScratchDir dir_;
  DictionaryDatabase database_;
};

struct JsonCase {
  const char* word;  // UTF-8, as typed
  std::vector<int> sources;
  bool found;
  const char* document;  // what the line parses to
};

const JsonCase kCases[] = {
    {"ABANDON", kBothDirections, true, R"({
      "word": "ABANDON",
      "directions": [{"from": "English", "to": "Turkish"}, {"from": "Turkish", "to": "English"}],
      "found": true,
      "entries": [{"from": "English", "to": "Turkish", "headword": "abandon", "translations": [
        {"text": "terk etmek", "part_of_speech": "V", "gender": ""},
        {"text": "bırakmak", "part_of_speech": "V", "gender": ""}]}],
      "nearest": []})"},
    // Turkish letters typed in UTF-8 find the Windows-1254 headword.
    {"şarkı", kBothDirections, true, R"({
      "word": "şarkı",
      "directions": [{"from": "English", "to": "Turkish"}, {"from": "Turkish", "to": "English"}],
      "found": true,
      "entries": [{"from": "Turkish", "to": "English", "headword": "şarkı", "translations": [
        {"text": "song", "part_of_speech": "N", "gender": ""}]}],
      "nearest": []})"},
    // Gender labels, and one direction only.
    {"actress", {kLanguageEnglish}, true, R"({
      "word": "actress",
      "directions": [{"from": "English", "to": "Turkish"}],
      "found": true,
      "entries": [{"from": "English", "to": "Turkish", "headword": "actress", "translations": [
        {"text": "aktris", "part_of_speech": "N", "gender": "F"}]}],
      "nearest": []})"},
    // A homograph is two entries; a headword without translations is a hit.
    {"bank", {kLanguageEnglish}, true, R"({
      "word": "bank",
      "directions": [{"from": "English", "to": "Turkish"}],
      "found": true,
      "entries": [
        {"from": "English", "to": "Turkish", "headword": "bank", "translations": [
          {"text": "banka", "part_of_speech": "N", "gender": ""}]},
        {"from": "English", "to": "Turkish", "headword": "bank", "translations": [
          {"text": "kıyı", "part_of_speech": "N", "gender": ""}]}],
      "nearest": []})"},
    {"xylophone", {kLanguageEnglish}, true, R"({
      "word": "xylophone",
      "directions": [{"from": "English", "to": "Turkish"}],
      "found": true,
      "entries": [{"from": "English", "to": "Turkish", "headword": "xylophone", "translations": []}],
      "nearest": []})"},
    // A miss: the same windows the people's face shows.
    {"cat", kBothDirections, false, R"({
      "word": "cat",
      "directions": [{"from": "English", "to": "Turkish"}, {"from": "Turkish", "to": "English"}],
      "found": false,
      "entries": [],
      "nearest": [
        {"language": "English", "headwords": ["bank", "café", "film", "friend", "good"], "nearest": "film"},
        {"language": "Turkish", "headwords": ["banka", "bırakmak", "elma", "film", "günaydın"],
         "nearest": "elma"}]})"},
    // Only Turkish can write "ğ".
    {"ğğ", {kLanguageTurkish}, false, R"({
      "word": "ğğ",
      "directions": [{"from": "Turkish", "to": "English"}],
      "found": false,
      "entries": [],
      "nearest": [{"language": "Turkish", "headwords": ["film", "günaydın", "iyi", "kafe", "kıyı"],
                   "nearest": "iyi"}]})"},
    // Letters of neither language: no windows at all.
    {"слово", kBothDirections, false, R"({
      "word": "слово",
      "directions": [{"from": "English", "to": "Turkish"}, {"from": "Turkish", "to": "English"}],
      "found": false, "entries": [], "nearest": []})"},
};

TEST_F(JsonPrinterTest, DocumentsHoldTheLookup) {
  for (const JsonCase& c : kCases) {
    bool found = !c.found;
    const std::string line = Line(c.word, &found, c.sources);
    EXPECT_EQ(found, c.found) << c.word;
    if (!json::accept(line)) continue;
    json document = json::parse(line);
    // Without the fallbacks a miss offers nothing.
    EXPECT_EQ(document["suggestions"], json::array()) << c.word;
    document.erase("suggestions");
    EXPECT_EQ(document, json::parse(c.document)) << c.word << "\n" << line;
  }
}

TEST_F(JsonPrinterTest, AMissListsWhatItMayHaveMeant) {
  Assistant assistant(&database_);
  MissHelp help;
  help.assistant = [&assistant]() { return &assistant; };
  JsonLookupPrinter printer(&database_, kBothDirections, help);
  std::ostringstream out;
  EXPECT_FALSE(printer.Print("sarki", out));  // a suggestion does not make it found
  const json document = json::parse(out.str());
  ASSERT_FALSE(document["suggestions"].empty()) << out.str();
  EXPECT_EQ(document["suggestions"][0], json::parse(R"({"headword": "şarkı", "from": "Turkish", "to": "English",
      "kind": "other direction", "reason": "Turkish word, s → ş, i → ı"})"));
  // A hit asks for nothing.
  out.str("");
  EXPECT_TRUE(printer.Print("song", out));
  EXPECT_EQ(json::parse(out.str())["suggestions"], json::array());
}

TEST_F(JsonPrinterTest, TurkishLettersRoundTripAsUtf8) {
  const std::string line = Line("ağaç");
  // Written as UTF-8 bytes, not as \u escapes, and read back the same.
  EXPECT_NE(line.find(R"("word":"ağaç")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("headword":"ağaç")"), std::string::npos) << line;
  const json document = json::parse(line);
  EXPECT_EQ(document["word"], "ağaç");
  EXPECT_EQ(document["entries"][0]["headword"], "ağaç");
  const json friend_line = json::parse(Line("friend"));
  EXPECT_EQ(friend_line["entries"][0]["translations"][0]["text"], "arkadaş");
}

TEST_F(JsonPrinterTest, TypedBytesThatAreNotUtf8StillMakeAValidDocument) {
  bool found = true;
  const json document = json::parse(Line("ab\xFF\xFE", &found));
  EXPECT_FALSE(found);
  EXPECT_EQ(document["word"], "ab\xEF\xBF\xBD\xEF\xBF\xBD");  // U+FFFD twice
}

TEST(JsonPrinterHostileTest, StoredControlCharactersAreEscaped) {
  // A database file may store any bytes: quotes, backslashes, control
  // characters and line breaks in headwords and translations (byte 1
  // only as the token escape).
  const std::string hostile =
      "a\x02"
      "b\"c\\d\ne\tf\x1F";
  DictionarySource source;
  source.entries[0].push_back({"evil", {{hostile, MakeWordClassTag(1, 0)}}});
  source.entries[1].push_back({hostile, {{"evil", MakeWordClassTag(1, 0)}}});
  ScratchDir dir;
  DatabaseStats stats;
  const Status written = WriteDatabase(source, dir.Sub("data"), &stats);
  ASSERT_TRUE(written.ok()) << written.ToString();
  DictionaryDatabase database;
  ASSERT_TRUE(database.OpenDirectory(dir.Sub("data"), kLanguageEnglish, kLanguageTurkish).ok());

  JsonLookupPrinter printer(&database, kBothDirections);
  std::ostringstream out;
  ASSERT_TRUE(printer.Print("evil", out));
  const std::string line = out.str();
  ASSERT_EQ(line.find('\n'), line.size() - 1) << line;
  for (char c : line.substr(0, line.size() - 1)) {
    EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control character in " << line;
  }
  EXPECT_NE(line.find(R"(a\u0002b\"c\\d\ne\tf\u001f)"), std::string::npos) << line;
  const json document = json::parse(line);
  EXPECT_EQ(document["entries"][0]["translations"][0]["text"], hostile);
}

// Through the command line: one line per word, and the exit code of a miss.
TEST(JsonCommandLineTest, EachWordIsOneDocument) {
  ScratchDir dir;
  ASSERT_TRUE(WriteTestDictionary(dir.Sub("data")).ok());
  std::istringstream in;
  std::ostringstream out, err;
  const int code = RunDictCli({"--data", dir.Sub("data"), "--json", "apple", "cat", "ağaç"}, in, out, err);
  EXPECT_EQ(code, kExitNotFound);
  EXPECT_EQ(err.str(), "");
  std::istringstream lines(out.str());
  std::vector<json> documents;
  for (std::string line; std::getline(lines, line);) {
    ASSERT_TRUE(json::accept(line)) << line;
    documents.push_back(json::parse(line));
  }
  ASSERT_EQ(documents.size(), 3u) << out.str();
  const struct {
    const char* word;
    bool found;
  } kExpected[] = {{"apple", true}, {"cat", false}, {"ağaç", true}};
  for (size_t i = 0; i < documents.size(); ++i) {
    EXPECT_EQ(documents[i]["word"], kExpected[i].word);
    EXPECT_EQ(documents[i]["found"], kExpected[i].found) << kExpected[i].word;
  }

  std::ostringstream only_hits;
  EXPECT_EQ(RunDictCli({"--data", dir.Sub("data"), "--from", "1", "--json", "apple"}, in, only_hits, err),
            kExitOk);
  EXPECT_EQ(json::parse(only_hits.str())["directions"],
            json::parse(R"([{"from": "English", "to": "Turkish"}])"));
}

TEST(JsonCommandLineTest, JsonAppliesToLookupsOnly) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--json", "--list"},
                                               {"--batch", "--json"},
                                               {"--json", "--search", "a"},
                                               {"--json=yes", "apple"}}) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunDictCli(args, in, out, err), kExitUsage) << args[0] << " " << args[1];
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace quillon
