// LanguageListBox is the Properties dialog's list of interface languages:
// each entry is a language's own name, drawn (by FontListBox) in the font of
// its script and, for the right-to-left languages, aligned to the right.
// Entry positions are list positions (ui/interface_language.h).
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_UI_LANGUAGE_LIST_BOX_H_
#define QUILLON_UI_LANGUAGE_LIST_BOX_H_

#include <QFont>
#include <QListWidget>
#include <functional>

#include "controls/font_list_box.h"

namespace quillon {

class LanguageListBox : public FontListBox {
  Q_OBJECT

 public:
  // The font that draws a language's texts, given the list's own font as
  // the fallback.
  using FontOfLanguage = std::function<QFont(int language, const QFont& fallback)>;

  LanguageListBox(FontOfLanguage font_of_language, QWidget* parent = nullptr);

  // Empties the list and adds every interface language in list order.
  void Fill();

  // The language of entry `row`, -1 for none.
  int LanguageAt(int row) const;

 private:
  FontOfLanguage font_of_language_;
};

}  // namespace quillon

#endif  // QUILLON_UI_LANGUAGE_LIST_BOX_H_
