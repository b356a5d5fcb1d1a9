// The keyboard choices at a change of the source language: which mode
// message goes to the key adapter, and when the system layout switches.

#include "input/keyboard_choices.h"

#include <QCoreApplication>
#include <QTest>

#include "input/key_event_adapter.h"
#include "input/layout_switcher.h"

namespace quillon {
namespace {

class RecordingLayouts : public NullLayoutSwitcher {
 public:
  bool ActivateLayoutForLanguage(int language) override {
    activated.push_back(language);
    return false;
  }
  std::vector<int> activated;
};

class KeyboardChoicesTest : public QObject {
  Q_OBJECT

 private slots:
  void AppliesTheSourceLanguagesChoice_data() {
    QTest::addColumn<int>("english");
    QTest::addColumn<int>("turkish");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("switched");
    QTest::newRow("generic english") << 0 << 1 << 1 << false << 1 << 0 << true;
    QTest::newRow("generic turkish") << 1 << 0 << 11 << false << 1 << 0 << true;
    QTest::newRow("us") << 1 << 0 << 1 << true << 1 << 0 << false;
    QTest::newRow("us-intl") << 2 << 0 << 1 << true << 1 << 1 << false;
    QTest::newRow("turkish q") << 0 << 1 << 11 << true << 11 << 0 << false;
    QTest::newRow("turkish f") << 0 << 2 << 11 << true << 11 << 1 << false;
    // A language without a slot: no message, the layout search runs.
    QTest::newRow("no slot") << 1 << 1 << 5 << true << 1 << 0 << true;
  }
  void AppliesTheSourceLanguagesChoice() {
    QFETCH(int, english);
    QFETCH(int, turkish);
    QFETCH(int, source);
    QFETCH(bool, enabled);
    QFETCH(int, language);
    QFETCH(int, variant);
    QFETCH(bool, switched);
    KeyboardMode mode;
    RecordingLayouts layouts;
    KeyEventAdapter adapter(&mode, &layouts);
    KeyboardChoiceApplier applier(&adapter, &layouts);
    applier.choices().choice[0] = english;
    applier.choices().choice[1] = turkish;
    applier.ApplyKeyboardChoice(source);
    QCoreApplication::processEvents();  // the mode message is posted
    QCOMPARE(mode.enabled, enabled);
    QCOMPARE(mode.language, language);
    QCOMPARE(mode.variant, variant);
    QCOMPARE(layouts.activated, switched ? std::vector<int>{source} : std::vector<int>{});
  }

  void GenericOfSlots() {
    KeyboardChoices choices;
    choices.choice[1] = 2;
    QCOMPARE(IsGenericKeyboard(choices, 1), 1);
    QCOMPARE(IsGenericKeyboard(choices, 11), 0);
    QCOMPARE(IsGenericKeyboard(choices, 0), 1);  // slot 3 has no language: id 0
    QCOMPARE(IsGenericKeyboard(choices, 7), -1);
    choices.choice[0] = 3;  // a choice naming no layout sends nothing
    QCOMPARE(ModeMessageForSource(choices, 1), 0);
    QCOMPARE(ModeMessageForSource(choices, 11), int(WM_KBMODE_TURKISH_F));
  }
};

}  // namespace
}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::KeyboardChoicesTest)
#include "keyboard_choices_test.moc"
