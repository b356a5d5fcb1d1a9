#include "app/lookup_flow.h"

#include <algorithm>
#include <cstring>

#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/headword_index.h"

namespace quillon {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string TrimBlanks(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string ComparisonForm(const std::string& text, int source_language) {
  // The engine's functions work in place on a NUL-terminated buffer and
  // never lengthen it.
  std::string buffer = text;
  buffer.push_back('\0');
  if (source_language == kLanguageEnglish) {
    ToUpperLanguage1(&buffer[0]);
  } else {
    NormaliseHeadword(&buffer[0]);
    ToUpperLanguage2(&buffer[0]);
  }
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

bool IsNotFound(const std::string& typed, const std::string& headword, int source_language) {
  if (typed.size() <= 1) return false;
  const size_t n = std::min<size_t>(typed.size(), kNotFoundPrefixLength);
  const std::string a = ComparisonForm(headword, source_language);
  const std::string b = ComparisonForm(typed, source_language);
  // Compared as C strings: a form shorter than n ends the comparison.
  return std::strncmp(a.c_str(), b.c_str(), n) != 0;
}

std::string SuggestionNote(const Suggestion& suggestion, int source_language) {
  const bool turkish = suggestion.language == kLanguageTurkish;
  std::string note;
  switch (suggestion.kind) {
    case SuggestionKind::kFolded:
      // A reason of letter changes ("s → ş") says which letters; a case
      // change alone says so in words.
      note = suggestion.reason.find("\xE2\x86\x92") == std::string::npos
                 ? suggestion.reason
                 : std::string(turkish ? "with Turkish letters: " : "with accents: ") + suggestion.reason;
      break;
    case SuggestionKind::kInflected:
      note = "dictionary form: " + suggestion.reason;
      break;
    case SuggestionKind::kOtherDirection:
      return suggestion.reason;  // names the language itself
    case SuggestionKind::kWrongLayout:
    case SuggestionKind::kDidYouMean:
      note = suggestion.reason;
      break;
  }
  if (suggestion.language != source_language) note = std::string(turkish ? "Turkish" : "English") + " word, " + note;
  return note;
}

LookupFlow::LookupFlow(DictionaryDatabase* database) : database_(database) {}

void LookupFlow::SetDirection(const Direction& direction) {
  if (direction.source == kLanguageEnglish || direction.source == kLanguageTurkish) {
    database_->SetCurrentCount(database_->CountOf(direction.source));
  }
  direction_ = direction;
}

InputAction LookupFlow::OnInputChanged(const std::string& text, bool word_list_shown) {
  if (text.empty()) not_found_ = false;
  if (text == last_input_) return InputAction::kNothing;
  last_input_ = text;
  if (!word_list_shown) return InputAction::kRemember;
  return text.empty() ? InputAction::kShowSecondHeadword : InputAction::kLookUp;
}

LookupAnswer LookupFlow::LookUp(const std::string& typed) {
  const std::string text = TrimBlanks(typed);
  LookupAnswer answer;
  answer.index = database_->FindEntry(text.c_str(), direction_.source, /*exact=*/false);
  if (text.size() > 1) {
    const std::string headword = database_->GetHeadword(answer.index, direction_.source);
    answer.not_found = IsNotFound(text, headword, direction_.source);
    const std::string typed_form = ComparisonForm(text, direction_.source);
    answer.begins_with_typed = ComparisonForm(headword, direction_.source).compare(0, typed_form.size(), typed_form) == 0;
  }
  not_found_ = answer.not_found;
  selected_index_ = answer.index;
  return answer;
}

}  // namespace quillon
