#include "engine/headword_search_worker.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/collation.h"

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

// Headwords of few letters share long beginnings with their neighbours, and
// matches lie inside what they share, across its end and after it: the walk
// skips the shared bytes and must still list what a plain find over an
// upper-cased copy of every headword lists, in index order.
TEST(HeadwordSearchWorkerSharedTest, AgreesWithAFindOverEveryHeadword) {
  std::mt19937 rng(5);
  DictionarySource source;
  std::set<std::string> seen;
  while (seen.size() < 3000) {
    std::string w;
    for (int n = 2 + static_cast<int>(rng() % 9); n > 0; --n) w += "abAc"[rng() % 4];
    if (seen.insert(w).second) source.entries[0].push_back({w, {}});
  }
  source.entries[1].push_back({"ay", {}});
  TempDir dir("quillon-search-shared");
  ASSERT_TRUE(WriteDatabase(source, dir.Sub("data"), nullptr).ok());
  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(dir.Sub("data"), kEn, kTr).ok());
  db.SetCurrentCount(db.count1());
  for (const std::string text : {"a", "ab", "BA", "aab", "abab", "cc", "bcab", "aaaa", "abcabc"}) {
    std::vector<std::string> expected;
    for (uint32_t i = 0; i < db.count1(); ++i) {
      std::string upper = db.GetHeadword(static_cast<int32_t>(i), kEn);
      const std::string stored = upper;
      ToUpperLanguage1(upper.data());
      std::string wanted = text;
      ToUpperLanguage1(wanted.data());
      if (upper.find(wanted) != std::string::npos) expected.push_back(stored);
    }
    std::atomic<bool> abort{false};
    std::vector<std::string> found;
    HeadwordSearchCallbacks callbacks;
    callbacks.found = [&](const std::string& h) { found.push_back(h); };
    HeadwordSearchWorker(&db, kEn, text, abort, callbacks);
    EXPECT_EQ(found, expected) << text;
  }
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

TEST_F(HeadwordSearchWorkerTest, CallbacksMayUseTheDatabase) {
  db_.SetCurrentCount(db_.count1());
  std::atomic<bool> abort{false};
  HeadwordSearchCallbacks callbacks;
  std::vector<std::string> seen;
  // The window's callbacks may ask the database again: the worker must not
  // hold its lock while they run.
  callbacks.found = [&](const std::string& h) { seen.push_back(h + "=" + db_.GetHeadword(0, kEn)); };
  callbacks.progress = [&](int) { db_.FindEntry("w1", kEn, false); };
  EXPECT_EQ(HeadwordSearchWorker(&db_, kEn, "light", abort, callbacks), 1u);
  EXPECT_EQ(seen, (std::vector<std::string>{"MOONLIGHT=" + db_.GetHeadword(0, kEn)}));
}

// The worker against the plainest model: upper-case a copy of every headword
// and look for the upper-cased text in it. Headwords of random code-page
// bytes, queries of every single byte and pieces of headwords in both cases.
TEST(HeadwordSearchWorkerModelTest, AgreesWithUpperCasingEveryHeadword) {
  std::mt19937 random(20261213);
  DictionarySource source;
  for (int language = 0; language < 2; ++language) {
    for (int i = 0; i < 700; ++i) {
      std::string w;
      for (int n = 1 + static_cast<int>(random() % 9); n > 0; --n) {
        // Mostly letters, some bytes from the upper half and punctuation.
        const unsigned r = random() % 10;
        w += static_cast<char>(r < 6 ? 'a' + random() % 26 : r < 8 ? 0x80 + random() % 128 : 0x21 + random() % 95);
      }
      source.entries[language].push_back({w, {}});
    }
    source.entries[language].push_back({"<next>", {}});
  }
  TempDir dir("quillon-search-model");
  ASSERT_TRUE(WriteDatabase(source, dir.Sub("data"), nullptr).ok());
  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(dir.Sub("data"), kEn, kTr).ok());

  for (int language : {kEn, kTr}) {
    db.SetCurrentCount(db.CountOf(language));
    std::vector<std::string> words, upper;
    for (uint32_t i = 0; i < db.CountOf(language); ++i) {
      words.push_back(db.GetHeadword(static_cast<int32_t>(i), language));
      upper.push_back(words.back());
      (language == kEn ? ToUpperLanguage1 : ToUpperLanguage2)(upper.back().data());
    }
    std::vector<std::string> queries{""};
    for (int b = 0x20; b <= 0xFF; ++b) queries.push_back(std::string(1, static_cast<char>(b)));
    for (size_t i = 0; i < words.size(); i += 37) {
      queries.push_back(words[i].substr(words[i].size() / 3, 2));
      queries.push_back(upper[i].substr(0, 3));
    }
    for (const std::string& q : queries) {
      std::string uq = q;
      (language == kEn ? ToUpperLanguage1 : ToUpperLanguage2)(uq.data());
      std::vector<std::string> want;
      for (size_t i = 0; i < words.size(); ++i) {
        if (upper[i].find(uq) != std::string::npos && upper[i] != kNextMarker) want.push_back(words[i]);
      }
      std::vector<std::string> got;
      HeadwordSearchCallbacks callbacks;
      callbacks.found = [&got](const std::string& h) { got.push_back(h); };
      std::atomic<bool> abort{false};
      EXPECT_EQ(HeadwordSearchWorker(&db, language, q, abort, callbacks), want.size()) << language << " " << q;
      ASSERT_EQ(got, want) << "language " << language << ", query \"" << q << "\"";
    }
  }
}

}  // namespace
}  // namespace quillon
