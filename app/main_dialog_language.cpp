// MainDialog: the settings and the interface language. The settings are
// read once while the window initialises and written whenever the user
// changed one (Properties confirmed, fold, direction) and at the end, so
// that a crash loses nothing chosen. The Properties window holds them in
// memory in between.

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QToolTip>

#include "app/dictionary_app.h"
#include "app/font_table.h"
#include "app/main_dialog.h"

#include "input/virtual_keyboard.h"
#include "app/main_messages.h"
#include "controls/icon_button_bar.h"
#include "controls/context_menu.h"
#include "views/headword_list_box.h"
#include "views/word_list_page.h"
#include "views/search_results_page.h"
#include "views/filtered_list_page.h"
#include "ui/interface_language.h"
#include "ui/properties_dialog.h"
#include "ui/settings_store.h"
#include "views/report_header_ctrl.h"
#include "views/translation_view.h"

namespace quillon {

namespace {

// The languages of the keyboard slots: the edition's two; slot 3 has none.
constexpr SlotLanguages kSlotLanguages = {kLanguageEnglish, kLanguageTurkish, 0};

// The top bar's tips, in the order of its buttons.
constexpr InterfaceTextId kTopBarTips[] = {TIP_SOURCE_LANGUAGE, TIP_CHANGE_DIRECTION, TIP_TARGET_LANGUAGE,
                                           TIP_VIRTUAL_KEYBOARD, TIP_PROPERTIES, TIP_HELP, TIP_ABOUT, TIP_EXIT};

}  // namespace

void MainDialog::CreatePropertiesDialog() {
  settings_store_ = options_.settings_file.isEmpty()
                        ? std::make_unique<SettingsStore>(QString::fromLatin1(kOrganizationName),
                                                          QString::fromLatin1(kApplicationName))
                        : std::make_unique<SettingsStore>(options_.settings_file);
  const DialogUnits units(DialogUnits::DialogFont());
  properties_ = new PropertiesDialog(
      [units](int x, int y, int w, int h) { return units.Rect(x, y, w, h); },
      [this](int language, const QFont& fallback) { return fonts_.InterfaceFont(language, fallback); }, this);
  properties_->setFont(DialogUnits::DialogFont());

  context_menu_ = new ContextMenu(this);
  input_combo_->SetContextMenu(context_menu_);
  input_combo_->EnableContextMenu(true);
  source_edit_->SetContextMenu(context_menu_);
  translation_edit_->SetContextMenu(context_menu_);
  // The lists open the same menu, in the same language.
  translation_view_->SetContextMenu(context_menu_);
  word_list_page_->listBox()->SetContextMenu(context_menu_);
  filtered_page_->listView()->SetContextMenu(context_menu_);
  search_page_->resultList()->SetContextMenu(context_menu_);
  connect(properties_, &PropertiesDialog::interfaceLanguageApplied, this, &MainDialog::ApplyInterfaceTexts);
  connect(properties_, &PropertiesDialog::closed, this, &MainDialog::PropertiesClosed);
  // A choice made (or restored by Cancel) acts at once, Generic included.
  connect(properties_, &PropertiesDialog::keyboardChoiceChanged, this, [this] {
    AnnounceKeyboardChoices();
    if (settings_ready_) emit sourceLanguageChanged(sourceLanguage());
  });
}

void MainDialog::AnnounceKeyboardChoices() {
  emit keyboardChoicesChanged(properties_->keyboardChoice(0), properties_->keyboardChoice(1),
                              properties_->keyboardChoice(2));
}

void MainDialog::ReadSettings() {
  const StoredSettings settings = settings_store_->Load(kSlotLanguages);
  // The Properties window keeps the values and applies the language.
  properties_->LoadSettings(settings, kSlotLanguages);
  empty_article_text_ = settings.emptyArticleText;
  if (settings.expanded) Dispatch(WM_MAIN_EXPAND, 0, 0);
  VirtualKeyboardSettings panel;
  panel.logo = settings.logoShown;
  if (!settings.logoUrl.isEmpty()) panel.logo_url = settings.logoUrl;
  virtual_keyboard_->ApplySettings(panel);
  AnnounceKeyboardChoices();  // before the direction, which applies them
  SetDirection(settings.sourceLanguage, settings.targetLanguage);
  settings_ready_ = true;
}

void MainDialog::WriteSettings() {
  if (!settings_ready_) return;
  StoredSettings settings = properties_->CurrentSettings();
  settings.expanded = expanded_;
  settings.logoShown = virtual_keyboard_->logoShown();
  const QString logo_url = virtual_keyboard_->settings().logo_url;
  if (logo_url != QString::fromLatin1(kDefaultLogoUrl)) settings.logoUrl = logo_url;
  settings.sourceLanguage = sourceLanguage();
  settings.targetLanguage = targetLanguage();
  settings_store_->Save(settings, kSlotLanguages);
}

void MainDialog::PropertiesClosed(bool accepted) {
  properties_shown_ = false;
  properties_visible_ = false;
  input_combo_->setFocus();
  if (accepted) WriteSettings();
}

void MainDialog::ApplyInterfaceTexts(int language) {
  interface_language_ = language;
  const QFont font = fonts_.InterfaceFont(language, DialogUnits::DialogFont());
  const bool rtl = IsRightToLeftInterface(language);

  tabs_->tabBar()->setFont(font);
  tabs_->setTabText(kWordListPage, InterfaceText(TAB_MAIN, language));
  tabs_->setTabText(kFilteredPage, InterfaceText(TAB_FILTERED, language));
  tabs_->setTabText(kSearchPage, InterfaceText(TAB_QUERY, language));

  translation_view_->headerCtrl()->SetHeaderFont(font);
  translation_view_->headerCtrl()->SetRightAligned(rtl);
  translation_view_->SetTargetCaption(InterfaceText(LBL_TRANSLATION, language));

  // Absolute: a label whose text is Arabic would otherwise read "right" as
  // the text's own leading edge, the left.
  const Qt::Alignment side = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
  for (QLabel* label : {source_label_, translation_label_}) {
    label->setFont(font);
    label->setAlignment(side);
  }
  source_label_->setText(InterfaceText(LBL_SOURCE_TEXT, language));
  translation_label_->setText(InterfaceText(LBL_TRANSLATION, language));

  RebuildContextMenu(context_menu_, language, font);

  QToolTip::setFont(font);
  for (int i = 0; i < top_bar_->ButtonCount() && i < static_cast<int>(std::size(kTopBarTips)); ++i)
    SetTopBarTip(i, InterfaceText(kTopBarTips[i], language));
  SetSpeechTip(language);

  update();
}

}  // namespace quillon
