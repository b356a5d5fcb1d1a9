// The in-memory baseline of the database benchmarks; see memory_model.h.

#include "bench/memory_model.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/headword_index.h"
#include "engine/headword_search_worker.h"
#include "engine/phrase_translation_worker.h"
#include "engine/script_class.h"

namespace quillon {

void UpperCase(int language, std::string* text) {
  if (language == kLanguageEnglish) {
    ToUpperLanguage1(text->data());
  } else {
    ToUpperLanguage2(text->data());
  }
}

int32_t FindInModel(const MemoryModel& model, const char* text, bool exact) {
  char query[DictionaryDatabase::kMaxQueryLength + 1];
  const size_t length = strnlen(text, DictionaryDatabase::kMaxQueryLength);
  std::memcpy(query, text, length);
  query[length] = '\0';
  char key[DictionaryDatabase::kMaxQueryLength + 1];
  std::memcpy(key, query, length + 1);
  NormaliseHeadword(key);
  const KeyComparator compare = model.compare;
  const auto begin = model.keys.begin(), end = model.keys.end();
  auto it = std::lower_bound(begin, end, key, [compare](const std::string& stored, const char* q) {
    return compare(q, stored.c_str()) > 0;
  });
  int32_t n;
  if (it == end) {
    n = static_cast<int32_t>(model.keys.size() - 1);
  } else {
    // The same tie-break as the index: within the run of equal normalised
    // forms the headword typed byte for byte, else the first equal to the
    // raw query, else the first of the run (the last headword when the run
    // reaches the end).
    n = static_cast<int32_t>(it - begin);
    int32_t first_equal = -1, identical = -1;
    auto k = it;
    for (; k != end && compare(key, k->c_str()) == 0; ++k) {
      const std::string& word = model.words[k - begin];
      if (word == query) {
        identical = static_cast<int32_t>(k - begin);
        break;
      }
      if (first_equal < 0 && compare(query, word.c_str()) == 0) first_equal = static_cast<int32_t>(k - begin);
    }
    if (identical >= 0) {
      n = identical;
    } else if (first_equal >= 0) {
      n = first_equal;
    } else if (k == end && k != it) {
      n = static_cast<int32_t>(model.keys.size() - 1);
    }
  }
  if (!exact) return n;
  char found[kHeadwordBufferSize];
  std::memcpy(found, model.words[n].c_str(), model.words[n].size() + 1);
  ToUpperLanguage2(query);
  ToUpperLanguage2(found);
  return std::strcmp(query, found) == 0 ? n : -1;
}

double SameFindAnswers(const MemoryModel& model, DictionaryDatabase* database, int language,
                       const std::vector<std::string>& queries, bool exact) {
  if (queries.empty()) return 1;
  database->SetCurrentCount(database->CountOf(language));
  size_t same = 0;
  for (const std::string& q : queries) {
    if (database->FindEntry(q.c_str(), language, exact) == FindInModel(model, q.c_str(), exact)) ++same;
  }
  return static_cast<double>(same) / queries.size();
}

TranslationResult TranslateFromModel(const MemoryModel& model, int32_t number, bool first_only) {
  TranslationResult result;
  const std::vector<std::string>& list = model.translations[number];
  const size_t wanted = first_only ? std::min<size_t>(1, list.size()) : list.size();
  size_t used = 0;
  for (size_t i = 0; i < wanted; ++i) {
    std::memcpy(result.text + used, list[i].c_str(), list[i].size() + 1);
    used += list[i].size() + 1;
  }
  result.count = static_cast<int16_t>(list.size());
  result.stored_texts = static_cast<int16_t>(wanted);
  return result;
}

uint32_t SearchModel(const MemoryModel& model, int language, std::string text) {
  UpperCase(language, &text);
  uint32_t listed = 0;
  for (const std::string& headword : model.words) {
    std::string upper = headword;
    UpperCase(language, &upper);
    if (upper.find(text) != std::string::npos && upper != kNextMarker) ++listed;
  }
  return listed;
}

double MeanTranslations(const MemoryModel& model) {
  size_t total = 0;
  for (const std::vector<std::string>& list : model.translations) total += list.size();
  return model.translations.empty() ? 0 : static_cast<double>(total) / model.translations.size();
}

std::unordered_map<std::string, std::string> FirstTranslations(const MemoryModel& model, int language) {
  std::unordered_map<std::string, std::string> map;
  for (size_t i = 0; i < model.words.size(); ++i) {
    if (model.translations[i].empty()) continue;
    std::string key = model.words[i];
    UpperCase(language, &key);
    map.emplace(std::move(key), model.translations[i][0]);
  }
  return map;
}

std::string TranslatePhraseWithMap(const std::unordered_map<std::string, std::string>& map, int language,
                                   const std::string& text) {
  const std::atomic<bool> abort{false};
  const std::vector<std::string> words = SplitPhraseWords(SeparatePhrasePunctuation(text, abort), abort);
  std::string output;
  const int last = static_cast<int>(words.size()) - 1;
  int start = 0;
  while (start <= last) {
    bool found = false;
    for (int end = std::min(start + kMaxPhraseGroup - 1, last); end >= start; --end) {
      std::string phrase = words[start];
      for (int k = start + 1; k <= end; ++k) phrase += " " + words[k];
      UpperCase(language, &phrase);
      auto it = map.find(phrase);
      // A "???" translation counts as none, as in the worker.
      if (it == map.end() || it->second == "???") continue;
      // "context: word" contributes only the word, as in the worker.
      const size_t colon = it->second.find(": ");
      output += colon == std::string::npos ? it->second : it->second.substr(colon + 2);
      output += ' ';
      start = end + 1;
      found = true;
      break;
    }
    if (!found) {
      output += words[start];
      output += ' ';
      ++start;
    }
  }
  return output;
}

}  // namespace quillon
