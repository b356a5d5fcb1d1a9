#include "controls/context_menu.h"

#include <QPainter>
#include <algorithm>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>


namespace quillon {

namespace {

// Room above and below an item's text.
constexpr int kItemPadding = 3;

}  // namespace

// Measures and draws the menu's items; separators and the frame keep the
// style's look.
class ContextMenuStyle : public QProxyStyle {
 public:
  explicit ContextMenuStyle(const ContextMenu* menu) : menu_(menu) {}

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator) {
      return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    // The text and one check-mark width; the widest item sets the menu's
    // width.
    const QFontMetrics metrics(menu_->font());
    return QSize(metrics.horizontalAdvance(item->text) + menu_->CheckAreaWidth() + kItemPadding,
                 metrics.height() + 2 * kItemPadding);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const bool selected = item->state & State_Selected;
    const bool greyed = !(item->state & State_Enabled);
    const QPalette& palette = item->palette;
    painter->save();
    painter->fillRect(item->rect, selected ? palette.color(QPalette::Active, QPalette::Highlight)
                                           : palette.color(QPalette::Active, QPalette::Window));
    painter->setFont(menu_->font());

    QRect text_rect = item->rect;
    if (menu_->rightToLeft()) {
      text_rect.setRight(text_rect.right() - menu_->CheckAreaWidth());
    } else {
      text_rect.setLeft(text_rect.left() + menu_->CheckAreaWidth());
    }
    const int flags =
        Qt::TextSingleLine | Qt::AlignVCenter | (menu_->rightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
    QString text = item->text;
    text.remove(QLatin1Char('&'));
    if (selected) {
      painter->setPen(greyed ? palette.color(QPalette::Disabled, QPalette::WindowText)
                             : palette.color(QPalette::Active, QPalette::HighlightedText));
    } else if (greyed) {
      // Embossed: light one pixel right and down, dark on top.
      painter->setPen(palette.color(QPalette::Active, QPalette::Light));
      painter->drawText(text_rect.translated(1, 1), flags, text);
      painter->setPen(palette.color(QPalette::Active, QPalette::Mid));
    } else {
      painter->setPen(palette.color(QPalette::Active, QPalette::WindowText));
    }
    painter->drawText(text_rect, flags, text);
    painter->restore();
  }

 private:
  const ContextMenu* menu_;
};

namespace {

// The items in the order the user sees them; kCommandNone is a separator.
constexpr int kOrder[] = {kCommandAddToFiltered, kCommandNone, kCommandCopy,     kCommandCut,
                          kCommandPaste,         kCommandNone, kCommandSelectAll};

}  // namespace

ContextMenuTexts ContextMenuTexts::English() {
  // As the English interface names them.
  return {QStringLiteral("Add to Filtered"), QStringLiteral("Copy"), QStringLiteral("Cut"), QStringLiteral("Paste"),
          QStringLiteral("Select all")};
}

const QString& ContextMenuTexts::Of(int command) const {
  switch (command) {
    case kCommandAddToFiltered:
      return add_to_filtered;
    case kCommandCopy:
      return copy;
    case kCommandCut:
      return cut;
    case kCommandPaste:
      return paste;
    default:
      return select_all;
  }
}

ContextMenu::ContextMenu(QWidget* parent) : QMenu(parent), style_(std::make_unique<ContextMenuStyle>(this)) {
  setObjectName(QStringLiteral("contextMenu"));
  setStyle(style_.get());
  Rebuild(ContextMenuTexts::English(), font(), false);
}

ContextMenu::~ContextMenu() {
  // The style must outlive the menu's use of it.
  setStyle(nullptr);
}

void ContextMenu::Rebuild(const ContextMenuTexts& texts, const QFont& font, bool right_to_left) {
  right_to_left_ = right_to_left;
  clear();
  setFont(font);
  setLayoutDirection(right_to_left_ ? Qt::RightToLeft : Qt::LeftToRight);
  for (const int command : kOrder) {
    if (command == kCommandNone) {
      addSeparator();
      continue;
    }
    addAction(texts.Of(command))->setData(command);
  }
}

void ContextMenu::EnableOnly(std::initializer_list<int> live) {
  for (QAction* action : actions()) {
    if (action->isSeparator()) continue;
    const int command = action->data().toInt();
    action->setEnabled(std::find(live.begin(), live.end(), command) != live.end());
  }
}

QAction* ContextMenu::Item(int command) const {
  for (QAction* action : actions()) {
    if (!action->isSeparator() && action->data().toInt() == command) return action;
  }
  return nullptr;
}

void ContextMenu::SetItemEnabled(int command, bool enabled) {
  if (QAction* action = Item(command)) action->setEnabled(enabled);
}

int ContextMenu::CommandOf(const QAction* action) {
  return action == nullptr || action->isSeparator() ? kCommandNone : action->data().toInt();
}

int ContextMenu::Track(const QPoint& global_position) { return CommandOf(exec(global_position)); }

ContextMenu* ContextMenu::SharedOrOwn(ContextMenu* shared, ContextMenu** own, QWidget* owner) {
  if (shared != nullptr) return shared;
  if (*own == nullptr) *own = new ContextMenu(owner);
  return *own;
}

int ContextMenu::CheckAreaWidth() const {
  return style_->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + 4;
}

}  // namespace quillon
