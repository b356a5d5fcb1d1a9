// Tests of quillon-dict's command line through RunDictCli, the function
// main calls: the options, each mode's wiring, exit codes, and a database
// that cannot be opened.

#include "tools/dict_cli/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assist/speech.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "tools/dict_cli/say_command.h"
#include "tools/dict_cli/test_fixture.h"

namespace quillon {
namespace {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome RunTool(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = RunDictCli(args, in, out, err);
  return {code, out.str(), err.str()};
}

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteTestDictionary(data()).ok()); }

  std::string data() const { return dir_.Sub("data"); }

  // Runs with --data pointing at the test dictionary.
  Outcome RunOnData(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {"--data", data()});
    return RunTool(args, input);
  }

  ScratchDir dir_;
};

TEST_F(CommandLineTest, LooksWordsUpAndTellsWhetherAllWereFound) {
  Outcome found = RunOnData({"apple", "şarkı"});
  EXPECT_EQ(found.code, kExitOk);
  EXPECT_EQ(found.out,
            "apple (English → Turkish)\n  1. elma [N]\n"
            "\n"
            "şarkı (Turkish → English)\n  1. song [N]\n");
  EXPECT_EQ(found.err, "");

  Outcome missed = RunOnData({"apple", "cat"});
  EXPECT_EQ(missed.code, kExitNotFound);
  EXPECT_NE(missed.out.find("\"cat\" is not in the dictionary."), std::string::npos) << missed.out;
}

TEST_F(CommandLineTest, FromChoosesTheDirection) {
  EXPECT_EQ(RunOnData({"--from", "11", "film"}).out, "film (Turkish → English)\n  1. film [N]\n");
  EXPECT_EQ(RunOnData({"--from=1", "film"}).out, "film (English → Turkish)\n  1. film [N]\n");
}

TEST_F(CommandLineTest, ListShowsBothLanguagesOrOne) {
  const Outcome both = RunOnData({"--list"});
  EXPECT_EQ(both.code, kExitOk);
  EXPECT_EQ(both.out.rfind("English headwords (16):\n 0  abandon\n", 0), 0u) << both.out;
  EXPECT_NE(both.out.find("\n\nTurkish headwords (16):\n 0  ağaç\n"), std::string::npos) << both.out;

  const Outcome turkish = RunOnData({"--list", "11"});
  EXPECT_EQ(turkish.out.rfind("Turkish headwords (16):\n", 0), 0u) << turkish.out;
  EXPECT_EQ(turkish.out.find("English"), std::string::npos);
}

TEST_F(CommandLineTest, SearchListsBothLanguages) {
  const Outcome outcome = RunOnData({"--search", "ar"});
  EXPECT_EQ(outcome.code, kExitOk);
  EXPECT_EQ(outcome.out,
            "English headwords containing \"ar\" (0):\n"
            "\n"
            "Turkish headwords containing \"ar\" (2):\n  arkadaş\n  şarkı\n");
}

TEST_F(CommandLineTest, PhraseIsEnglishToTurkishUnlessFromSaysOtherwise) {
  EXPECT_EQ(RunOnData({"--phrase", "good morning, friend"}).out, "günaydın , arkadaş\n");
  // An unquoted phrase: the words after it join its text.
  EXPECT_EQ(RunOnData({"--phrase", "good", "morning"}).out, "günaydın\n");
  EXPECT_EQ(RunOnData({"--phrase", "günaydın", "--from", "11"}).out, "good morning\n");
  EXPECT_EQ(RunOnData({"--phrase", "ağaç"}).code, kExitNotFound);
}

TEST_F(CommandLineTest, BatchAnswersStandardInput) {
  const Outcome outcome = RunOnData({"--batch"}, "count\t11\nheadword\t1\t2\nnope\n");
  EXPECT_EQ(outcome.code, kExitOk);
  EXPECT_EQ(outcome.out, "16\napple\nerror: unknown command \"nope\"\n");
  EXPECT_EQ(outcome.err, "");
}

TEST_F(CommandLineTest, DatabaseThatCannotBeOpenedIsNamedWithItsFault) {
  const std::string missing = dir_.Sub("nowhere");
  const Outcome outcome = RunTool({"--data", missing, "apple"});
  EXPECT_EQ(outcome.code, kExitNoDatabase);
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find(missing + "/l1_key.bin"), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find("--data"), std::string::npos) << outcome.err;

  // One damaged file among good ones.
  { std::ofstream(dir_.Sub("data/l2l1_rc.bin"), std::ios::binary | std::ios::trunc) << "not a record file"; }
  for (const char* mode : {"--batch", "--list"}) {
    const Outcome damaged = RunOnData({mode});
    EXPECT_EQ(damaged.code, kExitNoDatabase) << mode;
    EXPECT_NE(damaged.err.find("l2l1_rc.bin"), std::string::npos) << damaged.err;
  }
}

TEST(CommandLine, HelpAndVersionNeedNoDatabase) {
  const Outcome help = RunTool({"--data", "/nonexistent", "--help"});
  EXPECT_EQ(help.code, kExitOk);
  EXPECT_EQ(help.out.rfind("usage: quillon-dict", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("(default: data)"), std::string::npos) << help.out;

  const Outcome version = RunTool({"--version"});
  EXPECT_EQ(version.code, kExitOk);
  EXPECT_EQ(version.out, std::string("quillon-dict ") + QUILLON_EXPECTED_VERSION + "\n");
}

// A build without nlohmann-json says so in --help and refuses --json
// instead of ignoring it.
TEST(CommandLine, HelpTellsWhetherJsonIsBuiltIn) {
  const Outcome help = RunTool({"--help"});
  EXPECT_NE(help.out.find("  --json "), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("was built without nlohmann-json") == std::string::npos, DictCliHasJson()) << help.out;
  if (!DictCliHasJson()) {
    const Outcome json = RunTool({"--json", "apple"});
    EXPECT_EQ(json.code, kExitUsage);
    EXPECT_NE(json.err.find("--json is not in this build"), std::string::npos) << json.err;
  }
}

TEST(CommandLine, WrongArgumentsAreUsageErrorsBeforeAnyDatabase) {
  const std::vector<std::vector<std::string>> kWrong = {
      {},
      {"--bogus"},
      {"-x"},
      {"--search"},
      {"--phrase"},
      {"--data"},
      {"--data="},
      {"--from"},
      {"--from", "2", "apple"},
      {"--from", "en", "apple"},
      {"--search", "a", "--phrase", "b"},
      {"--say"},
      {"--say", "a", "--search", "b"},
      {"--json", "--say", "merhaba"},
      {"--say", "merhaba", "--from", "2"},
      {"--batch", "--batch"},
      {"--list", "apple"},
      {"--list=2"},
      {"--list", "1", "--from", "11"},
      {"--batch", "apple"},
      {"--batch", "--from", "1"},
      {"--version=2"},
      {"--data", "somewhere"},  // nothing to look up
  };
  for (const std::vector<std::string>& args : kWrong) {
    const Outcome outcome = RunTool(args);
    std::string joined;
    for (const std::string& a : args) joined += a + " ";
    EXPECT_EQ(outcome.code, kExitUsage) << joined;
    EXPECT_EQ(outcome.err.rfind("quillon-dict: ", 0), 0u) << joined << ": " << outcome.err;
    EXPECT_NE(outcome.err.find("--help"), std::string::npos) << joined;
    EXPECT_EQ(outcome.out, "") << joined;
  }
}

TEST(CommandLine, ParsesOptionsAnywhere) {
  using Mode = DictCliOptions::Mode;
  DictCliOptions options;
  ASSERT_EQ(ParseDictCliArguments({"apple", "--data=/d", "tree"}, &options), "");
  EXPECT_EQ(options.mode, Mode::kLookUp);
  EXPECT_EQ(options.data_dir, "/d");
  EXPECT_EQ(options.words, (std::vector<std::string>{"apple", "tree"}));

  // "--" ends the options: words may start with '-'; "-" alone is a word.
  ASSERT_EQ(ParseDictCliArguments({"-", "--", "--list", "-ism"}, &options), "");
  EXPECT_EQ(options.mode, Mode::kLookUp);
  EXPECT_EQ(options.words, (std::vector<std::string>{"-", "--list", "-ism"}));

  ASSERT_EQ(ParseDictCliArguments({"--list", "11"}, &options), "");
  EXPECT_EQ(options.mode, Mode::kList);
  EXPECT_EQ(options.from, 11);
  EXPECT_TRUE(options.words.empty());

  ASSERT_EQ(ParseDictCliArguments({"--search", "good", "morning", "--from", "1"}, &options), "");
  EXPECT_EQ(options.mode, Mode::kSearch);
  EXPECT_EQ(options.text, "good morning");
  EXPECT_EQ(options.from, 1);

  // A text may itself look like an option.
  ASSERT_EQ(ParseDictCliArguments({"--phrase", "--batch"}, &options), "");
  EXPECT_EQ(options.mode, Mode::kPhrase);
  EXPECT_EQ(options.text, "--batch");
}

TEST(CommandLine, SayTakesTheWholeTextAndALanguage) {
  using Mode = DictCliOptions::Mode;
  DictCliOptions options;
  ASSERT_EQ(ParseDictCliArguments({"--say", "good", "morning", "--from", "1"}, &options), "");
  EXPECT_EQ(options.mode, Mode::kSay);
  EXPECT_EQ(options.text, "good morning");
  EXPECT_EQ(options.from, 1);
  ASSERT_EQ(ParseDictCliArguments({"--say=merhaba"}, &options), "");
  EXPECT_EQ(options.mode, Mode::kSay);
  EXPECT_EQ(options.text, "merhaba");
  EXPECT_EQ(options.from, 0);

  const Outcome help = RunTool({"--help"});
  EXPECT_NE(help.out.find("  --say TEXT "), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("was built without espeak-ng") == std::string::npos, SpeechBuilt()) << help.out;
}

TEST_F(CommandLineTest, SayChoosesTheLanguageThatHasTheHeadword) {
  DictionaryDatabase database;
  ASSERT_TRUE(database.OpenDirectory(data(), kLanguageEnglish, kLanguageTurkish).ok());
  const struct {
    const char* text;
    int from;
    int expected;
  } kCases[] = {
      {"apple", 0, kLanguageEnglish},
      {"şarkı", 0, kLanguageTurkish},
      {"ŞARKI", 0, kLanguageTurkish},
      {"apple", kLanguageTurkish, kLanguageTurkish},  // --from decides
      {"gözlük", 0, kLanguageTurkish},                // no headword: a Turkish letter
      {"sisman", 0, kLanguageEnglish},                // no headword, no Turkish letter
  };
  for (const auto& c : kCases) EXPECT_EQ(SayLanguage(&database, c.text, c.from), c.expected) << c.text;
  EXPECT_EQ(SayLanguage(nullptr, "şarkı", 0), kLanguageTurkish);
  EXPECT_EQ(SayLanguage(nullptr, "song", 0), kLanguageEnglish);
}

TEST(CommandLine, FailedOutputIsReported) {
  std::istringstream in;
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(RunDictCli({"--version"}, in, out, err), kExitOutputFailed);
  EXPECT_NE(err.str().find("cannot write the output"), std::string::npos);
}

}  // namespace
}  // namespace quillon
