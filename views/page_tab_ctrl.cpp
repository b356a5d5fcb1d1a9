// The page tabs: sizes and drawing. See page_tab_ctrl.h.

#include "views/page_tab_ctrl.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace quillon {

PageTabBar::PageTabBar(QWidget* parent) : QTabBar(parent) {
  setDrawBase(true);
  setExpanding(false);
  setUsesScrollButtons(false);
}

QString PageTabBar::DrawnText(int index) const { return tabText(index).left(kMaxTextLength); }

QSize PageTabBar::tabSizeHint(int index) const {
  const QFontMetrics metrics = fontMetrics();
  QStyleOptionTab option;
  initStyleOption(&option, index);
  // The frame the style draws around a tab, beyond the text's own room.
  const int frame_x = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this) / 2;
  const int frame_y = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this) / 2;
  return QSize(metrics.horizontalAdvance(DrawnText(index)) + 2 * kPaddingX + frame_x,
               metrics.height() + 2 * kPaddingY + frame_y);
}

void PageTabBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const QColor face = palette().color(QPalette::Button);
  // The selected tab is drawn last: its frame stands over its neighbours'.
  const int selected = currentIndex();
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < count(); ++i) {
      if ((i == selected) != (pass == 1)) continue;
      QStyleOptionTab option;
      initStyleOption(&option, i);
      option.text.clear();
      painter.drawControl(QStyle::CE_TabBarTabShape, option);

      // The face inside the frame, then the text centred on it.
      const QString text = DrawnText(i);
      const QRect face_rect = option.rect.adjusted(3, 3, -3, -1);
      painter.fillRect(face_rect, face);
      painter.setPen(palette().color(QPalette::ButtonText));
      painter.drawText(option.rect, int(Qt::AlignCenter | Qt::TextSingleLine), text);
    }
  }
}

PageTabCtrl::PageTabCtrl(QWidget* parent) : QTabWidget(parent), bar_(new PageTabBar(this)) { setTabBar(bar_); }

}  // namespace quillon
