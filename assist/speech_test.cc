#include "assist/speech.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "engine/script_class.h"

namespace quillon {
namespace {

// espeak-ng synthesizes into a buffer here: no sound device is needed.
std::unique_ptr<Speech> OpenForSamples() {
  if (!SpeechBuilt()) return nullptr;
  return Speech::Open(Speech::Output::kSamples);
}

bool Audible(const std::vector<int16_t>& samples) {
  return std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s > 1000 || s < -1000; });
}

TEST(SpeechTest, SaysMerhabaInTurkish) {
  std::unique_ptr<Speech> speech = OpenForSamples();
  if (speech == nullptr) GTEST_SKIP() << "no espeak-ng or its data";
  ASSERT_TRUE(speech->Say("merhaba", kLanguageTurkish));
  speech->Wait();
  EXPECT_GT(speech->sample_rate(), 0);
  // More than a tenth of a second of sound.
  EXPECT_GT(speech->samples().size(), static_cast<size_t>(speech->sample_rate() / 10));
  EXPECT_TRUE(Audible(speech->samples()));

  const size_t before = speech->samples().size();
  ASSERT_TRUE(speech->Say("şişman öğretmen", kLanguageTurkish));
  ASSERT_TRUE(speech->Say("abandon", kLanguageEnglish));
  EXPECT_GT(speech->samples().size(), before);
}

TEST(SpeechTest, RefusesWhatItCannotSay) {
  std::unique_ptr<Speech> speech = OpenForSamples();
  if (speech == nullptr) GTEST_SKIP() << "no espeak-ng or its data";
  EXPECT_FALSE(speech->Say("", kLanguageTurkish));
  EXPECT_FALSE(speech->Say("merhaba", 2));  // no voice for that language
  EXPECT_TRUE(speech->samples().empty());
}

TEST(SpeechTest, OneOpenAtATime) {
  std::unique_ptr<Speech> speech = OpenForSamples();
  if (speech == nullptr) GTEST_SKIP() << "no espeak-ng or its data";
  EXPECT_EQ(Speech::Open(Speech::Output::kSamples), nullptr);
  speech.reset();
  speech = Speech::Open(Speech::Output::kSamples);
  ASSERT_NE(speech, nullptr);
  EXPECT_TRUE(speech->Say("merhaba", kLanguageTurkish));
}

// espeak-ng is set up once per process, so the first Open of a fresh one
// (a child that runs this test again) meets the missing data.
TEST(SpeechTest, MissingDataGivesNull) {
  if (!SpeechBuilt()) GTEST_SKIP() << "built without espeak-ng";
  char pattern[] = "/tmp/speech_testXXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string empty_dir = pattern;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool none = Speech::Open(Speech::Output::kSamples, empty_dir) == nullptr;
        // Nor does a second try come up without the data.
        const bool still_none = Speech::Open(Speech::Output::kSamples) == nullptr;
        std::exit(none && still_none ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  std::filesystem::remove_all(empty_dir);
}

TEST(SpeechTest, TheFirstOutputStays) {
  std::unique_ptr<Speech> speech = OpenForSamples();
  if (speech == nullptr) GTEST_SKIP() << "no espeak-ng or its data";
  speech.reset();
  EXPECT_EQ(Speech::Open(Speech::Output::kSoundDevice), nullptr);
}

TEST(SpeechTest, Voices) {
  EXPECT_STREQ(SpeechVoice(kLanguageEnglish), "en");
  EXPECT_STREQ(SpeechVoice(kLanguageTurkish), "tr");
  EXPECT_EQ(SpeechVoice(2), nullptr);
}

}  // namespace
}  // namespace quillon
