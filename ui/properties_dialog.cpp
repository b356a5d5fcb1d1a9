#include "ui/properties_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/interface_language.h"
#include "ui/language_list_box.h"

namespace quillon {

namespace {

// The dialog in dialog units.
constexpr int kDialogWidth = 310;
constexpr int kDialogHeight = 105;
struct UnitRect {
  int x, y, width, height;
};
constexpr UnitRect kInterfaceGroupRect = {7, 7, 99, 70};
constexpr UnitRect kLanguageListRect = {16, 18, 82, 51};
constexpr UnitRect kKeyboardGroupRect = {114, 7, 189, 70};
constexpr UnitRect kLabelRects[kKeyboardSlotCount] = {{121, 16, 68, 16}, {121, 37, 68, 16}, {121, 58, 68, 16}};
constexpr UnitRect kComboRects[kKeyboardSlotCount] = {{193, 18, 102, 12}, {193, 38, 102, 12}, {193, 57, 102, 12}};
constexpr UnitRect kOkRect = {176, 84, 58, 14};
constexpr UnitRect kCancelRect = {245, 84, 57, 14};

// The emulated layouts of a slot's language, after Generic.
std::array<int, 2> EmulatedLayoutTexts(int language) {
  if (language == 1) return {KBD_US101, KBD_US_INTL};
  if (language == 11) return {KBD_TURKISH_Q, KBD_TURKISH_F};
  return {-1, -1};
}

}  // namespace

PropertiesDialog::PropertiesDialog(DialogRect dialog_rect, FontOfLanguage font_of_language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      font_of_language_(std::move(font_of_language)) {
  setObjectName(QStringLiteral("propertiesDialog"));
  setWindowTitle(QStringLiteral("Properties"));
  setModal(false);
  CreateControls(dialog_rect);
  ok_button_->setFocus();
}

PropertiesDialog::~PropertiesDialog() = default;

void PropertiesDialog::CreateControls(const DialogRect& dialog_rect) {
  auto place = [&dialog_rect](QWidget* widget, const UnitRect& r) {
    widget->setGeometry(dialog_rect(r.x, r.y, r.width, r.height));
  };
  const QRect whole = dialog_rect(0, 0, kDialogWidth, kDialogHeight);
  setFixedSize(whole.size());

  // The frames first, so that what they frame stands above them.
  interface_group_ = new QGroupBox(this);
  interface_group_->setObjectName(QStringLiteral("interfaceGroup"));
  place(interface_group_, kInterfaceGroupRect);
  keyboard_group_ = new QGroupBox(this);
  keyboard_group_->setObjectName(QStringLiteral("keyboardGroup"));
  place(keyboard_group_, kKeyboardGroupRect);

  language_list_ = new LanguageListBox(font_of_language_, this);
  language_list_->setObjectName(QStringLiteral("languageList"));
  place(language_list_, kLanguageListRect);
  connect(language_list_, &QListWidget::currentRowChanged, this, &PropertiesDialog::OnLanguageSelected);

  for (int slot = 0; slot < kKeyboardSlotCount; ++slot) {
    labels_[slot] = new QLabel(this);
    labels_[slot]->setObjectName(QStringLiteral("keyboardLabel%1").arg(slot + 1));
    labels_[slot]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(labels_[slot], kLabelRects[slot]);
    combos_[slot] = new QComboBox(this);
    combos_[slot]->setObjectName(QStringLiteral("keyboardCombo%1").arg(slot + 1));
    const QRect combo = dialog_rect(kComboRects[slot].x, kComboRects[slot].y, kComboRects[slot].width,
                                    kComboRects[slot].height);
    combos_[slot]->setGeometry(combo.x(), combo.y(), combo.width(),
                               qMax(combo.height(), combos_[slot]->sizeHint().height()));
    connect(combos_[slot], &QComboBox::activated, this, [this, slot](int index) { OnKeyboardChosen(slot, index); });
    // The places the right-to-left mirroring starts from and returns to.
    combo_rects_[slot] = combos_[slot]->geometry();
    label_rects_[slot] = labels_[slot]->geometry();
  }

  ok_button_ = new QPushButton(this);
  ok_button_->setObjectName(QStringLiteral("okButton"));
  ok_button_->setDefault(true);
  place(ok_button_, kOkRect);
  cancel_button_ = new QPushButton(this);
  cancel_button_->setObjectName(QStringLiteral("cancelButton"));
  place(cancel_button_, kCancelRect);
  connect(ok_button_, &QPushButton::clicked, this, &PropertiesDialog::accept);
  connect(cancel_button_, &QPushButton::clicked, this, &PropertiesDialog::reject);
}

void PropertiesDialog::LoadSettings(const StoredSettings& settings, const SlotLanguages& slot_languages) {
  loaded_ = settings;
  interface_language_ = settings.interfaceLanguage;
  slot_language_ = slot_languages;
  for (int slot = 0; slot < kKeyboardSlotCount; ++slot) {
    keyboard_choice_[slot] = slot_language_[slot] == 0 ? kKeyboardGeneric : settings.keyboardChoice[slot];
    // A slot without a language has nothing to choose.
    labels_[slot]->setVisible(slot_language_[slot] != 0);
    combos_[slot]->setVisible(slot_language_[slot] != 0);
  }
  saved_keyboard_choice_ = keyboard_choice_;
  saved_interface_language_ = interface_language_;

  filling_ = true;
  language_list_->Fill();
  filling_ = false;
  SelectLanguageEntry(interface_language_);
  ApplyInterfaceLanguage(interface_language_);
}

StoredSettings PropertiesDialog::CurrentSettings() const {
  StoredSettings settings = loaded_;
  settings.interfaceLanguage = interface_language_;
  settings.keyboardChoice = keyboard_choice_;
  return settings;
}

void PropertiesDialog::Open() {
  saved_interface_language_ = interface_language_;
  saved_keyboard_choice_ = keyboard_choice_;
  show();
  raise();
  activateWindow();
}

void PropertiesDialog::SelectLanguageEntry(int language) {
  filling_ = true;
  language_list_->setCurrentRow(ListPositionOfLanguage(language));
  filling_ = false;
}

void PropertiesDialog::OnLanguageSelected(int row) {
  if (filling_ || row < 0) return;
  const int language = language_list_->LanguageAt(row);
  if (language < 0 || language == interface_language_) return;
  interface_language_ = language;
  ApplyInterfaceLanguage(language);
}

void PropertiesDialog::OnKeyboardChosen(int slot, int index) {
  if (index < 0 || index >= kKeyboardChoiceCount) return;
  keyboard_choice_[slot] = index;
  emit keyboardChoiceChanged();
}

void PropertiesDialog::ApplyInterfaceLanguage(int language) {
  const QFont font = font_of_language_ ? font_of_language_(language, QDialog::font()) : QDialog::font();
  for (QWidget* widget : std::initializer_list<QWidget*>{interface_group_, keyboard_group_, ok_button_, cancel_button_})
    widget->setFont(font);
  interface_group_->setTitle(InterfaceText(GRP_INTERFACE_LANGUAGE, language));
  keyboard_group_->setTitle(InterfaceText(GRP_KEYBOARD_LAYOUT, language));
  ok_button_->setText(InterfaceText(BTN_OK, language));
  cancel_button_->setText(InterfaceText(BTN_CANCEL, language));
  setWindowTitle(InterfaceText(TIP_PROPERTIES, language));
  for (int slot = 0; slot < kKeyboardSlotCount; ++slot) FillKeyboardCombo(slot, font);
  Mirror(IsRightToLeftInterface(language));
  update();
  emit interfaceLanguageApplied(language);
}

void PropertiesDialog::FillKeyboardCombo(int slot, const QFont& font) {
  QComboBox* combo = combos_[slot];
  const int language = slot_language_[slot];
  labels_[slot]->setFont(font);
  combo->setFont(font);
  combo->clear();
  combo->addItem(InterfaceText(KBD_GENERIC, interface_language_));
  if (language != 0) labels_[slot]->setText(LanguageName(interface_language_, language));
  for (int table : EmulatedLayoutTexts(language)) {
    if (table >= 0) combo->addItem(InterfaceText(table, interface_language_));
  }
  combo->setCurrentIndex(qBound(0, keyboard_choice_[slot], combo->count() - 1));
}

void PropertiesDialog::Mirror(bool right_to_left) {
  const Qt::Alignment side = right_to_left ? Qt::AlignRight : Qt::AlignLeft;
  interface_group_->setAlignment(side);
  keyboard_group_->setAlignment(side);
  for (int slot = 0; slot < kKeyboardSlotCount; ++slot) {
    // Absolute: right means right, whatever the direction of the text.
    labels_[slot]->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
    combos_[slot]->setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    if (!right_to_left) {
      combos_[slot]->setGeometry(combo_rects_[slot]);
      labels_[slot]->setGeometry(label_rects_[slot]);
      continue;
    }
    // The combo moves to where its label began; the label ends where its
    // combo ended.
    QRect combo = combo_rects_[slot];
    combo.moveLeft(label_rects_[slot].left());
    QRect label = label_rects_[slot];
    label.moveRight(combo_rects_[slot].right());
    combos_[slot]->setGeometry(combo);
    labels_[slot]->setGeometry(label);
  }
}

int PropertiesDialog::IsGenericKeyboard(int language) const {
  for (int slot = 0; slot < kKeyboardSlotCount; ++slot) {
    if (slot_language_[slot] == language && language != 0) return keyboard_choice_[slot] == kKeyboardGeneric ? 1 : 0;
  }
  return -1;
}

void PropertiesDialog::accept() {
  hide();
  setResult(QDialog::Accepted);
  emit closed(true);
}

void PropertiesDialog::reject() {
  interface_language_ = saved_interface_language_;
  const bool keyboards_changed = keyboard_choice_ != saved_keyboard_choice_;
  keyboard_choice_ = saved_keyboard_choice_;
  ApplyInterfaceLanguage(interface_language_);
  SelectLanguageEntry(interface_language_);
  if (keyboards_changed) emit keyboardChoiceChanged();
  hide();
  setResult(QDialog::Rejected);
  emit closed(false);
}

}  // namespace quillon
