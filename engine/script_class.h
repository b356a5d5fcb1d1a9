// ScriptClass maps a language id (1-27) to the class of script its text is
// written in. Fonts, Rich Text headers and the phrase translation's copy rule
// all choose by it.
//
//   0 Central European   3 Greek     6 Arabic
//   1 Cyrillic           4 Turkish   7 Baltic
//   2 Western            5 Hebrew    8 Vietnamese
//  -1 Western text served like class 2 where fonts are chosen
//  -2 none (also every id outside 1-27)
//
// Pure and thread-safe.

#ifndef QUILLON_ENGINE_SCRIPT_CLASS_H_
#define QUILLON_ENGINE_SCRIPT_CLASS_H_

namespace quillon {

// The two languages of this edition.
constexpr int kLanguageEnglish = 1;
constexpr int kLanguageTurkish = 11;

int ScriptClass(int language);

// Languages written right to left.
bool IsRightToLeft(int language);

}  // namespace quillon

#endif  // QUILLON_ENGINE_SCRIPT_CLASS_H_
