#include "assist/wordnet_exceptions.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace quillon {
namespace {

class WordNetExceptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/wordnet_exceptions_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ + "/" + name) << text; }

  std::string dir_;
};

TEST_F(WordNetExceptionsTest, ReadsEveryListNounsFirst) {
  Write("noun.exc", "axes ax axis\nmice mouse\nlice\n");  // "lice" alone is malformed
  Write("verb.exc", "axes axe\nwent go\nbroke_down break_down\n");
  Write("adj.exc", "better good well\n");
  Write("adv.exc", "better well\n");
  WordNetExceptions exceptions;
  ASSERT_TRUE(exceptions.Load(dir_));
  EXPECT_EQ(exceptions.Bases("went"), std::vector<std::string>{"go"});
  EXPECT_EQ(exceptions.Bases("mice"), std::vector<std::string>{"mouse"});
  EXPECT_EQ(exceptions.Bases("axes"), (std::vector<std::string>{"ax", "axis", "axe"}));
  EXPECT_EQ(exceptions.Bases("better"), (std::vector<std::string>{"good", "well"}));
  EXPECT_EQ(exceptions.Bases("broke down"), std::vector<std::string>{"break down"});
  EXPECT_TRUE(exceptions.Bases("lice").empty());
  EXPECT_TRUE(exceptions.Bases("go").empty());
}

TEST_F(WordNetExceptionsTest, SomeListsMissing) {
  Write("verb.exc", "went go\n");
  WordNetExceptions exceptions;
  ASSERT_TRUE(exceptions.Load(dir_));
  EXPECT_EQ(exceptions.Bases("went"), std::vector<std::string>{"go"});
}

TEST_F(WordNetExceptionsTest, NoListAtAll) {
  WordNetExceptions exceptions;
  EXPECT_FALSE(exceptions.Load(dir_ + "/missing"));
  EXPECT_TRUE(exceptions.empty());
  EXPECT_TRUE(exceptions.Bases("went").empty());
}

}  // namespace
}  // namespace quillon
