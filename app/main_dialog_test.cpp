// MainDialog on a small dictionary (and on the full one when it has been
// built): typing positions the word list and fills the translation view,
// the not-found rules, changes of direction, the reverse lookup by double
// click, the workers and the commands refused while one runs, the layout of
// the template and the expand and collapse heights.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <atomic>
#include <memory>

#include "app/dictionary_app.h"
#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "controls/code_page_text.h"
#include "controls/hyperlink_label.h"
#include "controls/icon_button_bar.h"
#include "engine/dictionary_database.h"
#include "engine/headword_search_worker.h"
#include "engine/test_dictionary.h"
#include "input/virtual_keyboard.h"
#include "resources/resources.h"
#include "ui/settings_folder.h"
#include "views/headword_list_box.h"
#include "views/filtered_list_page.h"
#include "views/not_found_notice.h"
#include "views/report_list_ctrl.h"
#include "views/search_results_page.h"
#include "views/translation_view.h"
#include "views/word_list_page.h"

namespace quillon {
namespace {

// The small dictionary with one more word, which "xq" falls before.
DictionarySource Fixture() {
  DictionarySource source = SmallDictionarySource();
  source.entries[0].push_back({"xylophone", {{"ksilofon", kTagNoun}}});
  source.entries[1].push_back({"ksilofon", {{"xylophone", kTagNoun}}});
  return source;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

class MainDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InitQuillonResources();
    UseSettingsFolder(QString::fromStdString(dir_.path()));
    QVERIFY(WriteDatabase(Fixture(), dir_.path(), nullptr).ok());
    fonts_ = std::make_unique<FontTable>(QString());
  }

  void init() {
    // Every test starts as a first run: no settings of the one before.
    QFile::remove(QSettings(QString::fromLatin1(kOrganizationName), QString::fromLatin1(kApplicationName)).fileName());
    lists_ = std::make_unique<QTemporaryDir>();
    dialog_ = Open(QString::fromStdString(dir_.path()));
  }
  void cleanup() { dialog_.reset(); }

  void TypingPositionsTheListAndFillsTheTranslation() {
    // Key by key: after every keystroke the list stands on a headword that
    // begins with what was typed.
    const QString word = QStringLiteral("abandon");
    for (int i = 1; i <= word.size(); ++i) {
      QTest::keyClick(dialog_->inputCombo(), word.at(i - 1).toLatin1());
      QVERIFY2(SelectedHeadword().startsWith(word.left(i)), qPrintable(SelectedHeadword()));
      QVERIFY(!dialog_->notFound());
    }
    QCOMPARE(SelectedHeadword(), word);
    QCOMPARE(dialog_->selectedIndex(), dialog_->database()->FindEntry("abandon", kLanguageEnglish, true));
    QCOMPARE(Rows(), (QStringList{Utf8("V|terketmek"), Utf8(" |bırakmak"), Utf8(" |vazgeçmek")}));
    QVERIFY(dialog_->hasRows());
    QVERIFY(Shown(dialog_->translationView()));
    QVERIFY(!Shown(dialog_->notFoundNotice()));
    QCOMPARE(dialog_->lookupWords().size(), size_t{3});
  }

  void TypingOnTheFullDictionary() {
    const QString real = QStringLiteral(QUILLON_REAL_DATABASE_DIR);
    if (!QDir(real).exists(QStringLiteral("l1_key.bin"))) {
      QSKIP(qPrintable(QStringLiteral("the full dictionary is not built in %1 (build it first)").arg(real)));
    }
    dialog_ = Open(real);
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("abandon"));
    QCOMPARE(SelectedHeadword(), QStringLiteral("abandon"));
    QVERIFY(!dialog_->notFound());
    QVERIFY(dialog_->hasRows());
    QVERIFY(dialog_->translationView()->rowCount() > 0);
    QVERIFY(Shown(dialog_->translationView()));
  }

  void NotFoundRules_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("headword");  // where the list stands
    QTest::addColumn<bool>("notice");
    QTest::newRow("one character never") << "x" << "xylophone" << false;
    QTest::newRow("two that begin nothing") << "xq" << "xylophone" << true;
    QTest::newRow("first four match") << "abanaaa" << "abandon" << false;
    QTest::newRow("fourth differs") << "abax" << "apple" << true;
    QTest::newRow("case blind") << "APPLE" << "apple" << false;
  }
  void NotFoundRules() {
    QFETCH(QString, typed);
    QFETCH(QString, headword);
    QFETCH(bool, notice);
    QTest::keyClicks(dialog_->inputCombo(), typed);
    QCOMPARE(SelectedHeadword(), headword);
    QCOMPARE(dialog_->notFound(), notice);
    QCOMPARE(Shown(dialog_->notFoundNotice()), notice);
    QCOMPARE(Shown(dialog_->translationView()), !notice);
    // The translation is loaded behind the notice all the same.
    QVERIFY(dialog_->hasRows());
  }

  void EmptyingTheInputShowsTheSecondHeadword() {
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("xq"));
    QVERIFY(Shown(dialog_->notFoundNotice()));
    dialog_->inputCombo()->lineEdit()->selectAll();
    QTest::keyClick(dialog_->inputCombo(), Qt::Key_Backspace);
    QCOMPARE(SelectedHeadword(), QStringLiteral("apple"));  // headword 1
    QVERIFY(!dialog_->notFound());
    QVERIFY(Shown(dialog_->translationView()));
    QCOMPARE(Rows(), QStringList{QStringLiteral("N|elma")});
  }

  void SelectingARowHidesTheNotice() {
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("xq"));
    QVERIFY(Shown(dialog_->notFoundNotice()));
    HeadwordListBox* list = dialog_->wordListPage()->listBox();
    const QRect row = list->visualItemRect(list->item(2));  // "bank"
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(SelectedHeadword(), QStringLiteral("bank"));
    QVERIFY(!dialog_->notFound());
    QCOMPARE(dialog_->selectedIndex(), -1);
    QVERIFY(Shown(dialog_->translationView()));
    QCOMPARE(Rows(), (QStringList{QStringLiteral("N|banka"), Utf8(" |kıyı")}));
  }

  void TypingOnAnotherPageIsLookedUpWhenTheListReturns() {
    dialog_->tabs()->setCurrentIndex(kFilteredPage);
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("morning"));
    QCOMPARE(dialog_->lookupFlow().lastInput(), std::string("morning"));
    QVERIFY(SelectedHeadword() != QStringLiteral("morning"));
    dialog_->tabs()->setCurrentIndex(kWordListPage);
    QCOMPARE(SelectedHeadword(), QStringLiteral("morning"));
    QCOMPARE(Rows(), QStringList{QStringLiteral("N|sabah")});
  }

  // The top bar's button slides the panel to the keyboard; the keyboard
  // types into the input field and follows the direction, national set off.
  void VirtualKeyboardPanel() {
    VirtualKeyboard* keyboard = dialog_->virtualKeyboard();
    QVERIFY(keyboard->logoShown());
    QCOMPARE(keyboard->focusPolicy(), Qt::NoFocus);
    dialog_->Dispatch(WM_MAIN_VIRTUALKEYBOARD, WM_MAIN_VIRTUALKEYBOARD, 0);
    QVERIFY(!keyboard->logoShown());
    QTRY_VERIFY(!keyboard->sliding());
    QCOMPARE(keyboard->model().language(), kLanguageEnglish);

    dialog_->inputCombo()->setFocus();
    const KeyRect b = KeyRectOf(3 * 14 + 5);
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, keyboard->ImageOrigin() + QPoint(b.left + 8, b.top + 8));
    QCOMPARE(dialog_->inputCombo()->currentText(), QStringLiteral("b"));

    dialog_->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0);
    QCOMPARE(keyboard->model().language(), kLanguageTurkish);
    QVERIFY(!keyboard->model().nationalOn());
    dialog_->Dispatch(WM_MAIN_VIRTUALKEYBOARD, WM_MAIN_VIRTUALKEYBOARD, 0);
    QVERIFY(keyboard->logoShown());
  }

  void ChangesDirection_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("source flag") << int(WM_MAIN_SOURCEFLAG);
    QTest::newRow("target flag") << int(WM_MAIN_TARGETFLAG);
    QTest::newRow("change direction") << int(WM_MAIN_CHANGEDIRECTION);
  }
  void ChangesDirection() {
    QFETCH(int, command);
    DictionaryDatabase* database = dialog_->database();
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("bank"));
    dialog_->inputCombo()->addItem(QStringLiteral("history"));

    dialog_->Dispatch(command, command, 0);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageTurkish);
    QCOMPARE(dialog_->targetLanguage(), kLanguageEnglish);
    QCOMPARE(database->currentCount(), database->count2());
    // The views start over in the new direction.
    WordListPage* page = dialog_->wordListPage();
    QCOMPARE(page->scrollBar()->maximum(), int(database->count2() / 10));
    QCOMPARE(page->listBox()->count(), int(database->count2()));
    QCOMPARE(page->listBox()->item(0)->text(), FromCodePage(database->GetHeadword(0, kLanguageTurkish), kLanguageTurkish));
    QCOMPARE(page->selectedIndex(), -1);
    QCOMPARE(dialog_->translationView()->rowCount(), 0);
    QCOMPARE(dialog_->inputCombo()->currentText(), QString());
    QCOMPARE(dialog_->inputCombo()->count(), 0);
    QVERIFY(dialog_->lookupFlow().lastInput().empty());
    // Fonts and languages follow the direction.
    QCOMPARE(dialog_->inputCombo()->font(), fonts_->DictionaryFont(kLanguageTurkish));
    QCOMPARE(dialog_->translationView()->font(), fonts_->DictionaryFont(kLanguageEnglish));
    QCOMPARE(dialog_->translationView()->languageId(), kLanguageEnglish);
    QCOMPARE(page->listBox()->languageId(), kLanguageTurkish);
    // The flags show the source and the target.
    QCOMPARE(dialog_->topBar()->State(0), 1);
    QCOMPARE(dialog_->topBar()->State(2), 0);

    // Typing now looks up Turkish headwords.
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("bank"));
    QCOMPARE(SelectedHeadword(), QStringLiteral("banka"));
    QCOMPARE(Rows(), QStringList{QStringLiteral("N|bank")});

    // And back.
    dialog_->Dispatch(command, command, 0);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageEnglish);
    QCOMPARE(database->currentCount(), database->count1());
    QCOMPARE(dialog_->topBar()->State(0), 0);
    QCOMPARE(dialog_->topBar()->State(2), 1);
  }

  void TopBarClickChangesDirection() {
    IconButtonBar* bar = dialog_->topBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ButtonRect(1).center());
    QCOMPARE(dialog_->sourceLanguage(), kLanguageTurkish);
  }

  void MessageWithoutItsNumberIsIgnored() {
    dialog_->Dispatch(WM_MAIN_CHANGEDIRECTION, 0, 0);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageEnglish);
  }

  void ReverseLookUpByDoubleClick() {
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("bank"));
    DoubleClickRow(1);  // kıyı
    QCOMPARE(dialog_->sourceLanguage(), kLanguageTurkish);
    QCOMPARE(dialog_->targetLanguage(), kLanguageEnglish);
    QCOMPARE(SelectedHeadword(), Utf8("kıyı"));
    QCOMPARE(dialog_->selectedIndex(), dialog_->wordListPage()->selectedIndex());
    QCOMPARE(Rows(), QStringList{QStringLiteral("N|bank")});
    QVERIFY(!dialog_->notFound());

    // Back again: the word is looked up whole.
    DoubleClickRow(0);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageEnglish);
    QCOMPARE(SelectedHeadword(), QStringLiteral("bank"));
  }

  void ReverseLookUpKeepsTheContext() {
    // "hayvan: yarasa" shows as "yarasa" but is looked up whole.
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("bat"));
    QCOMPARE(Rows(), QStringList{QStringLiteral("N|yarasa")});
    DoubleClickRow(0);
    QCOMPARE(SelectedHeadword(), QStringLiteral("hayvan: yarasa"));
  }

  void ReverseLookUpFromAnotherPageShowsTheList() {
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("apple"));
    QCOMPARE(Rows(), QStringList{QStringLiteral("N|elma")});
    const std::vector<std::string> words = dialog_->lookupWords();
    dialog_->tabs()->setCurrentIndex(kSearchPage);
    // The page change emptied the view; put the row back as a page would.
    dialog_->ShowTranslation(dialog_->database()->GetTranslation(1, kLanguageEnglish, kLanguageTurkish, false));
    DoubleClickRow(0);
    QCOMPARE(dialog_->tabs()->currentIndex(), int(kWordListPage));
    QCOMPARE(dialog_->sourceLanguage(), kLanguageTurkish);
    QCOMPARE(SelectedHeadword(), QStringLiteral("elma"));
  }

  void DoubleClickOnAnEmptyViewDoesNothing() {
    dialog_->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0);
    dialog_->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0);
    QCOMPARE(dialog_->translationView()->rowCount(), 0);
    QTest::mouseDClick(dialog_->translationView()->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(dialog_->sourceLanguage(), kLanguageEnglish);
    // An empty record shows one row, which has nothing to look up.
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("zebra"));
    QCOMPARE(dialog_->translationView()->rowCount(), 1);
    QVERIFY(!dialog_->hasRows());
    DoubleClickRow(0);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageEnglish);
  }

  void SearchRunsOnAWorkerAndRefusesCommands() {
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("an"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    // Until the worker's end has been handled, nothing that changes the
    // direction or starts a worker is taken.
    QVERIFY(!dialog_->ready());
    QCOMPARE(dialog_->tabs()->currentIndex(), int(kSearchPage));
    for (int button : {0, 1, 2}) QVERIFY(dialog_->topBar()->IsDisabled(button));
    QVERIFY(dialog_->searchBar()->IsDisabled(0));
    QVERIFY(dialog_->searchPage()->isStopEnabled());
    dialog_->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0);
    dialog_->Dispatch(WM_MAIN_SOURCEFLAG, WM_MAIN_SOURCEFLAG, 0);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageEnglish);
    dialog_->inputCombo()->setEditText(QStringLiteral("zeb"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    dialog_->inputCombo()->setEditText(QStringLiteral("an"));

    QTRY_VERIFY(dialog_->ready());
    for (int button : {0, 1, 2}) QVERIFY(!dialog_->topBar()->IsDisabled(button));
    QVERIFY(!dialog_->searchBar()->IsDisabled(0));
    QVERIFY(!dialog_->searchPage()->isStopEnabled());
    QCOMPARE(ListTexts(dialog_->searchPage()->resultList()), (QStringList{"abandon", "bank"}));
    // The last progress (0) leaves the bar at its start.
    QCOMPARE(dialog_->searchPage()->progressBar()->value(), dialog_->searchPage()->progressBar()->minimum());
    // The searched text heads the history, once.
    QCOMPARE(ComboItems(), QStringList{"an"});
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QTRY_VERIFY(dialog_->ready());
    QCOMPARE(ComboItems(), QStringList{"an"});
    dialog_->inputCombo()->setEditText(QStringLiteral("PPL"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QTRY_VERIFY(dialog_->ready());
    QCOMPARE(ComboItems(), (QStringList{"PPL", "an"}));
    QCOMPARE(ListTexts(dialog_->searchPage()->resultList()), QStringList{"apple"});
    // With the worker done, the direction changes again.
    dialog_->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0);
    QCOMPARE(dialog_->sourceLanguage(), kLanguageTurkish);
  }

  void SearchWithAnEmptyInputStartsNothing() {
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QVERIFY(dialog_->ready());
    QCOMPARE(dialog_->tabs()->currentIndex(), int(kWordListPage));
  }

  void PhraseTranslationStartsWhenTheSourceTextRests() {
    dialog_->show();
    dialog_->Dispatch(WM_MAIN_EXPAND, 0, 0);
    QTest::keyClicks(dialog_->sourceEdit(), QStringLiteral("good morning, friend"));
    QCOMPARE(dialog_->idleTicks(), 0);
    QVERIFY(dialog_->translationEdit()->toPlainText().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(dialog_->translationEdit()->toPlainText().trimmed(), Utf8("günaydın , arkadaş"), 10000);
    QTRY_VERIFY(dialog_->ready());
    QVERIFY(!dialog_->topBar()->IsDisabled(1));
  }

  void ClosingStopsARunningWorker() {
    dialog_->show();
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("a"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QVERIFY(!dialog_->ready());
    dialog_->Dispatch(kCloseCommand, kCloseCommand, 0);
    QVERIFY(!dialog_->isVisible());
    QVERIFY(dialog_->ready());  // joined
    QCOMPARE(dialog_->translationView()->rowCount(), 0);
  }

  void DwellingFilesTheHeadwordWithoutTouchingTheInput() {
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("aba"));
    for (int tick = 0; tick <= WordListPage::kDwellTicksToFile; ++tick) dialog_->wordListPage()->CountDwellTick();
    QCOMPARE(ComboItems(), QStringList{"abandon"});
    QCOMPARE(dialog_->inputCombo()->currentText(), QStringLiteral("aba"));
    QCOMPARE(dialog_->inputCombo()->lineEdit()->cursorPosition(), 3);
    QCOMPARE(SelectedHeadword(), QStringLiteral("abandon"));
  }

  void NoticeLinksPointAtTheEditionPage() {
    MainDialogOptions options;
    options.database_dir = QString::fromStdString(dir_.path());
    options.link_base_dir = QStringLiteral("/opt/quillon");
    MainDialog dialog(*fonts_, options);
    QCOMPARE(dialog.linkBase(), QStringLiteral("/opt/quillon"));
    const QList<HyperlinkLabel*>& links = dialog.notFoundNotice()->links();
    QCOMPARE(links.size(), 5);
    QCOMPARE(links[3]->url(), QUrl(QStringLiteral("file:///opt/quillon/SplitInfo.html#gold")));
    QCOMPARE(links[4]->url(), QUrl(QStringLiteral("file:///opt/quillon/SplitInfo.html")));
  }

  void LookUpTextMessage() {
    const QByteArray text = Utf8("morning").toUtf8();
    dialog_->Dispatch(WM_MAIN_LOOKUPTEXT, WM_MAIN_LOOKUPTEXT, reinterpret_cast<intptr_t>(text.constData()));
    QCOMPARE(dialog_->inputCombo()->currentText(), QStringLiteral("morning"));
    QCOMPARE(SelectedHeadword(), QStringLiteral("morning"));
  }

  void ShowAndHide() {
    dialog_->show();
    dialog_->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);
    QVERIFY(dialog_->hiddenToTray());
    QVERIFY(dialog_->isMinimized());
    dialog_->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 1);
    QVERIFY(!dialog_->hiddenToTray());
    QVERIFY(!dialog_->isMinimized());
    QVERIFY(dialog_->isVisible());
  }

  void SecondCopyRestoresAWindowMinimisedByTheDesktop() {
    // The minimise button hides the window as Escape does, so the show
    // message of a second copy brings it back.
    dialog_->show();
    dialog_->showMinimized();
    QVERIFY(dialog_->isMinimized());
    QVERIFY(dialog_->hiddenToTray());
    dialog_->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 1);
    QVERIFY(!dialog_->isMinimized());
    QVERIFY(!dialog_->hiddenToTray());
  }

  void HidingAWindowNotShownYetShowsNothing() {
    dialog_->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0);
    QVERIFY(!dialog_->isVisible());
    QVERIFY(!dialog_->hiddenToTray());
  }

  void ControlsStandAtTheTemplatePlaces() {
    const DialogUnits& u = dialog_->dialogUnits();
    QVERIFY(u.baseX() > 0 && u.baseY() > 0);
    QCOMPARE(dialog_->width(), u.X(379));
    QCOMPARE(dialog_->topBar()->geometry(), u.Rect(7, 7, 179, 20));
    QCOMPARE(dialog_->tabs()->geometry(), u.Rect(7, 47, 179, 121));
    QCOMPARE(dialog_->translationView()->geometry(), u.Rect(201, 66, 164, 90));
    QCOMPARE(dialog_->notFoundNotice()->geometry(), u.Rect(201, 66, 164, 90));
    QCOMPARE(dialog_->inputCombo()->x(), u.X(21));
    QCOMPARE(dialog_->inputCombo()->y(), u.Y(30));
    QCOMPARE(dialog_->findChild<QWidget*>(QStringLiteral("virtualKeyboardPanel"))->geometry(),
             u.Rect(194, 7, 178, 40));
    // The search bar is as high as the combo (plus one) and as wide, left of it.
    QCOMPARE(dialog_->searchBar()->height(), dialog_->inputCombo()->height() + 1);
    QVERIFY(dialog_->searchBar()->geometry().right() < dialog_->inputCombo()->x());
    // Eight buttons in a row, none over another, all inside the bar.
    IconButtonBar* bar = dialog_->topBar();
    QCOMPARE(bar->ButtonCount(), 8);
    for (int i = 0; i < bar->ButtonCount(); ++i) {
      QVERIFY(bar->rect().contains(bar->ButtonRect(i)));
      if (i > 0) QVERIFY2(bar->ButtonRect(i - 1).right() < bar->ButtonRect(i).left(), qPrintable(QString::number(i)));
    }
    QCOMPARE(bar->Command(7), kCloseCommand);
  }

  void CollapsedAndExpandedHeights() {
    dialog_->show();
    const int collapsed = dialog_->tabs()->geometry().bottom() + 1 + 21;
    QCOMPARE(dialog_->collapsedHeight(), collapsed);
    QCOMPARE(dialog_->height(), collapsed);
    QCOMPARE(dialog_->lowerHeight(), MainDialog::kExpandedHeight - collapsed);
    QCOMPARE(dialog_->minimumWidth(), dialog_->maximumWidth());
    QCOMPARE(dialog_->minimumHeight(), collapsed);
    auto* source_label = dialog_->findChild<QLabel*>(QStringLiteral("sourceLabel"));
    QVERIFY(!source_label->isVisible());
    QCOMPARE(dialog_->sourceEdit()->height(), 1);

    dialog_->Dispatch(WM_MAIN_EXPAND, 0, 0);
    QVERIFY(dialog_->expanded());
    QCOMPARE(dialog_->height(), MainDialog::kExpandedHeight);
    QVERIFY(source_label->isVisible());
    const int d = MainDialog::kExpandedHeight - collapsed;
    QCOMPARE(dialog_->sourceEdit()->geometry(), QRect(11, collapsed, dialog_->width() / 2 - 15, d - 14));
    QCOMPARE(dialog_->translationEdit()->geometry(),
             QRect(dialog_->width() / 2 + 7, collapsed, dialog_->width() / 2 - 17, d - 14));
    QVERIFY(dialog_->sourceEdit()->hasFocus() || !dialog_->isActiveWindow());

    dialog_->Dispatch(WM_MAIN_COLLAPSE, 0, 0);
    QVERIFY(!dialog_->expanded());
    QCOMPARE(dialog_->height(), collapsed);
    QVERIFY(!source_label->isVisible());
    QCOMPARE(dialog_->sourceEdit()->height(), 1);
  }

  // The faults a user met in the lists, one row each.
  void ListFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("double-clicking a word adds it to the filtered list") << "double click adds";
    QTest::newRow("the filtered list is kept per direction") << "kept per direction";
    QTest::newRow("tab switch after a reverse lookup looks nothing up") << "reverse then tabs";
    QTest::newRow("the same word typed after a reverse lookup is looked up") << "reverse then same word";
  }
  void ListFaults() {
    QFETCH(QString, fault);
    if (fault == QLatin1String("double click adds")) {
      QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("bank"));
      DoubleClickWordListRow(QStringLiteral("bank"));
      DoubleClickWordListRow(QStringLiteral("bank"));  // the last entry again: kept once
      DoubleClickWordListRow(QStringLiteral("apple"));
      QCOMPARE(FilteredTexts(), (QStringList{"bank", "apple"}));
      // Shown on the Filtered tab, and its entries translate.
      dialog_->tabs()->setCurrentIndex(kFilteredPage);
      QCOMPARE(Rows(), QStringList());  // no entry chosen yet
      ReportListCtrl* list = dialog_->filteredPage()->listView();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
      QCOMPARE(Rows(), QStringList{"N|elma"});
    } else if (fault == QLatin1String("kept per direction")) {
      dialog_->filteredPage()->AddWord("bank");
      Reverse();
      QCOMPARE(FilteredTexts(), QStringList());
      dialog_->filteredPage()->AddWord("k\xFDy\xFD");
      Reverse();
      QCOMPARE(FilteredTexts(), QStringList{"bank"});
      Reverse();
      QCOMPARE(FilteredTexts(), QStringList{Utf8("kıyı")});
    } else if (fault == QLatin1String("reverse then tabs")) {
      QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("bank"));
      DoubleClickRow(1);  // kıyı, now in Turkish
      QCOMPARE(SelectedHeadword(), Utf8("kıyı"));
      dialog_->tabs()->setCurrentIndex(kFilteredPage);
      dialog_->tabs()->setCurrentIndex(kWordListPage);
      QCOMPARE(SelectedHeadword(), Utf8("kıyı"));
      QVERIFY(!dialog_->notFound());
      QVERIFY(!Shown(dialog_->notFoundNotice()));
      QCOMPARE(Rows(), QStringList{"N|bank"});
    } else if (fault == QLatin1String("reverse then same word")) {
      QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("bank"));
      DoubleClickRow(1);  // kıyı, now in Turkish
      // Pasted whole, as the input's context menu does.
      dialog_->inputCombo()->setEditText(QStringLiteral("bank"));
      dialog_->OnInputChanged();
      QCOMPARE(SelectedHeadword(), QStringLiteral("banka"));
      QCOMPARE(Rows(), QStringList{"N|bank"});
    }
  }

  void FilteredListsSurviveARestart() {
    dialog_->filteredPage()->AddWord("bank");
    dialog_->filteredPage()->AddWord("apple");
    Reverse();
    dialog_->filteredPage()->AddWord("elma");
    // Saved at each change, into the given folder.
    QVERIFY(QFile::exists(QDir(lists_->path()).filePath(QStringLiteral("lang1.sav"))));
    dialog_->close();
    dialog_ = Open(QString::fromStdString(dir_.path()));
    // The settings kept the direction it closed in: Turkish first.
    QCOMPARE(dialog_->sourceLanguage(), kLanguageTurkish);
    QCOMPARE(FilteredTexts(), QStringList{"elma"});
    Reverse();
    QCOMPARE(FilteredTexts(), (QStringList{"bank", "apple"}));
  }

  void FilteredEntryShowsItsTranslationOverTheNotice() {
    dialog_->filteredPage()->AddWord("bank");
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("xq"));
    QVERIFY(Shown(dialog_->notFoundNotice()));
    dialog_->tabs()->setCurrentIndex(kFilteredPage);
    ReportListCtrl* list = dialog_->filteredPage()->listView();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    QVERIFY(!dialog_->notFound());
    QVERIFY(Shown(dialog_->translationView()));
    QCOMPARE(Rows(), (QStringList{QStringLiteral("N|banka"), Utf8(" |kıyı")}));
  }

  void WindowThatFailedToOpenSavesNoList() {
    QFile file(QDir(lists_->path()).filePath(QStringLiteral("lang1.sav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("dog\n");
    file.close();
    TempDir empty("main-dialog-empty");
    MainDialogOptions options;
    options.database_dir = QString::fromStdString(empty.path());
    options.filtered_list_dir = lists_->path();
    {
      MainDialog dialog(*fonts_, options);
      QVERIFY(!dialog.Initialise().ok());
      dialog.close();
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("dog\n"));
  }

  void SearchResultsShowTranslationsAndAddToFiltered() {
    QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("xq"));
    QVERIFY(Shown(dialog_->notFoundNotice()));
    dialog_->inputCombo()->setEditText(QStringLiteral("an"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QTRY_VERIFY(dialog_->ready());
    HeadwordListBox* list = dialog_->searchPage()->resultList();
    QCOMPARE(ListTexts(list), (QStringList{"abandon", "bank"}));
    // Selecting a result shows its translation, not the notice.
    const QPoint bank = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bank);
    QVERIFY(!dialog_->notFound());
    QVERIFY(Shown(dialog_->translationView()));
    QCOMPARE(Rows(), (QStringList{QStringLiteral("N|banka"), Utf8(" |kıyı")}));
    // Double-clicking it twice adds it once.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, bank);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, bank);
    QCOMPARE(FilteredTexts(), QStringList{"bank"});
    // The rows stay while other tabs are shown; coming back shows the
    // selected result's translation.
    dialog_->tabs()->setCurrentIndex(kWordListPage);
    dialog_->tabs()->setCurrentIndex(kSearchPage);
    QCOMPARE(ListTexts(list), (QStringList{"abandon", "bank"}));
    QCOMPARE(Rows(), (QStringList{QStringLiteral("N|banka"), Utf8(" |kıyı")}));
    // A change of direction empties them.
    Reverse();
    QCOMPARE(list->count(), 0);
  }

  void WheelOverSearchResultsAlsoMovesTheWordList() {
    dialog_->inputCombo()->setEditText(QStringLiteral("a"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QTRY_VERIFY(dialog_->ready());
    const int thumb = dialog_->wordListPage()->scrollBar()->value();
    const int top = dialog_->wordListPage()->window().positionRow();
    HeadwordListBox* list = dialog_->searchPage()->resultList();
    QWheelEvent wheel(QPointF(10, 10), list->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QCOMPARE(dialog_->wordListPage()->window().positionRow(), top + 1);
    QCOMPARE(dialog_->wordListPage()->scrollBar()->value(), thumb);
  }

  void StopButtonEndsTheSearchKeepingItsRows() {
    const QString real = QStringLiteral(QUILLON_REAL_DATABASE_DIR);
    if (!QDir(real).exists(QStringLiteral("l1_key.bin"))) QSKIP("the full dictionary is not built");
    dialog_ = Open(real);
    dialog_->show();
    Reverse();  // Turkish
    dialog_->inputCombo()->setEditText(QStringLiteral("a"));
    std::atomic<bool> abort{false};
    const uint32_t all = HeadwordSearchWorker(dialog_->database(), kLanguageTurkish, "a", abort, {});
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    // Clicked at once (the scan of the whole index takes a few tens of
    // milliseconds): the worker sees the request before it has gone far.
    SearchResultsPage* page = dialog_->searchPage();
    IconButtonBar* stop = page->stopBar();
    QTest::mouseClick(stop, Qt::LeftButton, {}, stop->ButtonRect(0).center());
    QTRY_VERIFY(dialog_->ready());
    const int rows = page->resultList()->count();
    QVERIFY2(uint32_t(rows) < all, qPrintable(QStringLiteral("%1 of %2").arg(rows).arg(all)));
    QVERIFY(!page->isStopEnabled());
    QCOMPARE(page->progressBar()->value(), page->progressBar()->minimum());
    QTest::qWait(50);
    QCOMPARE(page->resultList()->count(), rows);  // nothing arrives after the end
  }

  void SearchOnTheFullDictionaryListsEveryMatch() {
    const QString real = QStringLiteral(QUILLON_REAL_DATABASE_DIR);
    if (!QDir(real).exists(QStringLiteral("l1_key.bin"))) QSKIP("the full dictionary is not built");
    dialog_ = Open(real);
    Reverse();  // Turkish
    dialog_->inputCombo()->setEditText(QStringLiteral("a"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QTRY_VERIFY_WITH_TIMEOUT(dialog_->ready(), 60000);
    DictionaryDatabase* database = dialog_->database();
    std::atomic<bool> abort{false};
    const uint32_t expected = HeadwordSearchWorker(database, kLanguageTurkish, "a", abort, {});
    QCOMPARE(uint32_t(dialog_->searchPage()->resultList()->count()), expected);
    QVERIFY(expected > 20000);
  }

  void MissingDatabaseFailsToInitialise() {
    TempDir empty("main-dialog-empty");
    MainDialogOptions options;
    options.database_dir = QString::fromStdString(empty.path());
    MainDialog dialog(*fonts_, options);
    const Status status = dialog.Initialise();
    QVERIFY(!status.ok());
    QVERIFY2(QString::fromStdString(status.ToString()).contains(QStringLiteral("l1_key.bin")),
             status.ToString().c_str());
  }

 private:
  std::unique_ptr<MainDialog> Open(const QString& database_dir) {
    MainDialogOptions options;
    options.database_dir = database_dir;
    options.filtered_list_dir = lists_->path();
    auto dialog = std::make_unique<MainDialog>(*fonts_, options);
    const Status status = dialog->Initialise();
    if (!status.ok()) qFatal("%s", status.ToString().c_str());
    return dialog;
  }

  // Shown within the window, whether or not the window itself is.
  static bool Shown(const QWidget* widget) { return !widget->isHidden(); }

  QString SelectedHeadword() const {
    const int32_t index = dialog_->wordListPage()->selectedIndex();
    if (index < 0) return QStringLiteral("<none>");
    return FromCodePage(dialog_->database()->GetHeadword(index, dialog_->sourceLanguage()), dialog_->sourceLanguage());
  }

  // The translation view's rows as "column0|column1".
  QStringList Rows() const {
    QStringList rows;
    TranslationView* view = dialog_->translationView();
    for (int row = 0; row < view->rowCount(); ++row) rows << view->CellText(row, 0) + "|" + view->CellText(row, 1);
    return rows;
  }

  QStringList ComboItems() const {
    QStringList items;
    for (int i = 0; i < dialog_->inputCombo()->count(); ++i) items << dialog_->inputCombo()->itemText(i);
    return items;
  }

  static QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }

  QStringList FilteredTexts() const {
    QStringList texts;
    ReportListCtrl* list = dialog_->filteredPage()->listView();
    for (int row = 0; row < list->rowCount(); ++row) texts << list->CellText(row, 0);
    return texts;
  }

  void Reverse() { dialog_->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0); }

  void DoubleClickWordListRow(const QString& text) {
    HeadwordListBox* list = dialog_->wordListPage()->listBox();
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    const QPoint center = list->visualItemRect(items.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, center);
  }

  void DoubleClickRow(int row) {
    TranslationView* view = dialog_->translationView();
    const QRect rect = view->visualItemRect(view->topLevelItem(row));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  }

  TempDir dir_{"main-dialog-test"};
  std::unique_ptr<FontTable> fonts_;
  std::unique_ptr<QTemporaryDir> lists_;  // the filtered lists of this test
  std::unique_ptr<MainDialog> dialog_;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::MainDialogTest)
#include "main_dialog_test.moc"
