// The cheap fallbacks over the fold files. See stored_folds.h. The files are
// written by writer/fold_writer.h (quillon-build).

#include "assist/stored_folds.h"

#include <algorithm>

#include "engine/code_page.h"
#include "engine/dictionary_database.h"
#include "engine/fold.h"

namespace quillon {

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every text one edit from `text` (a byte dropped, added or changed, two
// neighbours swapped), the bytes added or changed drawn from the ASCII a
// folded key may hold (byte 0 and the token escape 1 never are); `text`
// itself left out.
std::vector<std::string> OneEditTexts(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    out.push_back(text.substr(0, i) + text.substr(i + 1));
    if (i + 1 < text.size() && text[i] != text[i + 1]) {
      std::string swapped = text;
      std::swap(swapped[i], swapped[i + 1]);
      out.push_back(std::move(swapped));
    }
  }
  for (int c = 2; c < 0x80; ++c) {
    for (size_t i = 0; i <= text.size(); ++i) {
      out.push_back(text.substr(0, i) + static_cast<char>(c) + text.substr(i));
      if (i < text.size() && text[i] != c) {
        std::string changed = text;
        changed[i] = static_cast<char>(c);
        out.push_back(std::move(changed));
      }
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

StoredFolds::StoredFolds(DictionaryDatabase* database, const std::string& dir)
    : database_(database), language1_(database->language1()) {
  const bool opened = folds_[0].Open(dir, 1, database->count1()).ok() &&
                      folds_[1].Open(dir, 2, database->count2()).ok();
  present_ = opened && folds_[0].present() && folds_[1].present();
  // Files that belong to another database would give wrong answers without
  // failing: a few keys are checked against the headwords they name.
  for (int slot = 0; slot < 2 && present_; ++slot) {
    const int language = slot == 0 ? language1_ : database->language2();
    const uint32_t count = folds_[slot].key_count();
    for (uint32_t k : {0u, count / 2, count - 1}) {
      std::string key;
      std::vector<int32_t> numbers;
      present_ = present_ && folds_[slot].KeyAt(static_cast<int32_t>(k), &key, &numbers) && !numbers.empty() &&
                 NameTheirKey(language, key, numbers);
    }
  }
}

bool StoredFolds::NameTheirKey(int language, const std::string& key, const std::vector<int32_t>& numbers) const {
  for (int32_t n : numbers) {
    std::string folded;
    if (!Utf8ToCodePage(FoldStored(Headword(language, n), language), LanguageCodePage(language), &folded) ||
        folded != key) {
      return false;
    }
  }
  return true;
}

bool StoredFolds::present() const {
  std::lock_guard<std::mutex> hold(lock_);
  return present_;
}

bool StoredFolds::FindLocked(int language, const std::string& key, std::vector<int32_t>* numbers) const {
  if (!present_) return false;
  if (!folds(language).Find(key, numbers).ok() || !NameTheirKey(language, key, *numbers)) {
    numbers->clear();
    present_ = false;
  }
  return present_;
}

bool StoredFolds::FoldedAlike(int language, std::string_view folded, std::vector<int32_t>* numbers) const {
  numbers->clear();
  // The keys are stored in the language's code page; a text it cannot
  // write folds like no headword.
  std::string key;
  if (!Utf8ToCodePage(folded, LanguageCodePage(language), &key)) return present();
  std::lock_guard<std::mutex> hold(lock_);
  return FindLocked(language, key, numbers);
}

bool StoredFolds::OneEditAway(int language, std::string_view folded,
                              std::vector<std::pair<int32_t, std::string>>* found) const {
  found->clear();
  if (!IsAscii(folded)) return false;
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<int32_t> numbers;
  for (const std::string& text : OneEditTexts(std::string(folded))) {
    if (!FindLocked(language, text, &numbers)) return false;
    for (int32_t n : numbers) found->emplace_back(n, text);
  }
  std::sort(found->begin(), found->end());
  return true;
}

std::string StoredFolds::Headword(int language, int32_t number) const {
  return database_->GetHeadword(number, language);
}

}  // namespace quillon
