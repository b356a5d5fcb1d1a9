// The main window's fold: the phrase translator opened and closed by the
// drag bar and the fold button, with the height, the edits, their labels
// and the button's arrow always in step; nothing of a folded translator can
// be reached by Tab or typed into; the window's border does not resize it.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "controls/bitmap_button.h"
#include "controls/drag_bar.h"
#include "engine/test_dictionary.h"
#include "app/test_window_options.h"
#include "resources/resources.h"

namespace quillon {

class MainDialogFoldTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PrepareWindowTests(dir_.path(), &fonts_));
  }

  void init() {
    scratch_ = std::make_unique<QTemporaryDir>();  // a first run each time
    dialog_ = std::make_unique<MainDialog>(*fonts_, TestWindowOptions(QString::fromStdString(dir_.path()), *scratch_));
    QVERIFY(dialog_->Initialise().ok());
    dialog_->show();
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
  }
  void cleanup() { dialog_.reset(); }

  void dragFollowsTheSnapRules_data() {
    QTest::addColumn<int>("down");      // pixels dragged below the start
    QTest::addColumn<int>("thenDown");  // a second move, from there
    QTest::addColumn<bool>("expanded");
    QTest::newRow("a little down opens half-way") << 10 << 0 << true;
    QTest::newRow("and one more pixel follows") << 10 << 1 << true;
    QTest::newRow("and back up into the zone folds") << 10 << -1 << false;
    QTest::newRow("up stays folded") << -30 << 0 << false;
    QTest::newRow("far down opens there") << 300 << 0 << true;
  }
  void dragFollowsTheSnapRules() {
    QFETCH(int, down);
    QFETCH(int, thenDown);
    QFETCH(bool, expanded);
    const int collapsed = dialog_->collapsedHeight();
    const int half_way = collapsed + dialog_->lowerHeight() / 2;
    // The pointer's screen positions: the bar moves with the window's edge.
    DragBar* bar = dialog_->dragBar();
    const QPoint grab = bar->mapToGlobal(bar->rect().center());
    Send(bar, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    Send(bar, QEvent::MouseMove, grab + QPoint(0, down), Qt::LeftButton);
    if (thenDown != 0) Send(bar, QEvent::MouseMove, grab + QPoint(0, down + thenDown), Qt::LeftButton);
    Send(bar, QEvent::MouseButtonRelease, grab + QPoint(0, down + thenDown), Qt::NoButton);

    QCOMPARE(dialog_->expanded(), expanded);
    if (down == 300) {
      QCOMPARE(dialog_->height(), collapsed + 300);
    } else if (expanded) {
      QCOMPARE(dialog_->height(), half_way + thenDown);
    } else {
      QCOMPARE(dialog_->height(), collapsed);
    }
    ExpectInStep();
  }

  void foldButtonSwitchesAndShowsWhichWay() {
    BitmapButton* button = dialog_->foldButton();
    QCOMPARE(button->currentCommand(), int(WM_MAIN_EXPAND));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(dialog_->expanded());
    QCOMPARE(button->currentCommand(), int(WM_MAIN_COLLAPSE));
    ExpectInStep();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!dialog_->expanded());
    ExpectInStep();
  }

  void borderCannotResizeTheWindow() {
    // Only the drag bar and the button change the height: the window's
    // own size limits leave the window system nothing to resize.
    for (bool open : {false, true}) {
      dialog_->Dispatch(open ? WM_MAIN_EXPAND : WM_MAIN_COLLAPSE, 0, 0);
      QCOMPARE(dialog_->minimumHeight(), dialog_->maximumHeight());
      QCOMPARE(dialog_->minimumWidth(), dialog_->maximumWidth());
      QCOMPARE(dialog_->maximumHeight(), dialog_->height());
    }
  }

  void tabNeverReachesAFoldedTranslator() {
    dialog_->inputCombo()->setFocus();
    for (int i = 0; i < 40; ++i) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus != nullptr);
      QVERIFY2(focus != dialog_->sourceEdit() && focus != dialog_->translationEdit(), qPrintable(QString::number(i)));
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    dialog_->Dispatch(WM_MAIN_EXPAND, 0, 0);
    bool reached = false;
    for (int i = 0; i < 40 && !reached; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached = QApplication::focusWidget() == dialog_->sourceEdit();
    }
    QVERIFY(reached);
  }

  void typingIntoAFoldedTranslatorDoesNothing() {
    const int ticks = dialog_->idleTicks();
    dialog_->sourceEdit()->setFocus();
    QTest::keyClicks(dialog_->sourceEdit(), QStringLiteral("good morning"));
    QVERIFY(dialog_->sourceEdit()->toPlainText().isEmpty());
    QCOMPARE(dialog_->idleTicks(), ticks);
    QVERIFY(dialog_->ready());
  }

  void collapsingTakesTheFocusOutOfTheEdits() {
    dialog_->Dispatch(WM_MAIN_EXPAND, 0, 0);
    dialog_->sourceEdit()->setFocus();
    QVERIFY(dialog_->sourceEdit()->hasFocus());
    dialog_->Dispatch(WM_MAIN_COLLAPSE, 0, 0);
    QVERIFY(!dialog_->sourceEdit()->hasFocus());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus == dialog_->inputCombo() || dialog_->inputCombo()->isAncestorOf(focus));
  }

  void aTextFoldedAwayIsTranslatedWhenShownAgain() {
    dialog_->Dispatch(WM_MAIN_EXPAND, 0, 0);
    QTest::keyClicks(dialog_->sourceEdit(), QStringLiteral("good morning"));
    dialog_->Dispatch(WM_MAIN_COLLAPSE, 0, 0);
    // Two ticks pass: nothing is translated behind the fold.
    QTest::qWait(2 * MainDialog::kTimerPeriodMs + 500);
    QVERIFY(dialog_->ready());
    QVERIFY(dialog_->translationEdit()->toPlainText().isEmpty());
    dialog_->Dispatch(WM_MAIN_EXPAND, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog_->translationEdit()->toPlainText().isEmpty(), 10000);
  }

 private:
  std::unique_ptr<QTemporaryDir> scratch_;
  void ExpectInStep() {
    const bool open = dialog_->expanded();
    auto* source_label = dialog_->findChild<QLabel*>(QStringLiteral("sourceLabel"));
    auto* translation_label = dialog_->findChild<QLabel*>(QStringLiteral("translationLabel"));
    QCOMPARE(source_label->isVisible(), open);
    QCOMPARE(translation_label->isVisible(), open);
    QCOMPARE(dialog_->sourceEdit()->height() > 1, open);
    QCOMPARE(dialog_->translationEdit()->height() > 1, open);
    QCOMPARE(dialog_->sourceEdit()->isEnabled(), open);
    QCOMPARE(dialog_->foldButton()->current(), open ? 1 : 0);
    QCOMPARE(dialog_->height() >= dialog_->collapsedHeight() + dialog_->lowerHeight() / 2, open);
    // The grip and the button sit on the bottom edge.
    QCOMPARE(dialog_->dragBar()->geometry().bottom(), dialog_->height() - 2);
    QCOMPARE(dialog_->foldButton()->geometry().bottom(), dialog_->height() - 2);
  }

  static void Send(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }

  TempDir dir_{"main-dialog-fold-test"};
  std::unique_ptr<FontTable> fonts_;
  std::unique_ptr<MainDialog> dialog_;
};

}  // namespace quillon

QTEST_MAIN(quillon::MainDialogFoldTest)
#include "main_dialog_fold_test.moc"
