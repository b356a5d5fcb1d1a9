// What the window's speak command says, and in which language: the
// translation row the user is on, else the selected headword, else the
// typed text. A plain decision over what the window shows, so that tests
// need no window.
//
// Thread-safe: a pure function.

#ifndef QUILLON_APP_SPOKEN_TEXT_H_
#define QUILLON_APP_SPOKEN_TEXT_H_

#include <QString>

namespace quillon {

// What the window shows that the speak command may say.
struct SpeechSelection {
  int source_language = 0;
  int target_language = 0;
  QString typed;        // the input field's text
  QString headword;     // the word list's selected headword; empty when none
  bool not_found = false;  // the not-found notice is shown: headword is only the nearest
  QString translation;  // the word of the translation row the user is on; empty when none
};

struct SpokenText {
  QString text;      // empty: nothing to say
  int language = 0;  // 1 English, 11 Turkish
};

// The translation in the target language when the user is on a translation
// row; else the headword in the source language, unless the notice says the
// typed text is none (the nearest headword is another word); else the typed
// text, trimmed, in the source language; else nothing.
SpokenText ChooseSpokenText(const SpeechSelection& selection);

}  // namespace quillon

#endif  // QUILLON_APP_SPOKEN_TEXT_H_
