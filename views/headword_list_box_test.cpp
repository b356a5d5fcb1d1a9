// HeadwordListBox on its own: how its rows are drawn (ampersands as they
// are, alignment by language), its context menu, and the wheel of a list
// that scrolls itself. The page tabs' sizes and texts are here too.

#include "views/headword_list_box.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "controls/context_menu.h"
#include "views/page_tab_ctrl.h"

namespace quillon {
namespace {

constexpr int kHebrew = 14;  // written right to left

// The leftmost and rightmost columns of row `row` that hold text ink.
std::pair<int, int> InkColumns(HeadwordListBox* list, int row) {
  const QImage image = list->viewport()->grab().toImage();
  const QRect rect = list->visualItemRect(list->item(row));
  const QRgb background = image.pixel(rect.left() + 1, rect.top() + 1);
  int left = -1, right = -1;
  for (int x = rect.left(); x <= rect.right(); ++x) {
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
      if (image.pixel(x, y) != background) {
        if (left < 0) left = x;
        right = x;
        break;
      }
    }
  }
  return {left, right};
}

class HeadwordListBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    list_ = std::make_unique<HeadwordListBox>();
    list_->resize(200, 120);
    list_->show();
    QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
  }
  void cleanup() { list_.reset(); }

  void AmpersandIsDrawnAsItIs() {
    // "R&D" drawn as a mnemonic would be "RD" with a line: no wider.
    list_->SetRows({QStringLiteral("R&D"), QStringLiteral("RD"), QStringLiteral("R&&D")});
    const auto amp = InkColumns(list_.get(), 0);
    const auto plain = InkColumns(list_.get(), 1);
    const auto doubled = InkColumns(list_.get(), 2);
    QVERIFY(amp.second - amp.first > plain.second - plain.first + 3);
    QVERIFY(doubled.second > amp.second + 3);
  }

  void RowsAlignByLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("right");
    QTest::newRow("English left") << 1 << false;
    QTest::newRow("Turkish left") << 11 << false;
    QTest::newRow("Hebrew right") << kHebrew << true;
  }
  void RowsAlignByLanguage() {
    QFETCH(int, language);
    QFETCH(bool, right);
    list_->SetLanguageId(language);
    list_->SetRows({QStringLiteral("word")});
    const auto ink = InkColumns(list_.get(), 0);
    const int width = list_->viewport()->width();
    if (right) {
      QVERIFY2(ink.second >= width - 12 && ink.first > width / 2, qPrintable(QString::number(ink.second)));
    } else {
      QVERIFY2(ink.first <= 6 && ink.second < width / 2, qPrintable(QString::number(ink.first)));
    }
  }

  void MenuIsLiveOnlyWithASelectedRow_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("live");  // the commands that are live
    QTest::newRow("no row") << -1 << QList<int>{};
    QTest::newRow("a row") << 1 << QList<int>{kCommandAddToFiltered, kCommandCopy};
  }
  void MenuIsLiveOnlyWithASelectedRow() {
    QFETCH(int, selected);
    QFETCH(QList<int>, live);
    list_->SetRows({QStringLiteral("dog"), QStringLiteral("R&D")});
    list_->SelectRow(selected);
    ContextMenu menu;
    list_->PrepareContextMenu(&menu);
    QList<int> commands;
    for (QAction* action : menu.actions()) {
      if (action->isEnabled() && !action->isSeparator()) commands << ContextMenu::CommandOf(action);
    }
    QCOMPARE(commands, live);
  }

  void RowHeadwordIsTheRowTextInItsCodePage() {
    list_->SetLanguageId(11);
    list_->SetRows({QString::fromUtf8("kıyı")});
    QCOMPARE(list_->RowHeadwordOf(0), std::string("k\xFDy\xFD"));
    QCOMPARE(list_->RowHeadwordOf(1), std::string());
  }

  void SelfScrollingListScrollsAndStepsOncePerNotch() {
    list_->SetScrollsItself(true);
    QStringList rows;
    for (int i = 0; i < 200; ++i) rows << QStringLiteral("row %1").arg(i);
    list_->SetRows(rows);
    QSignalSpy steps(list_.get(), &HeadwordListBox::wheelStepped);
    QWheelEvent wheel(QPointF(10, 10), list_->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list_->viewport(), &wheel);
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.at(0).at(0).toBool(), true);
    QVERIFY(list_->topRow() > 0);  // the list scrolled by itself too
  }

  void TabsLeaveRoomAroundTheirText() {
    PageTabCtrl tabs;
    tabs.addTab(new QWidget, QStringLiteral("Main"));
    tabs.addTab(new QWidget, QStringLiteral("Filtered && kept"));
    tabs.addTab(new QWidget, QString(60, QLatin1Char('x')));
    PageTabBar* bar = tabs.pageTabBar();
    const QFontMetrics metrics(bar->font());
    QVERIFY(bar->tabRect(0).width() >= metrics.horizontalAdvance(QStringLiteral("Main")) + 2 * PageTabBar::kPaddingX);
    QVERIFY(bar->tabRect(0).height() >= metrics.height() + 2 * PageTabBar::kPaddingY);
    QCOMPARE(bar->DrawnText(2).size(), PageTabBar::kMaxTextLength);
  }

 private:
  std::unique_ptr<HeadwordListBox> list_;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::HeadwordListBoxTest)
#include "headword_list_box_test.moc"
