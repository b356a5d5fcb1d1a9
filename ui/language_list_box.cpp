#include "ui/language_list_box.h"

#include "ui/interface_language.h"

namespace quillon {

namespace {
constexpr int kLanguageRole = Qt::UserRole;
}  // namespace

LanguageListBox::LanguageListBox(FontOfLanguage font_of_language, QWidget* parent)
    : FontListBox(parent), font_of_language_(std::move(font_of_language)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void LanguageListBox::Fill() {
  ClearItems();
  for (int position = 0;; ++position) {
    const int language = LanguageAtListPosition(position);
    if (language < 0) break;
    AddItemStyle(font_of_language_ ? font_of_language_(language, font()) : font(), IsRightToLeftInterface(language));
    auto* item = new QListWidgetItem(OwnLanguageName(language), this);
    item->setData(kLanguageRole, language);
  }
}

int LanguageListBox::LanguageAt(int row) const {
  const QListWidgetItem* entry = item(row);
  return entry == nullptr ? -1 : entry->data(kLanguageRole).toInt();
}

}  // namespace quillon
