// The title tip of a list: watching the list's events, placing the tip over
// a cut-off item, painting it. See title_tip.h.

#include "controls/title_tip.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QWindow>

#include "controls/tip_window.h"

namespace quillon {

TitleTip* TitleTip::Attach(QAbstractItemView* view, ItemProbe probe) {
  auto* tip = view->findChild<TitleTip*>(QString(), Qt::FindDirectChildrenOnly);
  if (tip == nullptr) tip = new TitleTip(view);
  tip->SetItemProbe(std::move(probe));
  return tip;
}

TitleTip::TitleTip(QAbstractItemView* owner)
    // A child of the list that is a window of its own: destroyed with the
    // list, drawn above every window, and never a target of input.
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                         Qt::WindowDoesNotAcceptFocus),
      owner_(owner),
      viewport_(owner->viewport()) {
  setObjectName(QStringLiteral("titleTip"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setPalette(QToolTip::palette());

  // Moves without a button reach the list only with tracking on.
  owner->viewport()->setMouseTracking(true);
  owner->viewport()->installEventFilter(this);
  owner->installEventFilter(this);
  // The user went to another program.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    if (window == nullptr) Hide();
  });
}

void TitleTip::SetItemProbe(ItemProbe probe) {
  if (probe) {
    probe_ = std::move(probe);
  } else {
    probe_ = [this](const QPoint& point) { return ItemFromStyle(owner_, point); };
  }
  Hide();
}

std::optional<TitleTip::Item> TitleTip::ItemFromStyle(const QAbstractItemView* view, const QPoint& viewport_point) {
  if (view == nullptr) return std::nullopt;
  const QModelIndex index = view->indexAt(viewport_point);
  if (!index.isValid()) return std::nullopt;

  QStyleOptionViewItem option;
  option.initFrom(view);
  option.rect = view->visualRect(index);
  option.text = index.data(Qt::DisplayRole).toString();
  option.features = QStyleOptionViewItem::HasDisplay;
  const QVariant font = index.data(Qt::FontRole);
  option.font = font.isValid() ? font.value<QFont>() : view->font();
  option.fontMetrics = QFontMetrics(option.font);
  const QVariant alignment = index.data(Qt::TextAlignmentRole);
  option.displayAlignment =
      alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (index.data(Qt::DecorationRole).isValid()) {
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = view->iconSize();
  }
  const QStyle* style = view->style();
  // The style draws the text this far inside its text rectangle.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  Item item;
  item.rect = option.rect;
  item.text_rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view).adjusted(margin, 0, -margin, 0);
  item.text = option.text;
  item.font = option.font;
  item.alignment = QStyle::visualAlignment(option.direction, option.displayAlignment) & Qt::AlignRight
                       ? Qt::AlignRight
                       : Qt::AlignLeft;
  return item;
}

bool TitleTip::TextFits(const Item& item) {
  return QFontMetrics(item.font).horizontalAdvance(item.text) <= item.text_rect.width();
}

bool TitleTip::Show(const Item& item) {
  if (isVisible() || viewport_ == nullptr || QGuiApplication::focusWindow() == nullptr) return false;
  if (item.text.isEmpty()) return false;
  // The part of the text rectangle the list shows: its viewport cuts it too.
  Item visible = item;
  visible.text_rect = item.text_rect & viewport_->rect();
  const bool start_shown = item.alignment & Qt::AlignRight ? visible.text_rect.right() == item.text_rect.right()
                                                            : visible.text_rect.left() == item.text_rect.left();
  if (visible.text_rect.isEmpty() || (start_shown && TextFits(visible))) return false;

  item_ = item;
  // The tip's text lies exactly on the list's, its frame one pixel beyond
  // the row above and below.
  const int text_width = QFontMetrics(item.font).horizontalAdvance(item.text);
  const int width = text_width + 2 * kTextInset;
  const int left = item.alignment & Qt::AlignRight ? item.text_rect.right() + 1 + kTextInset - width
                                                   : item.text_rect.left() - kTextInset;
  const int height = qMax(item.rect.height(), QFontMetrics(item.font).height()) + 2;
  const QPoint top_left = viewport_->mapToGlobal(QPoint(left, item.rect.top() - 1));
  setFont(item.font);
  setGeometry(QRect(top_left, QSize(width, height)));
  show();
  LetInputThrough(this, &transparent_window_);
  update();
  return true;
}

void TitleTip::Hide() {
  if (isVisible()) hide();
}

void TitleTip::Track(const QPoint& point) {
  if (isVisible()) {
    if (hitRect().contains(point)) return;
    Hide();
  }
  if (const std::optional<Item> item = probe_(point)) Show(*item);
}

bool TitleTip::eventFilter(QObject* watched, QEvent* event) {
  // Only pointers are compared here: the list may be half destroyed when
  // its last events arrive.
  if (watched == viewport_) {
    switch (event->type()) {
      case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() == Qt::NoButton) {
          Track(move->position().toPoint());
        } else {
          Hide();
        }
        break;
      }
      case QEvent::Leave:
        // A window appearing under the pointer may report a leave while the
        // pointer is still over the list.
        if (!viewport_->rect().contains(viewport_->mapFromGlobal(QCursor::pos()))) Hide();
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        // The list gets the event as it is; the tip only goes away.
        Hide();
        break;
      case QEvent::Paint:
        // Scrolled, refilled or re-laid out under the tip: the item it
        // shows is not there any more.
        if (isVisible()) {
          const std::optional<Item> now = probe_(item_.rect.center());
          if (!now || !(*now == item_)) Hide();
        }
        break;
      default:
        break;
    }
  } else if (watched == owner_) {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::Hide:
      case QEvent::Move:
        Hide();
        break;
      default:
        break;
    }
  }
  return false;
}

void TitleTip::paintEvent(QPaintEvent*) {
  // The text where the list draws it: kTextInset in, centred on the row.
  PaintTip(this, rect().adjusted(kTextInset, 1, 0, -1), Qt::AlignLeft | Qt::AlignVCenter, item_.text);
}

}  // namespace quillon
