// Tests of the batch face: every command on the test dictionary, exact
// answer lines, malformed commands, and a driver that waits for each answer.

#include "tools/dict_cli/batch_interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "tools/dict_cli/test_fixture.h"

namespace quillon {
namespace {

class BatchInterpreterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteTestDictionary(dir_.Sub("data")).ok());
    const Status status = database_.OpenDirectory(dir_.Sub("data"), kLanguageEnglish, kLanguageTurkish);
    ASSERT_TRUE(status.ok()) << status.ToString();
  }

  // Runs a whole batch; *errors gets the count of "error:" answers.
  std::string RunBatch(const std::string& commands, size_t* errors = nullptr) {
    std::istringstream in(commands);
    std::ostringstream out;
    BatchInterpreter interpreter(&database_);
    const size_t n = interpreter.Run(in, out);
    if (errors != nullptr) *errors = n;
    return out.str();
  }

  ScratchDir dir_;
  DictionaryDatabase database_;
};

struct Case {
  const char* command;
  const char* answer;
};

// Texts are stored bytes: Windows-1252 English, Windows-1254 Turkish.
// clang-format off
const Case kAnswers[] = {
    {"count\t1", "16"},
    {"count\t11", "16"},
    {"headword\t1\t0", "abandon"},
    {"headword\t1\t15", "xylophone"},
    {"headword\t1\t16", "<Error>"},
    {"headword\t1\t-1", "<Error>"},
    {"headword\t1\t007", "friend"},  // leading zeros are still decimal
    {"headword\t11\t0", "a\xF0" "a\xE7"},
    {"headword\t11\t14", "\xFE" "ark\xFD"},
    // Nearest: the first headword at or after the text.
    {"find\t1\tapp", "2"},
    {"find\t1\tbanana", "3"},
    {"find\t1\tgood m", "9"},
    {"find\t11\t\xFE" "ar", "14"},
    // Exact: equal up to case, nothing less.
    {"exact\t1\tapple", "2"},
    {"exact\t1\tAPPLE", "2"},
    {"exact\t1\tapp", "-1"},
    {"exact\t1\t", "-1"},
    {"exact\t1\tgood morning", "9"},
    {"exact\t11\tELMA", "5"},
    {"exact\t11\tapple", "-1"},
    // COUNT DIRECTION, then TAG TEXT per text; tags are decimal bytes.
    {"translate\t1\t11\t0", "2\t0\t4\tterk etmek\t4\tb\xFDrakmak"},
    {"translate\t1\t11\t1", "1\t0\t65\taktris"},  // noun (1) + feminine (2 << 5)
    {"translate\t1\t11\t12", "2\t0\t4\tko\xFEmak\t4\tmakine: \xE7" "al\xFD\xFEmak"},  // raw, context kept
    {"translate\t11\t1\t4", "2\t1\t4\tleave\t4\tabandon"},
    {"translate\t11\t1\t9", "1\t1\t1\tcaf\xE9"},
    {"translate\t1\t11\t15", "0\t0\t???"},  // a record without translations
    {"translate\t1\t11\t-1", "0\t0\t???"},
    {"translate\t11\t1\t-1", "0\t0\t???"},  // -1 answers direction 0 whatever the source
    {"translate\t11\t1\t16", "0\t1\t???"},  // past the end
    {"first\t1\t11\t0", "2\t0\t4\tterk etmek"},  // the full count, one text
    {"first\t11\t1\t4", "2\t1\t4\tleave"},
    {"first\t1\t11\t-1", "0\t0\t???"},
    // A whole lookup: the exact headword, in any case, and all its texts.
    {"lookup\t1\t11\tABANDON", "0\t2\t0\t4\tterk etmek\t4\tb\xFDrakmak"},
    {"lookup\t11\t1\telma", "5\t1\t1\t1\tapple"},
    {"lookup\t1\t11\tapp", "-1"},
    {"lookup\t1\t11\t", "-1"},
    {"lookup\t1\t11\txylophone", "15\t0\t0\t???"},
    // Search: results in index order joined by TAB; none gives an empty line.
    {"search\t1\tOO", "good\tgood morning"},
    {"search\t1\tqqq", ""},
    {"search\t11\t\xDE", "arkada\xFE\tko\xFEmak\tmakine: \xE7" "al\xFD\xFEmak\t\xFE" "ark\xFD"},
    // Phrase: the worker's output as it is, trailing space included.
    {"phrase\t1\t11\tgood morning, friend", "g\xFCnayd\xFDn , arkada\xFE "},
    {"phrase\t11\t1\t\xFE" "ark\xFD \xFE" "eker", "song \xFE" "eker "},
    {"phrase\t1\t11\t", ""},
    // A carriage return inside the text is copied with its word; it must not
    // break the answer line.
    {"phrase\t1\t11\tapple\rtree", "apple\\ntree "},
    // TEXT is the rest of the line, tabs and all (the worker splits at spaces).
    {"phrase\t1\t11\tapple\ttree", "apple\ttree "},
};
// clang-format on

TEST_F(BatchInterpreterTest, AnswersEachCommand) {
  BatchInterpreter interpreter(&database_);
  for (const Case& c : kAnswers) {
    EXPECT_EQ(interpreter.Execute(c.command), c.answer) << "command: " << c.command;
  }
}

TEST_F(BatchInterpreterTest, FindUsesTheCountOfItsOwnLanguage) {
  // A smaller currentCount left by someone else must not cut the answer off.
  database_.SetCurrentCount(2);
  BatchInterpreter interpreter(&database_);
  EXPECT_EQ(interpreter.Execute("find\t1\ttree"), "14");
  EXPECT_EQ(interpreter.Execute("search\t11\tsabah"), "sabah");
}

TEST_F(BatchInterpreterTest, MalformedCommandsAnswerWithAnError) {
  const char* const kMalformed[] = {
      "",
      "\r",
      "bogus\t1",
      "COUNT\t1",     // names are case-sensitive
      "count 1",      // fields are separated by TAB only
      "count",        // too few fields
      "count\t",      // empty language
      "count\t2",     // not a language of the database
      "count\t1\t5",  // too many fields
      "headword\t1",
      "headword\t1\t",
      "headword\t1\tabc",
      "headword\t1\t+3",
      "headword\t1\t 3",
      "headword\t1\t3x",
      "headword\t1\t1.5",
      "headword\t1\t99999999999",  // beyond 32 bits
      "headword\tEN\t3",
      "find\t1",
      "translate\t1\t11",
      "translate\t1\t1\t0",  // a language into itself
      "first\t11\t11\t0",
      "translate\t1\t11\t0\t",
      "search\t12\tx",
      "phrase\t1\tgood",
  };
  BatchInterpreter interpreter(&database_);
  for (const char* line : kMalformed) {
    const std::string answer = interpreter.Execute(line);
    EXPECT_EQ(answer.rfind("error: ", 0), 0u) << "command: \"" << line << "\" answer: " << answer;
    EXPECT_EQ(answer.find('\n'), std::string::npos);
  }
  // The engine takes NUL-terminated texts: a NUL must not cut one silently.
  EXPECT_EQ(interpreter.Execute(std::string("exact\t1\tapple\0x", 15)), "error: NUL byte in the command");
}

TEST_F(BatchInterpreterTest, ErrorsNameWhatIsWrong) {
  BatchInterpreter interpreter(&database_);
  EXPECT_EQ(interpreter.Execute(""), "error: empty command");
  EXPECT_EQ(interpreter.Execute("bogus\t1"), "error: unknown command \"bogus\"");
  EXPECT_EQ(interpreter.Execute("headword\t1\tabc"), "error: N must be a whole decimal number, not \"abc\"");
  EXPECT_EQ(interpreter.Execute("count\t2"), "error: language must be 1 or 11, not \"2\"");
  EXPECT_EQ(interpreter.Execute("translate\t1\t11"), "error: usage: translate<TAB>SRC<TAB>TGT<TAB>N");
}

TEST_F(BatchInterpreterTest, RunWritesOneLinePerCommandAndGoesOnAfterErrors) {
  size_t errors = 0;
  const std::string output = RunBatch(
      "count\t1\n"
      "bogus\n"
      "\n"
      "exact\t1\tapple\r\n"  // CR LF: the CR is not part of the text
      "headword\t1\tx\n"
      "search\t1\tqqq\n"  // an empty answer is still a line
      "translate\t1\t11\t2\r\n"
      "headword\t11\t3",  // the last line needs no line feed
      &errors);
  EXPECT_EQ(output,
            "16\n"
            "error: unknown command \"bogus\"\n"
            "error: empty command\n"
            "2\n"
            "error: N must be a whole decimal number, not \"x\"\n"
            "\n"
            "1\t0\t1\telma\n"
            "banka\n");
  EXPECT_EQ(errors, 3u);
}

TEST_F(BatchInterpreterTest, EmptyInputGivesNoOutput) { EXPECT_EQ(RunBatch(""), ""); }

// The database file is not the interpreter's to trust: a headword holding a
// line break once came out raw and split its answer in two, so a driver
// counting lines paired every later answer with the wrong command.
TEST(BatchInterpreterStoredTextTest, LineBreaksInStoredTextsKeepOneLinePerAnswer) {
  ScratchDir dir;
  DictionarySource source;
  source.entries[0] = {{"line\nbreak", {{"sat\xFDr\r\nsonu", 1}}}, {"plain", {{"d\xFCz", 5}}}};
  source.entries[1] = {{"sat\xFDr\r\nsonu", {{"line\nbreak", 1}}}, {"d\xFCz", {{"plain", 5}}}};
  ASSERT_TRUE(WriteDatabase(source, dir.Sub("data"), nullptr).ok());
  DictionaryDatabase database;
  ASSERT_TRUE(database.OpenDirectory(dir.Sub("data"), kLanguageEnglish, kLanguageTurkish).ok());

  std::istringstream in(
      "headword\t1\t0\n"
      "translate\t1\t11\t0\n"
      "search\t1\tE\n"
      "count\t1\n");
  std::ostringstream out;
  BatchInterpreter interpreter(&database);
  EXPECT_EQ(interpreter.Run(in, out), 0u);
  EXPECT_EQ(out.str(),
            "line\\nbreak\n"
            "1\t0\t1\tsat\xFDr\\nsonu\n"
            "line\\nbreak\n"
            "2\n");
}

// Output that counts its flushes and keeps what had been flushed.
class FlushRecordingOutput : public std::stringbuf {
 public:
  const std::string& flushed() const { return flushed_; }

 protected:
  int sync() override {
    flushed_ = str();
    return 0;
  }

 private:
  std::string flushed_;
};

// Input that behaves like a pipe from a driver that sends one command and
// waits for its answer: it hands out one line at a time, and before each new
// line records how many answers had been flushed by then.
class WaitingDriverInput : public std::streambuf {
 public:
  WaitingDriverInput(std::vector<std::string> lines, const FlushRecordingOutput* output)
      : lines_(std::move(lines)), output_(output) {}

  const std::vector<size_t>& answers_seen() const { return answers_seen_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::string& flushed = output_->flushed();
    answers_seen_.push_back(static_cast<size_t>(std::count(flushed.begin(), flushed.end(), '\n')));
    if (next_ == lines_.size()) return traits_type::eof();
    current_ = lines_[next_++];
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> lines_;
  const FlushRecordingOutput* output_;
  size_t next_ = 0;
  std::string current_;
  std::vector<size_t> answers_seen_;
};

TEST_F(BatchInterpreterTest, EachAnswerIsFlushedBeforeTheNextCommandIsRead) {
  FlushRecordingOutput output_buffer;
  WaitingDriverInput input_buffer({"count\t1\n", "bogus\n", "headword\t1\t0\n"}, &output_buffer);
  std::istream in(&input_buffer);
  std::ostream out(&output_buffer);
  BatchInterpreter interpreter(&database_);
  interpreter.Run(in, out);
  EXPECT_EQ(input_buffer.answers_seen(), (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(output_buffer.flushed(), "16\nerror: unknown command \"bogus\"\nabandon\n");
}

}  // namespace
}  // namespace quillon
