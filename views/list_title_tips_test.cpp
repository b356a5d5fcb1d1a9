// The title tips of the owner-drawn lists: the translation view (a
// ReportListCtrl) and the headword list. A cut-off text gets a tip whose
// letters lie exactly on the letters the list drew; a text that fits gets
// none.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "controls/test_ink.h"
#include "controls/title_tip.h"
#include "engine/script_class.h"
#include "views/headword_list_box.h"
#include "views/translation_view.h"

namespace quillon {

namespace {

const QString kLongTranslation = QStringLiteral("bir şeyi yapmaya çalışırken başarısız olmak, iflas etmek");

void MoveTo(QAbstractItemView* list, const QPoint& point) {
  QWidget* viewport = list->viewport();
  QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(viewport->mapToGlobal(point)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
}

// Where the tip's first letter is, and where the list's is, in global x.
std::pair<int, int> FirstLetters(QAbstractItemView* list, TitleTip* tip, const QRect& row) {
  const QImage drawn = list->viewport()->grab().toImage();
  const QImage tipped = tip->grab().toImage();
  const int list_x = InkSpan(drawn, row.adjusted(0, 1, 0, -1)).first;
  const int tip_x = InkSpan(tipped, tipped.rect().adjusted(1, 1, -1, -1)).first;  // inside the frame
  return {tip->geometry().left() + tip_x, list->viewport()->mapToGlobal(QPoint(list_x, 0)).x()};
}

}  // namespace

class ListTitleTipsTest : public QObject {
  Q_OBJECT

 private slots:
  void translationViewTipsCutOffCells_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("shown");
    QTest::newRow("long translation") << 1 << 1 << true;
    QTest::newRow("short translation") << 0 << 1 << false;
    QTest::newRow("word-class label") << 1 << 0 << false;
  }
  void translationViewTipsCutOffCells() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, shown);
    TranslationView view;
    view.SetLanguageId(kLanguageTurkish);
    view.AddRow(QStringLiteral("N"), QStringLiteral("elma"));
    view.AddRow(QStringLiteral("V"), kLongTranslation);
    view.resize(240, 120);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    auto* tip = view.findChild<TitleTip*>();
    QVERIFY(tip != nullptr);

    const QRect line = view.visualRect(view.model()->index(row, 0));
    const int x = view.columnViewportPosition(column) + 10;
    MoveTo(&view, QPoint(x, line.center().y()));
    QCOMPARE(tip->isVisible(), shown);
    if (!shown) return;
    QCOMPARE(tip->shownItem().text, kLongTranslation);
    const QRect cell(view.columnViewportPosition(1), line.y(), view.viewport()->width(), line.height());
    const auto [tip_x, list_x] = FirstLetters(&view, tip, cell);
    QCOMPARE(tip_x, list_x);
    QCOMPARE(tip->geometry().top(), view.viewport()->mapToGlobal(line.topLeft()).y() - 1);
  }

  void headwordListTipsCutOffRows() {
    HeadwordListBox list;
    list.SetRows({QStringLiteral("elma"), kLongTranslation});
    list.resize(150, 100);
    list.show();
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    auto* tip = list.findChild<TitleTip*>();
    QVERIFY(tip != nullptr);

    const QRect short_row = list.visualItemRect(list.item(0)) & list.viewport()->rect();
    MoveTo(&list, short_row.center());
    QVERIFY(!tip->isVisible());

    const QRect long_row = list.visualItemRect(list.item(1)) & list.viewport()->rect();
    MoveTo(&list, long_row.center());
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->shownItem().text, kLongTranslation);
    const auto [tip_x, list_x] = FirstLetters(&list, tip, long_row);
    QCOMPARE(tip_x, list_x);
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::ListTitleTipsTest)
#include "list_title_tips_test.moc"
