#include "ui/interface_language.h"

#include "controls/context_menu.h"

#include "engine/script_class.h"
#include "ui/interface_texts.h"

namespace quillon {

namespace {

constexpr int kWesternScriptClass = 2;

const InterfaceTextRow* TextRow(int language) {
  for (const InterfaceTextRow& row : kInterfaceTextRows) {
    if (row.language == language) return &row;
  }
  return nullptr;
}

const LanguageNameRow* NameRow(int language) {
  for (const LanguageNameRow& row : kLanguageNameRows) {
    if (row.language == language) return &row;
  }
  return nullptr;
}

const char* NameIn(const LanguageNameRow* row, int named) {
  if (row == nullptr) return nullptr;
  for (const LanguageNameRow::Entry& entry : row->names) {
    if (entry.language == 0) break;
    if (entry.language == named) return entry.name;
  }
  return nullptr;
}

bool Empty(const char* text) { return text == nullptr || *text == '\0'; }

}  // namespace

bool IsInterfaceLanguage(int language) {
  return language >= 1 && language <= kLanguageCount && ((kInterfaceAvailabilityMask >> (language - 1)) & 1u) != 0;
}

QString InterfaceText(int table, int language) {
  if (table < 0 || table >= kInterfaceTextCount) return QString();
  const InterfaceTextRow* own = TextRow(language);
  if (own != nullptr && !Empty(own->texts[table])) return QString::fromUtf8(own->texts[table]);
  const char* english = TextRow(1)->texts[table];
  return Empty(english) ? QString() : QString::fromUtf8(english);
}

QString LanguageName(int row, int named) {
  const char* own = NameIn(NameRow(row), named);
  if (!Empty(own)) return QString::fromUtf8(own);
  const char* english = NameIn(NameRow(1), named);
  return Empty(english) ? QString() : QString::fromUtf8(english);
}

QString OwnLanguageName(int language) {
  const LanguageNameRow* row = NameRow(language);
  return row == nullptr ? QString() : QString::fromUtf8(row->ownName);
}

int ListPositionOfLanguage(int language) {
  if (!IsInterfaceLanguage(language)) return -1;
  int position = 0;
  for (int id = 1; id < language; ++id) position += IsInterfaceLanguage(id) ? 1 : 0;
  return position;
}

int LanguageAtListPosition(int position) {
  if (position < 0) return -1;
  for (int id = 1; id <= kLanguageCount; ++id) {
    if (!IsInterfaceLanguage(id)) continue;
    if (position-- == 0) return id;
  }
  return -1;
}

int InterfaceScriptClass(int language) {
  const int script_class = ScriptClass(language);
  return script_class == -1 ? kWesternScriptClass : script_class;
}

bool IsRightToLeftInterface(int language) { return IsRightToLeft(language); }

void RebuildContextMenu(ContextMenu* menu, int language, const QFont& font) {
  ContextMenuTexts texts;
  texts.add_to_filtered = InterfaceText(MENU_ADD_TO_FILTERED, language);
  texts.copy = InterfaceText(MENU_COPY, language);
  texts.cut = InterfaceText(MENU_CUT, language);
  texts.paste = InterfaceText(MENU_PASTE, language);
  texts.select_all = InterfaceText(MENU_SELECT_ALL, language);
  menu->Rebuild(texts, font, IsRightToLeftInterface(language));
}

}  // namespace quillon
