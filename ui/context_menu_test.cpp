// ContextMenu: its items in each language, its direction, its width, and
// what it draws for greyed and chosen items.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QtTest>

#include "controls/context_menu.h"
#include "ui/interface_language.h"

namespace quillon {
namespace {

QStringList ItemTexts(const ContextMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

// Draws one item of `menu` on white and answers the columns where ink fell.
QPair<int, int> InkColumns(ContextMenu& menu, int command, bool selected, bool enabled, QImage* out = nullptr) {
  QStyleOptionMenuItem option;
  option.initFrom(&menu);
  option.menuItemType = QStyleOptionMenuItem::Normal;
  option.text = menu.Item(command)->text();
  option.rect = QRect(0, 0, 200, 24);
  option.state = QStyle::State_None;
  if (selected) option.state |= QStyle::State_Selected;
  if (enabled) option.state |= QStyle::State_Enabled;
  QImage image(200, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    menu.style()->drawControl(QStyle::CE_MenuItem, &option, &painter, &menu);
  }
  const QRgb background = image.pixel(0, 0);
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != background) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  if (out) *out = image;
  return {first, last};
}

class ContextMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void itemsInTheInterfaceLanguage() {
    ContextMenu menu;
    RebuildContextMenu(&menu, 1, QApplication::font());
    QCOMPARE(ItemTexts(menu), (QStringList{"Add to Filtered", "-", "Copy", "Cut", "Paste", "-", "Select all"}));
    QCOMPARE(ContextMenu::CommandOf(menu.actions().at(0)), int(kCommandAddToFiltered));
    QCOMPARE(ContextMenu::CommandOf(menu.actions().at(2)), int(kCommandCopy));
    QCOMPARE(ContextMenu::CommandOf(menu.actions().at(3)), int(kCommandCut));
    QCOMPARE(ContextMenu::CommandOf(menu.actions().at(4)), int(kCommandPaste));
    QCOMPARE(ContextMenu::CommandOf(menu.actions().at(6)), int(kCommandSelectAll));
    QCOMPARE(ContextMenu::CommandOf(menu.actions().at(1)), int(kCommandNone));

    // Rebuilt, not added to.
    RebuildContextMenu(&menu, 11, QApplication::font());
    QCOMPARE(ItemTexts(menu),
             (QStringList{"Süzülmüşe ekle", "-", "Kopyala", "Kes", "Yapıştır", "-", "Tümünü Seç"}));
    QVERIFY(!menu.rightToLeft());
  }

  void rightToLeftForArabic() {
    ContextMenu menu;
    QFont font = QApplication::font();
    font.setPixelSize(17);
    RebuildContextMenu(&menu, 6, font);
    QVERIFY(menu.rightToLeft());
    QCOMPARE(menu.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(menu.font().pixelSize(), 17);
    QCOMPARE(menu.Item(kCommandPaste)->text(), QStringLiteral("لصق"));
    RebuildContextMenu(&menu, 1, QApplication::font());
    QVERIFY(!menu.rightToLeft());
    QCOMPARE(menu.layoutDirection(), Qt::LeftToRight);
  }

  void widestItemSetsTheWidth() {
    ContextMenu menu;
    RebuildContextMenu(&menu, 4, QApplication::font());
    const QFontMetrics metrics(menu.font());
    const int widest = metrics.horizontalAdvance(InterfaceText(MENU_ADD_TO_FILTERED, 4));
    QVERIFY(menu.sizeHint().width() >= widest + menu.CheckAreaWidth());
  }

  void textStandsBesideTheCheckArea() {
    ContextMenu menu;
    RebuildContextMenu(&menu, 1, QApplication::font());
    const QPair<int, int> left = InkColumns(menu, kCommandCopy, false, true);
    QVERIFY(left.first >= menu.CheckAreaWidth());
    QVERIFY(left.second < 100);
    RebuildContextMenu(&menu, 6, QApplication::font());
    const QPair<int, int> right = InkColumns(menu, kCommandCopy, false, true);
    QVERIFY(right.second < 200 - menu.CheckAreaWidth());
    QVERIFY(right.first > 100);
  }

  void greyedItemsAreEmbossedUnlessChosen() {
    ContextMenu menu;
    RebuildContextMenu(&menu, 1, QApplication::font());
    // The light copy one pixel right of the dark one reaches one column
    // further than the text of an enabled item.
    const QPair<int, int> normal = InkColumns(menu, kCommandCut, false, true);
    const QPair<int, int> embossed = InkColumns(menu, kCommandCut, false, false);
    QCOMPARE(embossed.first, normal.first);
    QCOMPARE(embossed.second, normal.second + 1);

    // Chosen and greyed: grey text on the highlight.
    QImage chosen;
    InkColumns(menu, kCommandCut, true, false, &chosen);
    QCOMPARE(chosen.pixelColor(1, 1), menu.palette().color(QPalette::Active, QPalette::Highlight));
  }
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::ContextMenuTest)
#include "context_menu_test.moc"
