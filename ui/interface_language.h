// The interface languages: which language ids can be chosen for the
// interface, their order in the Properties dialog's list, their own names,
// and every interface text in every one of them.
//
// Language ids are the one numbering of the program (1 English ... 27
// Ukrainian, engine/script_class.h). Eighteen of them have an interface:
// 1-4, 6-13, 15-19 and 21. Texts are kept in Unicode; InterfaceText is the
// one way to read them, and it answers English where a language has no
// text of its own.
//
// Pure and thread-safe.

#ifndef QUILLON_UI_INTERFACE_LANGUAGE_H_
#define QUILLON_UI_INTERFACE_LANGUAGE_H_

#include <QFont>
#include <QString>

namespace quillon {

class ContextMenu;

constexpr int kLanguageCount = 27;
// Bit (id - 1) set: language id can be chosen as the interface language.
constexpr unsigned kInterfaceAvailabilityMask = 0x0017DFEF;
constexpr int kInterfaceLanguageCount = 18;
constexpr int kLanguageArabic = 6;

// The interface texts, one table each.
enum InterfaceTextId : int {
  TAB_MAIN,
  TAB_FILTERED,
  TAB_QUERY,
  LBL_SOURCE_TEXT,
  LBL_TRANSLATION,
  GRP_INTERFACE_LANGUAGE,
  BTN_OK,
  BTN_CANCEL,
  GRP_KEYBOARD_LAYOUT,
  TIP_SOURCE_LANGUAGE,
  TIP_TARGET_LANGUAGE,
  TIP_CHANGE_DIRECTION,
  TIP_VIRTUAL_KEYBOARD,
  TIP_PROPERTIES,
  TIP_HELP,
  TIP_ABOUT,
  TIP_EXIT,
  MENU_ADD_TO_FILTERED,
  MENU_COPY,
  MENU_CUT,
  MENU_PASTE,
  MENU_SELECT_ALL,
  KBD_GENERIC,
  KBD_US101,
  KBD_US_INTL,
  KBD_TURKISH_Q,
  KBD_TURKISH_F,
  TIP_SPEAK,
  kInterfaceTextCount
};

// True when `language` has an interface (its availability bit is set).
bool IsInterfaceLanguage(int language);

// The text `table` in `language`: the language's own entry when it has one,
// else the English one. Any language id, also outside 1..27, is safe; an
// unknown table gives an empty text.
QString InterfaceText(int table, int language);

// The name of language `named` in interface language `row` (the keyboard
// slots' labels): the row's own word when it has one, else the English
// name; empty for ids without a language.
QString LanguageName(int row, int named);

// The language's name in its own tongue, as the interface-language list
// shows it; empty for languages without an interface.
QString OwnLanguageName(int language);

// The interface-language list: position of `language` (number of available
// ids before it; -1 when it has no interface), and the id at list position
// `position` (-1 when there is none).
int ListPositionOfLanguage(int language);
int LanguageAtListPosition(int position);

// The script class whose font draws the language's interface texts and list
// entry: its ScriptClass, with the Western-served class -1 as Western (2);
// -2 when the language has no font.
int InterfaceScriptClass(int language);

// True for the languages whose interface is mirrored: 6, 14 and 24.
bool IsRightToLeftInterface(int language);

// Refills the shared context menu with its texts in `language`, drawn with
// `font` and mirrored for the right-to-left languages.
void RebuildContextMenu(ContextMenu* menu, int language, const QFont& font);

}  // namespace quillon

#endif  // QUILLON_UI_INTERFACE_LANGUAGE_H_
