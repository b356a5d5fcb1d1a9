#include "engine/headword_search_worker.h"

#include <gtest/gtest.h>

#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"

namespace quillon {
namespace {

constexpr int kEn = kLanguageEnglish;
constexpr int kTr = kLanguageTurkish;

class HeadwordSearchWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DictionarySource source;
    // 250 English headwords: the progress goes 10, 20, then 0.
    for (int i = 0; i < 246; ++i) source.entries[0].push_back({"w" + std::to_string(1000 + i), {}});
    for (const char* w : {"Moon", "honeymoon", "<NEXT>", "MOONLIGHT"}) source.entries[0].push_back({w, {}});
    source.entries[1].push_back({"ay", {}});
    source.entries[1].push_back({"\xFDs\xFDk", {}});  // isik with dotless i
    source.entries[1].push_back({"is", {}});
    ASSERT_TRUE(WriteDatabase(source, dir_.Sub("data"), nullptr).ok());
    ASSERT_TRUE(db_.OpenDirectory(dir_.Sub("data"), kEn, kTr).ok());
  }
  std::vector<std::string> Search(int language, const std::string& text, std::vector<int>* progress = nullptr) {
    db_.SetCurrentCount(db_.CountOf(language));
    std::atomic<bool> abort{false};
    std::vector<std::string> found;
    HeadwordSearchCallbacks callbacks;
    callbacks.found = [&](const std::string& h) { found.push_back(h); };
    callbacks.progress = [&](int p) {
      if (progress) progress->push_back(p);
    };
    HeadwordSearchWorker(&db_, language, text, abort, callbacks);
    return found;
  }
  TempDir dir_{"quillon-search"};
  DictionaryDatabase db_;
};

TEST_F(HeadwordSearchWorkerTest, FindsEveryCaseAndNeverTheMarker) {
  std::vector<int> progress;
  EXPECT_EQ(Search(kEn, "moon", &progress), (std::vector<std::string>{"honeymoon", "Moon", "MOONLIGHT"}));
  EXPECT_EQ(progress, (std::vector<int>{10, 20, 0}));
  EXPECT_TRUE(Search(kEn, "<NEXT>").empty());
  EXPECT_EQ(Search(kEn, "EXT>").size(), 0u);
  EXPECT_EQ(Search(kEn, "").size(), 249u);  // everything but the marker
  // Turkish upper-casing: the dotless i only matches itself.
  EXPECT_EQ(Search(kTr, "\xFD"), (std::vector<std::string>{"\xFDs\xFDk"}));
  EXPECT_EQ(Search(kTr, "S"), (std::vector<std::string>{"is", "\xFDs\xFDk"}));
}

TEST_F(HeadwordSearchWorkerTest, StopsWhenAsked) {
  db_.SetCurrentCount(db_.count1());
  std::atomic<bool> abort{false};
  HeadwordSearchCallbacks callbacks;
  int calls = 0;
  callbacks.found = [&](const std::string&) {
    if (++calls == 5) abort = true;
  };
  EXPECT_EQ(HeadwordSearchWorker(&db_, kEn, "w1", abort, callbacks), 5u);
}

}  // namespace
}  // namespace quillon
