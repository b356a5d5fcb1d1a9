// Greedy longest-match phrase translation; see phrase_translation_worker.h.

#include "engine/phrase_translation_worker.h"

#include <algorithm>
#include <cstring>

#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

// The script bit that a class adds for the source and for the target side.
// Arabic differs: as a source it stands for all eight older scripts.
unsigned ScriptBits(int script_class, bool source) {
  switch (script_class) {
    case 0: return 0x4;
    case 1: return 0x1;
    case 2: return 0x2;
    case 3: return 0x20;
    case 4: return 0x8;
    case 5: return 0x80;
    case 6: return source ? 0xFF : 0x40;
    case 7: return 0x10;
    case 8: return 0x100;
    default: return 0;
  }
}

bool IsSeparatedPunctuation(char c) {
  return c == '!' || c == ',' || c == '.' || c == ':' || c == ';' || c == '?';
}

void UpperCase(int language, std::string* text) {
  if (language == kLanguageEnglish) {
    ToUpperLanguage1(text->data());
  } else {
    ToUpperLanguage2(text->data());
  }
}

}  // namespace

bool CopiesUntranslatedWords(int source_language, int target_language) {
  const unsigned set = ScriptBits(ScriptClass(source_language), true) |
                       ScriptBits(ScriptClass(target_language), false);
  // Exactly one bit of the nine.
  return set != 0 && set <= 0x100 && (set & (set - 1)) == 0;
}

std::string SeparatePhrasePunctuation(std::string text, const std::atomic<bool>& abort) {
  size_t p = 0;
  while (p < text.size() && !abort.load(std::memory_order_relaxed)) {
    const char c = text[p];
    if (c == '\n') {
      // A carriage return before the line feed goes with it. A bare line feed
      // (as Unix text has) takes nothing else with it.
      const size_t start = (p > 0 && text[p - 1] == '\r') ? p - 1 : p;
      text.replace(start, p + 1 - start, " \r\n ");
      p = start + 4;
    } else if (IsSeparatedPunctuation(c)) {
      text.insert(p, 1, ' ');
      p += 2;
    } else {
      ++p;
    }
  }
  return text;
}

std::vector<std::string> SplitPhraseWords(const std::string& text, const std::atomic<bool>& abort) {
  std::vector<std::string> words;
  size_t p = 0;
  while (!abort.load(std::memory_order_relaxed)) {
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    if (p >= text.size()) break;
    const size_t space = text.find(' ', p);
    if (space == std::string::npos) {
      words.push_back(text.substr(p));
      break;
    }
    words.push_back(text.substr(p, space - p));
    p = space + 1;
  }
  return words;
}

std::string PhraseTranslationWorker(DictionaryDatabase* database, int source_language, int target_language,
                                    std::string text, const std::atomic<bool>& abort,
                                    const std::function<void(const std::string&)>& show_output) {
  const bool right_to_left = IsRightToLeft(source_language);
  std::vector<std::string> words = SplitPhraseWords(SeparatePhrasePunctuation(std::move(text), abort), abort);
  if (right_to_left) std::reverse(words.begin(), words.end());
  const bool copy_unknown = CopiesUntranslatedWords(source_language, target_language);

  std::string output;
  const int last = static_cast<int>(words.size()) - 1;
  int start = 0;
  while (start <= last && !abort.load(std::memory_order_relaxed)) {
    bool found = false;
    for (int end = std::min(start + kMaxPhraseGroup - 1, last); end >= start; --end) {
      std::string phrase = words[start];
      for (int k = start + 1; k <= end; ++k) {
        phrase = right_to_left ? words[k] + " " + phrase : phrase + " " + words[k];
      }
      UpperCase(source_language, &phrase);
      const int32_t n = database->FindEntry(phrase.c_str(), source_language, true);
      const TranslationResult result = database->GetTranslation(n, source_language, target_language, true);
      const char* first = result.Text(0);
      if (result.count == 0 || std::strcmp(first, "???") == 0 || result.stored_texts == 0) continue;
      // "context: word" contributes only the word.
      const char* colon = std::strstr(first, ": ");
      output += colon != nullptr ? colon + 2 : first;
      output += ' ';
      start = end + 1;
      found = true;
      break;
    }
    if (!found) {
      output += copy_unknown ? words[start] : std::string("???");
      output += ' ';
      ++start;
    }
    if (start % kPhraseOutputStride == 0 && show_output) show_output(output);
  }
  if (!abort.load(std::memory_order_relaxed) && show_output) show_output(output);
  return output;
}

}  // namespace quillon
