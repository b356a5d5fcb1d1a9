// Two threads query one database at once, as the window and a background
// worker do. Each must get exactly the answers it gets alone. Run under
// ThreadSanitizer in CI (label "concurrency").

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/dictionary_database.h"
#include "engine/headword_search_worker.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"

namespace quillon {
namespace {

struct Answers {
  std::vector<std::string> headwords;
  std::vector<int32_t> found;
  std::vector<std::string> translations;
};

// Everything one thread asks, in an order that moves both cursors a lot.
Answers Ask(DictionaryDatabase* db, int source, int target, int rounds) {
  Answers a;
  const int32_t count = static_cast<int32_t>(db->CountOf(source));
  for (int r = 0; r < rounds; ++r) {
    for (int32_t i = 0; i < count; ++i) {
      const int32_t n = (r % 2 == 0) ? i : count - 1 - i;
      const std::string h = db->GetHeadword(n, source);
      a.headwords.push_back(h);
      a.found.push_back(db->FindEntry(h.c_str(), source, true));
      const TranslationResult t = db->GetTranslation(n, source, target, false);
      std::string joined = std::to_string(t.count);
      for (int k = 0; k < t.stored_texts; ++k) joined += std::string("|") + t.Text(k);
      a.translations.push_back(joined);
    }
  }
  return a;
}

// What the headword search lists, in order.
std::vector<std::string> Search(DictionaryDatabase* db, const std::string& text) {
  std::vector<std::string> found;
  const std::atomic<bool> abort{false};
  HeadwordSearchCallbacks callbacks;
  callbacks.found = [&found](const std::string& h) { found.push_back(h); };
  HeadwordSearchWorker(db, kLanguageEnglish, text, abort, callbacks);
  return found;
}

TEST(DictionaryDatabaseConcurrencyTest, TwoThreadsGetTheirOwnAnswers) {
  // A larger dictionary, so that blocks and cursors matter.
  DictionarySource source = SmallDictionarySource();
  for (int i = 0; i < 600; ++i) {
    const std::string en = "word" + std::to_string(10000 + i * 7);
    const std::string tr = "kelime" + std::to_string(20000 + i * 3);
    source.entries[0].push_back({en, {{tr, 1}, {"elma", 1}}});
    source.entries[1].push_back({tr, {{en, 1}}});
  }
  TempDir dir("quillon-db-threads");
  ASSERT_TRUE(WriteDatabase(source, dir.Sub("data"), nullptr).ok());
  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(dir.Sub("data"), kLanguageEnglish, kLanguageTurkish).ok());
  db.SetCurrentCount(db.count1());

  const Answers alone_en = Ask(&db, kLanguageEnglish, kLanguageTurkish, 2);
  const Answers alone_tr = Ask(&db, kLanguageTurkish, kLanguageEnglish, 2);
  const std::vector<std::string> alone_search = Search(&db, "1");

  Answers together_en, together_tr, same_direction;
  std::vector<std::string> searched;
  std::thread a([&] { together_en = Ask(&db, kLanguageEnglish, kLanguageTurkish, 2); });
  std::thread b([&] { together_tr = Ask(&db, kLanguageTurkish, kLanguageEnglish, 2); });
  std::thread c([&] { same_direction = Ask(&db, kLanguageEnglish, kLanguageTurkish, 2); });
  std::thread d([&] {  // the headword search worker walks the index meanwhile
    for (int r = 0; r < 3; ++r) searched = Search(&db, "1");
  });
  a.join();
  b.join();
  c.join();
  d.join();
  EXPECT_FALSE(alone_search.empty());
  EXPECT_EQ(searched, alone_search);
  for (const Answers* got : {&together_en, &same_direction}) {
    EXPECT_EQ(got->headwords, alone_en.headwords);
    EXPECT_EQ(got->found, alone_en.found);
    EXPECT_EQ(got->translations, alone_en.translations);
  }
  EXPECT_EQ(together_tr.headwords, alone_tr.headwords);
  EXPECT_EQ(together_tr.found, alone_tr.found);
  EXPECT_EQ(together_tr.translations, alone_tr.translations);
}

}  // namespace
}  // namespace quillon
