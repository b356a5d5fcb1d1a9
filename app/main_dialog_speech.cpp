// The main window's speak button and shortcut: the selected headword or
// translation said aloud in its language (assist/speech.h, espeak-ng). The
// choice of what to say is app/spoken_text.h's.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>

#include "app/main_dialog.h"
#include "app/spoken_text.h"
#include "assist/speech.h"
#include "controls/code_page_text.h"
#include "controls/icon_button_bar.h"
#include "engine/dictionary_database.h"
#include "resources/resources.h"
#include "ui/interface_language.h"
#include "views/translation_view.h"
#include "views/word_list_page.h"

namespace quillon {

namespace {

// The speak button's command: its bar is connected to SpeakSelection alone.
constexpr int kSpeakCommand = 1;
constexpr int kSpeakIconSize = 16;
const QKeySequence kSpeakKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

}  // namespace

void MainDialog::CreateSpeechBar() {
  speech_ = options_.open_speech ? options_.open_speech() : Speech::Open(Speech::Output::kSoundDevice);
  // Like the search bar: as high as the combo (plus one) and as wide as
  // high; it takes the right end of the combo's place, with the same gap.
  const int h = input_combo_->height();
  const QRect combo = input_combo_->geometry();
  const int gap = combo.left() - (search_bar_->geometry().right() + 1);
  speech_bar_ = new IconButtonBar(this);
  speech_bar_->setObjectName(QStringLiteral("speechBar"));
  speech_bar_->setGeometry(combo.right() + 1 - h, search_bar_->y(), h, h + 1);
  speech_bar_->AddButton(QRect(2, 2, h - 4, h - 3), kSpeakIconSize, kSpeakCommand,
                         IconButtonBar::IconSet::FromIds(kIconSpeak, kIconSpeak + 1, kIconSpeak));
  if (speech_ == nullptr) {
    speech_bar_->hide();
    return;
  }
  input_combo_->setGeometry(combo.left(), combo.top(), speech_bar_->x() - gap - combo.left(), combo.height());
  connect(speech_bar_, &IconButtonBar::commandTriggered, this, &MainDialog::SpeakSelection);
  auto* shortcut = new QShortcut(kSpeakKeys, this);
  connect(shortcut, &QShortcut::activated, this, &MainDialog::SpeakSelection);
  SetSpeechTip(interface_language_);
}

void MainDialog::NoteKeyForSpeech(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta: {
      // The second modifier finds the focus in the input field, where the
      // first one put it.
      QWidget* focus = QApplication::focusWidget();
      if (focus != input_combo_ && !input_combo_->isAncestorOf(focus)) focus_before_modifier_ = focus;
      return;
    }
    default:
      if (QKeySequence(event.keyCombination()) != kSpeakKeys) focus_before_modifier_ = nullptr;
  }
}

void MainDialog::SetSpeechTip(int language) {
  if (speech_bar_ == nullptr) return;
  speech_bar_->SetToolTip(0, QStringLiteral("%1 (%2)").arg(InterfaceText(TIP_SPEAK, language),
                                                           kSpeakKeys.toString(QKeySequence::NativeText)));
}

void MainDialog::SpeakSelection() {
  if (speech_ == nullptr) return;
  SpeechSelection selection;
  selection.source_language = sourceLanguage();
  selection.target_language = targetLanguage();
  selection.typed = input_combo_->currentText();
  selection.not_found = notFound();
  const int32_t index = word_list_page_->selectedIndex();
  if (tabs_->currentIndex() == kWordListPage && index >= 0) {
    selection.headword = FromCodePage(database_->GetHeadword(index, sourceLanguage()), sourceLanguage());
  }
  // The row the user is on: the translation view has the focus (a click on
  // the speak button leaves it there), or had it until the shortcut's
  // modifiers were pressed, and gets it back.
  const bool on_translation = translation_view_->hasFocus() || focus_before_modifier_ == translation_view_;
  focus_before_modifier_ = nullptr;
  const int row = translation_view_->focusedRow();
  if (on_translation && has_rows_ && row >= 0 && row < static_cast<int>(lookup_words_.size())) {
    selection.translation = FromCodePage(lookup_words_[row], targetLanguage());
    translation_view_->setFocus();
  }
  const SpokenText spoken = ChooseSpokenText(selection);
  if (spoken.text.isEmpty()) return;
  if (speech_->Say(spoken.text.toStdString(), spoken.language)) emit textSpoken(spoken.text, spoken.language);
}

}  // namespace quillon
