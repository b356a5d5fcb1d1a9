// The faults a user met in the main window, one row each: the dead Help and
// About buttons and F1, Escape eaten while a menu or drop-down list is open,
// the input field completing from its history, a double click on blank
// space reversing the direction, and commands that only the mouse reached.
// Every row runs on a fresh window with the program's key filter installed.

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "app/about_box.h"
#include "app/dictionary_app.h"
#include "app/font_table.h"
#include "app/help_window.h"
#include "app/key_filter.h"
#include "app/main_dialog.h"
#include "app/test_window_options.h"
#include "app/main_messages.h"
#include "controls/code_page_text.h"
#include "controls/hyperlink_label.h"
#include "controls/icon_button_bar.h"
#include "engine/dictionary_database.h"
#include "engine/test_dictionary.h"
#include "input/virtual_keyboard.h"
#include "resources/resources.h"
#include "views/not_found_notice.h"
#include "views/translation_view.h"
#include "views/word_list_page.h"

namespace quillon {
namespace {

class MainWindowFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PrepareWindowTests(dir_.path(), &fonts_));
  }

  void init() {
    scratch_ = std::make_unique<QTemporaryDir>();  // a first run each time
    dialog_ = std::make_unique<MainDialog>(*fonts_, TestWindowOptions(QString::fromStdString(dir_.path()), *scratch_));
    QVERIFY(dialog_->Initialise().ok());
    filter_ = std::make_unique<KeyFilter>();
    ConnectKeyFilter(filter_.get(), dialog_.get());
    qApp->installEventFilter(filter_.get());
    dialog_->show();
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    dialog_->inputCombo()->setFocus();
  }

  void cleanup() {
    qApp->removeEventFilter(filter_.get());
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    dialog_.reset();
    filter_.reset();
  }

  void Faults_data() {
    QTest::addColumn<int>("fault");
    for (int i = 0; i < int(std::size(kFaults)); ++i) QTest::newRow(kFaults[i].name) << i;
  }
  void Faults() {
    QFETCH(int, fault);
    (this->*kFaults[fault].check)();
  }

  // The key filter's decisions, without events.
  void KeyFilterLetsPopupsAndMarkedControlsHaveTheirKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("popup");
    QTest::addColumn<bool>("takes_enter");
    QTest::addColumn<int>("action");
    QTest::newRow("escape in a menu") << int(Qt::Key_Escape) << kOpen << false << int(KeyFilterAction::kPass);
    QTest::newRow("enter in a menu") << int(Qt::Key_Return) << kOpen << false << int(KeyFilterAction::kPass);
    QTest::newRow("escape a list took") << int(Qt::Key_Escape) << kTook << false << int(KeyFilterAction::kSwallow);
    QTest::newRow("enter a list took") << int(Qt::Key_Return) << kTook << true << int(KeyFilterAction::kSwallow);
    QTest::newRow("escape elsewhere") << int(Qt::Key_Escape) << kNone << false << int(KeyFilterAction::kHide);
    QTest::newRow("escape at a marked control") << int(Qt::Key_Escape) << kNone << true << int(KeyFilterAction::kHide);
    QTest::newRow("enter at a marked control") << int(Qt::Key_Return) << kNone << true << int(KeyFilterAction::kPass);
    QTest::newRow("keypad enter at a marked control") << int(Qt::Key_Enter) << kNone << true
                                                      << int(KeyFilterAction::kPass);
    QTest::newRow("enter elsewhere") << int(Qt::Key_Return) << kNone << false << int(KeyFilterAction::kSwallow);
    QTest::newRow("f1 anywhere") << int(Qt::Key_F1) << kNone << false << int(KeyFilterAction::kHelp);
  }
  void KeyFilterLetsPopupsAndMarkedControlsHaveTheirKeys() {
    QFETCH(int, key);
    QFETCH(int, popup);
    QFETCH(bool, takes_enter);
    QFETCH(int, action);
    KeyTarget target;
    target.popup_open = popup == kOpen;
    target.popup_took_key = popup == kTook;
    target.takes_enter = takes_enter;
    QCOMPARE(int(ClassifyKey(QEvent::KeyPress, key, target)), action);
  }

 private:
  // Fault 1: Help, About, F1; the buttons of later work disabled with tips.
  void HelpButtonOpensTheHelp() {
    ClickTopButton(5);
    QVERIFY(dialog_->helpWindow() != nullptr);
    QVERIFY(dialog_->helpWindow()->isVisible());
    QVERIFY(dialog_->helpWindow()->browser()->toPlainText().contains(QStringLiteral("Quillon")));
  }
  void AboutButtonOpensTheAboutBox() {
    ClickTopButton(6);
    QVERIFY(dialog_->aboutBox() != nullptr);
    QVERIFY(dialog_->aboutBox()->isVisible());
    // A second request raises the same box.
    AboutBox* first = dialog_->aboutBox();
    dialog_->Dispatch(WM_MAIN_ABOUT, WM_MAIN_ABOUT, 0);
    QCOMPARE(dialog_->aboutBox(), first);
    QCOMPARE(dialog_->findChildren<AboutBox*>().size(), 1);
  }
  void F1InTheInputFieldOpensTheHelp() {
    QTest::keyClick(dialog_->inputCombo()->lineEdit(), Qt::Key_F1);
    QVERIFY(dialog_->helpWindow() != nullptr && dialog_->helpWindow()->isVisible());
  }
  void F1InTheAboutBoxOpensTheHelp() {
    dialog_->ShowAbout();
    QTest::keyClick(dialog_->aboutBox()->okButton(), Qt::Key_F1);
    QVERIFY(dialog_->helpWindow() != nullptr && dialog_->helpWindow()->isVisible());
    QVERIFY(dialog_->aboutBox()->isVisible());
  }
  void WindowMenuOpensTheAboutBox() {
    // A right click on the window's own surface brings its menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), dialog_->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(dialog_.get(), &click);
    QMenu* menu = dialog_->windowMenu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("&About..."));
    menu->close();
    menu->actions().first()->trigger();
    QVERIFY(dialog_->aboutBox() != nullptr && dialog_->aboutBox()->isVisible());
  }
  void EscapeInTheHelpClosesItAndLeavesTheWindow() {
    dialog_->ShowHelp();
    HelpWindow* help = dialog_->helpWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(!dialog_->hiddenToTray());
  }
  void EveryTopBarButtonIsLiveWithItsTip() {
    IconButtonBar* bar = dialog_->topBar();
    for (int button = 0; button < 8; ++button) {
      QVERIFY(!bar->IsDisabled(button));
      QVERIFY(!bar->ButtonToolTip(button).isEmpty());
    }
    // The keyboard button slides the panel to the other side...
    const bool logo = dialog_->virtualKeyboard()->logoShown();
    dialog_->Dispatch(WM_MAIN_VIRTUALKEYBOARD, WM_MAIN_VIRTUALKEYBOARD, 0);
    QTRY_VERIFY(!dialog_->virtualKeyboard()->sliding());
    QCOMPARE(dialog_->virtualKeyboard()->logoShown(), !logo);
    // ...and the Properties button opens the Properties window.
    dialog_->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
    QVERIFY(dialog_->propertiesShown());
  }

  // Fault 4: Escape closes a pop-up and leaves the window alone.
  void EscapeClosesTheDropDownList() {
    QComboBox* combo = dialog_->inputCombo();
    combo->addItem(QStringLiteral("morning"));
    combo->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup != nullptr);
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(!dialog_->hiddenToTray());
    QVERIFY(dialog_->isVisible() && !dialog_->isMinimized());
  }
  void EscapeClosesAMenu() {
    QMenu* menu = dialog_->windowMenu();
    menu->popup(dialog_->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(!dialog_->hiddenToTray());
  }
  void EscapeWithoutAPopupStillHides() {
    QTest::keyClick(dialog_->inputCombo()->lineEdit(), Qt::Key_Escape);
    QVERIFY(dialog_->hiddenToTray());
  }

  // Fault 5: the history completes nothing, and a chosen entry is looked up.
  void HistoryCompletesNothing() {
    QComboBox* combo = dialog_->inputCombo();
    AddHistoryEntry(QStringLiteral("morning"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_M);
    QCOMPARE(combo->currentText(), QStringLiteral("m"));
    QCOMPARE(combo->lineEdit()->selectedText(), QString());
    QCOMPARE(SelectedHeadword().left(1), QStringLiteral("m"));
  }
  void ChosenHistoryEntryIsLookedUp() {
    QComboBox* combo = dialog_->inputCombo();
    AddHistoryEntry(QStringLiteral("morning"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_B);
    QCOMPARE(SelectedHeadword(), QStringLiteral("bank"));
    combo->showPopup();
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(combo->currentText(), QStringLiteral("morning"));
    QCOMPARE(SelectedHeadword(), QStringLiteral("morning"));
  }

  // Fault 8: a double click below the rows looks nothing up.
  void DoubleClickBelowTheRowsDoesNothing() {
    QTest::keyClicks(dialog_->inputCombo()->lineEdit(), QStringLiteral("bank"));
    TranslationView* view = dialog_->translationView();
    QCOMPARE(view->rowCount(), 2);
    const QRect last = view->visualItemRect(view->topLevelItem(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, last.center());
    QCOMPARE(view->focusedRow(), 1);
    const QPoint below(last.center().x(), last.bottom() + 3 * last.height());
    QVERIFY(view->viewport()->rect().contains(below));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageEnglish);
    QCOMPARE(SelectedHeadword(), QStringLiteral("bank"));
  }

  // Fault 9: the keyboard reaches direction, search, reverse lookup, links.
  void ShortcutChangesDirection() {
    QTest::keyClick(dialog_->inputCombo()->lineEdit(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageTurkish);
    QVERIFY(dialog_->topBar()->ButtonToolTip(1).contains(QStringLiteral("Ctrl+D")));
  }
  void EnterInTheInputFieldSearches() {
    QTest::keyClicks(dialog_->inputCombo()->lineEdit(), QStringLiteral("an"));
    QTest::keyClick(dialog_->inputCombo()->lineEdit(), Qt::Key_Return);
    QCOMPARE(dialog_->tabs()->currentIndex(), int(kSearchPage));
    QTRY_VERIFY(dialog_->ready());
    QCOMPARE(dialog_->inputCombo()->itemText(0), QStringLiteral("an"));
    QVERIFY(dialog_->isVisible());  // and Enter closed no window
  }
  void EnterOnAFocusedRowLooksItUpTheOtherWay() {
    QTest::keyClicks(dialog_->inputCombo()->lineEdit(), QStringLiteral("bank"));
    TranslationView* view = dialog_->translationView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->focusedRow(), 1);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageTurkish);
    QCOMPARE(SelectedHeadword(), QString::fromUtf8("kıyı"));
  }
  void LinksTakeTheFocusAndOpenOnEnter() {
    QTest::keyClicks(dialog_->inputCombo()->lineEdit(), QStringLiteral("abx"));
    QVERIFY(!dialog_->notFoundNotice()->isHidden());
    HyperlinkLabel* gold = dialog_->notFoundNotice()->links()[3];
    gold->SetOpener({});
    QSignalSpy opened(gold, &HyperlinkLabel::linkActivated);
    // Tab walks through the window to the link.
    QWidget* start = QApplication::focusWidget();
    bool reached = false;
    for (int step = 0; step < 40 && !reached; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached = gold->hasFocus();
      if (QApplication::focusWidget() == start) break;
    }
    QVERIFY(reached);
    QTest::keyClick(gold, Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toUrl().fragment(), QStringLiteral("gold"));
    QVERIFY(dialog_->isVisible());
  }

  // A searched text, as the search leaves it in the history: the field
  // keeps what was typed.
  void AddHistoryEntry(const QString& text) {
    dialog_->inputCombo()->insertItem(0, text);
    dialog_->inputCombo()->clearEditText();
  }

  void ClickTopButton(int index) {
    IconButtonBar* bar = dialog_->topBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ButtonRect(index).center());
  }

  QString SelectedHeadword() const {
    const int32_t index = dialog_->wordListPage()->selectedIndex();
    if (index < 0) return QStringLiteral("<none>");
    return FromCodePage(dialog_->database()->GetHeadword(index, dialog_->sourceLanguage()), dialog_->sourceLanguage());
  }

  // A pop-up: none, open, or closed by the key it took.
  static constexpr int kNone = 0;
  static constexpr int kOpen = 1;
  static constexpr int kTook = 2;

  struct Fault {
    const char* name;
    void (MainWindowFaultsTest::*check)();
  };
  static constexpr Fault kFaults[] = {
      {"1: the Help button opens the help", &MainWindowFaultsTest::HelpButtonOpensTheHelp},
      {"1: the About button opens one About box", &MainWindowFaultsTest::AboutButtonOpensTheAboutBox},
      {"1: F1 in the input field opens the help", &MainWindowFaultsTest::F1InTheInputFieldOpensTheHelp},
      {"1: F1 in the About box opens the help", &MainWindowFaultsTest::F1InTheAboutBoxOpensTheHelp},
      {"1: the window menu's About... opens the About box", &MainWindowFaultsTest::WindowMenuOpensTheAboutBox},
      {"1: Escape in the help closes it, not the window", &MainWindowFaultsTest::EscapeInTheHelpClosesItAndLeavesTheWindow},
      {"1: every top-bar button is live, with its tip", &MainWindowFaultsTest::EveryTopBarButtonIsLiveWithItsTip},
      {"4: Escape closes the drop-down list", &MainWindowFaultsTest::EscapeClosesTheDropDownList},
      {"4: Escape closes a menu", &MainWindowFaultsTest::EscapeClosesAMenu},
      {"4: Escape without a pop-up still hides", &MainWindowFaultsTest::EscapeWithoutAPopupStillHides},
      {"5: the history completes nothing", &MainWindowFaultsTest::HistoryCompletesNothing},
      {"5: a chosen history entry is looked up", &MainWindowFaultsTest::ChosenHistoryEntryIsLookedUp},
      {"8: a double click below the rows does nothing", &MainWindowFaultsTest::DoubleClickBelowTheRowsDoesNothing},
      {"9: Ctrl+D changes the direction", &MainWindowFaultsTest::ShortcutChangesDirection},
      {"9: Enter in the input field searches", &MainWindowFaultsTest::EnterInTheInputFieldSearches},
      {"9: Enter on a focused row looks it up", &MainWindowFaultsTest::EnterOnAFocusedRowLooksItUpTheOtherWay},
      {"9: links take the focus and open on Enter", &MainWindowFaultsTest::LinksTakeTheFocusAndOpenOnEnter},
  };

  TempDir dir_{"main-window-faults-test"};
  std::unique_ptr<FontTable> fonts_;
  std::unique_ptr<QTemporaryDir> scratch_;
  std::unique_ptr<KeyFilter> filter_;
  std::unique_ptr<MainDialog> dialog_;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::MainWindowFaultsTest)
#include "main_window_faults_test.moc"
