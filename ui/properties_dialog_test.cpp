// PropertiesDialog on its own: loading the values, choosing a language or a
// keyboard, OK and Cancel with the copy taken when the user opened it, and
// the mirroring of the keyboard rows for Arabic.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ui/interface_language.h"
#include "ui/language_list_box.h"
#include "ui/properties_dialog.h"

namespace quillon {
namespace {

// Slot languages for the tests: the third slot has none (0), so its keyboard row is hidden and any
// choice stored for it comes back as Generic.
const SlotLanguages kEditionSlots = {1, 11, 0};

// Eight pixels a dialog unit across and down keeps the numbers readable.
QRect EightPixelUnits(int x, int y, int w, int h) { return QRect(x * 2, y * 2, w * 2, h * 2); }

class PropertiesDialogTest : public QObject {
  Q_OBJECT

 private:
  // Builds a dialog with no font function and loads the given interface language and keyboard
  // choices against kEditionSlots; the default keyboards {0, 0, 0} are all Generic.
  std::unique_ptr<PropertiesDialog> Make(int interface_language = 1, std::array<int, 3> keyboards = {0, 0, 0}) {
    auto dialog = std::make_unique<PropertiesDialog>(&EightPixelUnits, nullptr);
    StoredSettings settings;
    settings.interfaceLanguage = interface_language;
    settings.keyboardChoice = keyboards;
    dialog->LoadSettings(settings, kEditionSlots);
    return dialog;
  }

  // Moves the list's current row, as a click would; the tests rely on this row change alone to
  // apply the language and emit interfaceLanguageApplied.
  static void Choose(PropertiesDialog* dialog, int language) {
    dialog->languageList()->setCurrentRow(ListPositionOfLanguage(language));
  }

 private slots:
  // Slot 2 is loaded with choice 2 but has no language, so the dialog holds 0 for it.
  // CurrentSettings gives back {1, 2, 0}, not the {1, 2, 2} that was loaded.
  void loadFillsTheListAndSelectsTheLanguage() {
    auto dialog = Make(17, {1, 2, 2});
    QCOMPARE(dialog->languageList()->count(), kInterfaceLanguageCount);
    QCOMPARE(dialog->languageList()->item(0)->text(), QStringLiteral("English"));
    QCOMPARE(dialog->languageList()->currentRow(), ListPositionOfLanguage(17));
    QCOMPARE(dialog->interfaceLanguage(), 17);
    QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Άκυρο"));
    QCOMPARE(dialog->keyboardChoice(0), 1);
    QCOMPARE(dialog->keyboardChoice(1), 2);
    QCOMPARE(dialog->keyboardChoice(2), 0);  // no language, no choice
    // The combo texts and labels come from the loaded interface language's table, not from
    // English.
    QCOMPARE(dialog->keyboardCombo(1)->currentText(), QStringLiteral("Τουρκική (τύπος F)"));
    QCOMPARE(dialog->keyboardLabel(0)->text(), QStringLiteral("Αγγλικά"));
    QVERIFY(dialog->keyboardLabel(2)->isHidden());
    QVERIFY(dialog->keyboardCombo(2)->isHidden());
    // Slot 0 holds language 1 with choice 1 (an emulated layout), so the answer is 0. Language 3
    // is in no slot, so the next line gives -1.
    QCOMPARE(dialog->IsGenericKeyboard(1), 0);
    QCOMPARE(dialog->IsGenericKeyboard(3), -1);
    QCOMPARE(dialog->CurrentSettings().keyboardChoice, (std::array<int, 3>{1, 2, 0}));
  }

  // The list's entry for language 6 carries a right-to-left style. The English entry at row 0 does
  // not.
  void arabicEntryIsRightAligned() {
    auto dialog = Make();
    const QListWidgetItem* arabic = dialog->languageList()->item(ListPositionOfLanguage(6));
    QCOMPARE(arabic->text(), QStringLiteral("العربية"));
    const FontListBox::Style* arabic_style = dialog->languageList()->StyleOf(ListPositionOfLanguage(6));
    const FontListBox::Style* english_style = dialog->languageList()->StyleOf(0);
    QVERIFY(arabic_style != nullptr && english_style != nullptr);
    QVERIFY(arabic_style->right_to_left);
    QVERIFY(!english_style->right_to_left);
  }

  // Open comes first so that a copy for Cancel exists. Choosing relabels the group title, the
  // keyboard labels and every combo item at once.
  void choosingALanguageAppliesIt() {
    auto dialog = Make();
    QSignalSpy applied(dialog.get(), &PropertiesDialog::interfaceLanguageApplied);
    dialog->Open();
    Choose(dialog.get(), 11);
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.at(0).at(0).toInt(), 11);
    QCOMPARE(dialog->interfaceGroup()->title(), QStringLiteral("Arayüz Dili"));
    QCOMPARE(dialog->keyboardLabel(1)->text(), QStringLiteral("Türkçe"));
    QCOMPARE(dialog->keyboardCombo(0)->itemText(2), QStringLiteral("Amerikan (uluslararası)"));

    // The same entry again does nothing.
    dialog->languageList()->setCurrentRow(-1);
    // The row was cleared and then set back to the language already applied. The signal count
    // stays at 1, so the dialog does not apply a language that is already in force.
    Choose(dialog.get(), 11);
    QCOMPARE(applied.count(), 1);
  }

  // Open copies interface 4 and keyboards {1, 0, 0}. Everything chosen after that is undone by
  // reject.
  void cancelRestoresTheCopyTakenWhenOpened() {
    auto dialog = Make(4, {1, 0, 0});
    QSignalSpy closed(dialog.get(), &PropertiesDialog::closed);
    QSignalSpy keyboards(dialog.get(), &PropertiesDialog::keyboardChoiceChanged);
    dialog->Open();
    Choose(dialog.get(), 6);
    dialog->keyboardCombo(0)->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the test emits it by hand to stand in for the
    // user's pick. The count of 1 also shows that relabelling the combos for language 6 did not
    // count as a choice.
    emit dialog->keyboardCombo(0)->activated(2);
    QCOMPARE(dialog->keyboardChoice(0), 2);
    QCOMPARE(keyboards.count(), 1);

    // Hidden and shown again by the main window (the tray): the copy stays.
    dialog->hide();
    // show bypasses Open, so the copy taken at Open survives. Cancel must still return to 4, not
    // to 6.
    dialog->show();

    dialog->reject();
    QCOMPARE(dialog->interfaceLanguage(), 4);
    QCOMPARE(dialog->keyboardChoice(0), 1);
    // Restoring choice 1 emits keyboardChoiceChanged again, so listeners switch back to the old
    // layout.
    QCOMPARE(keyboards.count(), 2);  // the restored choice acts again
    QCOMPARE(dialog->languageList()->currentRow(), ListPositionOfLanguage(4));
    QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(dialog->keyboardCombo(0)->currentIndex(), 1);
    QVERIFY(dialog->isHidden());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), false);
  }

  // After OK the kept language is the one the next Open copies. Cancelling a later choice of 21
  // returns to 3, not to the loaded 1.
  void okKeepsTheChoiceAndTheNextOpenCopiesIt() {
    auto dialog = Make();
    QSignalSpy closed(dialog.get(), &PropertiesDialog::closed);
    dialog->Open();
    Choose(dialog.get(), 3);
    dialog->accept();
    QVERIFY(dialog->isHidden());
    QCOMPARE(closed.at(0).at(0).toBool(), true);
    QCOMPARE(dialog->interfaceLanguage(), 3);
    QCOMPARE(dialog->CurrentSettings().interfaceLanguage, 3);

    dialog->Open();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->savedInterfaceLanguage(), 3);
    Choose(dialog.get(), 21);
    dialog->reject();
    QCOMPARE(dialog->interfaceLanguage(), 3);
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Отмена"));
  }

  // Records every direct child's geometry so that the return to language 1 can be checked to the
  // pixel.
  void arabicMirrorsTheKeyboardRowsAndEnglishRestoresThem() {
    auto dialog = Make();
    QList<QRect> before;
    const QList<QWidget*> widgets = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : widgets) before.append(w->geometry());

    Choose(dialog.get(), 6);
    // Only slots 0 and 1 have languages. In each mirrored row the combo starts where the label
    // started, keeps its own size and top, and sits left of the label, whose right edge lands on
    // the combo's old right edge.
    for (int slot = 0; slot < 2; ++slot) {
      const QRect combo = dialog->keyboardCombo(slot)->geometry();
      const QRect label = dialog->keyboardLabel(slot)->geometry();
      QCOMPARE(combo.left(), dialog->initialLabelRect(slot).left());
      QCOMPARE(combo.size(), dialog->initialComboRect(slot).size());
      QCOMPARE(combo.top(), dialog->initialComboRect(slot).top());
      QCOMPARE(label.right(), dialog->initialComboRect(slot).right());
      QCOMPARE(label.size(), dialog->initialLabelRect(slot).size());
      QVERIFY(label.left() > combo.right());
      QVERIFY(dialog->keyboardLabel(slot)->alignment() & Qt::AlignRight);
    }
    QVERIFY(dialog->interfaceGroup()->alignment() & Qt::AlignRight);
    QCOMPARE(dialog->keyboardCombo(0)->layoutDirection(), Qt::RightToLeft);

    Choose(dialog.get(), 1);
    // Switching back must restore every child exactly, so a round trip through a right-to-left
    // language leaves no drift.
    for (int i = 0; i < widgets.size(); ++i) QCOMPARE(widgets[i]->geometry(), before[i]);
    QVERIFY(dialog->keyboardLabel(0)->alignment() & Qt::AlignLeft);
    QVERIFY(dialog->keyboardGroup()->alignment() & Qt::AlignLeft);
    QCOMPARE(dialog->keyboardCombo(0)->layoutDirection(), Qt::LeftToRight);
  }

  // Cancel restores interface language 1, and with it the left-to-right layout, so the label's
  // geometry from before Open comes back.
  void cancelAfterArabicUnmirrors() {
    auto dialog = Make();
    const QRect label = dialog->keyboardLabel(0)->geometry();
    dialog->Open();
    Choose(dialog.get(), 6);
    QVERIFY(dialog->keyboardLabel(0)->geometry() != label);
    dialog->reject();
    QCOMPARE(dialog->keyboardLabel(0)->geometry(), label);
  }
};

}  // namespace
}  // namespace quillon

// QTEST_MAIN makes a QApplication, which the dialog's widgets need.
QTEST_MAIN(quillon::PropertiesDialogTest)
#include "properties_dialog_test.moc"
