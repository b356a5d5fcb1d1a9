// LookupFlow holds the decisions of the main window's lookup that need no
// window: the direction of translation, the last looked-up input, the
// nearest-headword search with its not-found test, and what an input change
// asks for. MainDialog owns one and turns its answers into widget updates;
// tests drive it directly over a small database.
//
// Texts given to LookUp are bytes in the source language's code page, as the
// engine stores headwords. The input texts of OnInputChanged are compared
// only with each other, so any one encoding will do (the window uses UTF-8).
//
// Not thread-safe: the user-interface thread owns it. The database it points
// to is owned by the caller and must outlive it.

#ifndef QUILLON_APP_LOOKUP_FLOW_H_
#define QUILLON_APP_LOOKUP_FLOW_H_

#include <cstdint>
#include <string>

#include "assist/suggestion.h"
#include "engine/script_class.h"

namespace quillon {

class DictionaryDatabase;

// Only this many leading characters of a typed text decide whether it was
// found: a longer text whose first four match the nearest headword still
// shows that headword's translation.
constexpr int kNotFoundPrefixLength = 4;

// The direction of translation.
struct Direction {
  int source = kLanguageEnglish;
  int target = kLanguageTurkish;

  Direction Reversed() const { return Direction{target, source}; }
  bool operator==(const Direction& other) const { return source == other.source && target == other.target; }
};

// text without its leading and trailing blanks (spaces and tabs).
std::string TrimBlanks(const std::string& text);

// The form in which a typed text and a headword are compared: upper-cased
// for English; for any other source language normalised (spaces and
// punctuation removed) and then upper-cased.
std::string ComparisonForm(const std::string& text, int source_language);

// True when `typed` (already trimmed) is longer than one byte and its first
// min(length, 4) bytes differ from the headword's in comparison form. A
// single character is never "not found".
bool IsNotFound(const std::string& typed, const std::string& headword, int source_language);

// What an input change asks the window to do.
enum class InputAction {
  kNothing,             // the text is the one looked up last
  kRemember,            // another page is shown: look it up when the word list comes back
  kLookUp,              // LookUp(text)
  kShowSecondHeadword,  // the input was emptied: select headword 1
};

// The answer of a nearest-headword lookup.
struct LookupAnswer {
  int32_t index = -1;      // nearest headword, -1 when none stands there
  bool not_found = false;  // the notice is shown instead of the translation
  // The nearest headword begins with the typed text (in comparison form):
  // it is what was typed, or what is being typed. When it does not, the
  // entry shown is another word, and the window offers what the user may
  // have meant above it.
  bool begins_with_typed = true;

  bool WantsSuggestions() const { return not_found || !begins_with_typed; }
};

// What the window shows beside a suggested headword (UTF-8): its reason,
// with what kind of help it is ("with Turkish letters: s → ş", "dictionary
// form: ev + -ler", "one letter off") and, for a headword of the other
// language, that language ("Turkish word, one letter off").
std::string SuggestionNote(const Suggestion& suggestion, int source_language);

class LookupFlow {
 public:
  // REQUIRES: database is open and outlives this object.
  explicit LookupFlow(DictionaryDatabase* database);

  const Direction& direction() const { return direction_; }
  int sourceLanguage() const { return direction_.source; }
  int targetLanguage() const { return direction_.target; }

  // Makes `direction` current and sets the database's currentCount to the
  // headword count of the new source language (English or Turkish; another
  // source leaves the count alone).
  // REQUIRES: no worker is running.
  void SetDirection(const Direction& direction);

  // The input-change steps: an empty text clears notFound; a text equal to
  // lastInput changes nothing; otherwise it becomes lastInput and the answer
  // says what follows.
  InputAction OnInputChanged(const std::string& text, bool word_list_shown);
  const std::string& lastInput() const { return last_input_; }
  void ForgetLastInput() { last_input_.clear(); }

  // Trims `typed`, finds the nearest headword of the source language and
  // applies the not-found test. Sets notFound and selectedIndex.
  LookupAnswer LookUp(const std::string& typed);

  bool notFound() const { return not_found_; }
  void SetNotFound(bool value) { not_found_ = value; }
  int32_t selectedIndex() const { return selected_index_; }
  void SetSelectedIndex(int32_t index) { selected_index_ = index; }

 private:
  DictionaryDatabase* const database_;
  Direction direction_;
  std::string last_input_;
  bool not_found_ = false;
  int32_t selected_index_ = -1;
};

}  // namespace quillon

#endif  // QUILLON_APP_LOOKUP_FLOW_H_
