// The tray icon and its click rules. See tray_icon.h.

#include "app/tray_icon.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include "resources/resources.h"

namespace quillon {

TrayClickAction DecideTrayClick(bool hidden_to_tray, bool in_front) {
  return hidden_to_tray || !in_front ? TrayClickAction::kShow : TrayClickAction::kHide;
}

bool ShouldPasteIntoSource(bool hidden_to_tray, bool expanded, bool ready, const QString& clipboard_text) {
  return !hidden_to_tray && expanded && ready && !clipboard_text.isEmpty();
}

bool HidesToTray(bool tray_available, bool icon_shown) { return tray_available && icon_shown; }

TrayIcon::TrayIcon(const QString& tip, QObject* parent)
    : QObject(parent), menu_(new QMenu), icon_(new QSystemTrayIcon(this)) {
  icon_->setIcon(QIcon(IconResourcePath(kIconApplication)));
  icon_->setToolTip(tip);
  connect(menu_->addAction(QStringLiteral("&Show")), &QAction::triggered, this, &TrayIcon::showRequested);
  connect(menu_->addAction(QStringLiteral("&About...")), &QAction::triggered, this, &TrayIcon::aboutRequested);
  menu_->addSeparator();
  connect(menu_->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &TrayIcon::exitRequested);
  icon_->setContextMenu(menu_);
  connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    // A left click; the menu handles the right one, a double click is two
    // clicks already.
    if (reason == QSystemTrayIcon::Trigger) emit clicked();
  });
}

TrayIcon::~TrayIcon() {
  icon_->hide();
  delete menu_;  // a menu has no parent object here: it is a window of its own
}

void TrayIcon::Show() { icon_->show(); }

void TrayIcon::Remove() { icon_->hide(); }

bool TrayIcon::IsShown() const { return icon_->isVisible(); }

bool TrayIcon::Available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace quillon
