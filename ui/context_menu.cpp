#include "ui/context_menu.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "ui/interface_language.h"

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

struct MenuEntry {
  int command;  // kCommandNone: a separator
  InterfaceTextId text;
};

// The order of the items as the user sees them.
constexpr MenuEntry kEntries[] = {
    {kCommandAddToFiltered, MENU_ADD_TO_FILTERED}, {kCommandNone, MENU_ADD_TO_FILTERED},
    {kCommandCopy, MENU_COPY},                     {kCommandCut, MENU_CUT},
    {kCommandPaste, MENU_PASTE},                   {kCommandNone, MENU_ADD_TO_FILTERED},
    {kCommandSelectAll, MENU_SELECT_ALL},
};

}  // namespace

ContextMenu::ContextMenu(QWidget* parent) : QMenu(parent), style_(std::make_unique<ContextMenuStyle>(this)) {
  setObjectName(QStringLiteral("contextMenu"));
  setStyle(style_.get());
}

ContextMenu::~ContextMenu() {
  // The style must outlive the menu's use of it.
  setStyle(nullptr);
}

void ContextMenu::Rebuild(int interface_language, const QFont& font) {
  interface_language_ = interface_language;
  right_to_left_ = IsRightToLeftInterface(interface_language);
  clear();
  setFont(font);
  setLayoutDirection(right_to_left_ ? Qt::RightToLeft : Qt::LeftToRight);
  for (const MenuEntry& entry : kEntries) {
    if (entry.command == kCommandNone) {
      addSeparator();
      continue;
    }
    QAction* action = addAction(InterfaceText(entry.text, interface_language));
    action->setData(entry.command);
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

int ContextMenu::CheckAreaWidth() const {
  return style_->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + 4;
}

}  // namespace quillon
