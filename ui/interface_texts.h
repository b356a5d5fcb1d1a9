// The data behind ui/interface_language.h: the text rows and the language
// name rows of the interface languages. Nothing else reads these.

#ifndef QUILLON_UI_INTERFACE_TEXTS_H_
#define QUILLON_UI_INTERFACE_TEXTS_H_

#include "ui/interface_language.h"

namespace quillon {

struct InterfaceTextRow {
  int language;
  const char* texts[kInterfaceTextCount];  // UTF-8; null or "" -> English
};

struct LanguageNameRow {
  int language;
  const char* ownName;  // UTF-8, as the interface-language list shows it
  struct Entry {
    int language;
    const char* name;
  } names[kLanguageCount];  // ends at the first entry with language 0
};

extern const InterfaceTextRow kInterfaceTextRows[kInterfaceLanguageCount];
extern const LanguageNameRow kLanguageNameRows[kInterfaceLanguageCount];

}  // namespace quillon

#endif  // QUILLON_UI_INTERFACE_TEXTS_H_
