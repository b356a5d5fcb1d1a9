// TrayIcon is the main window's icon in the desktop's notification area: a
// left click shows a hidden or covered window and hides a window that is in
// front; its menu shows the window, opens the About box or ends the
// program. While the phrase translator is unfolded, a click that leaves the
// window shown also puts the clipboard's text into the source text.
//
// The decisions are plain functions, so tests reach them without a tray.
// Where the desktop has no notification area (no tray manager runs), the
// window must not hide: it minimises as any window does and keeps its
// task-bar button, so there is always a way back.
//
// Not thread-safe: lives on the user-interface thread.

#ifndef QUILLON_APP_TRAY_ICON_H_
#define QUILLON_APP_TRAY_ICON_H_

#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace quillon {

// What a left click on the icon does to the window.
enum class TrayClickAction { kShow, kHide };

// Hidden or covered: show (and raise); in front: hide.
TrayClickAction DecideTrayClick(bool hidden_to_tray, bool in_front);

// After a click that left the window shown: the clipboard's text replaces
// the source text only while the translator is unfolded, no worker runs
// and the clipboard holds text that is not empty. An image or an empty
// clipboard leaves the source text as it is.
bool ShouldPasteIntoSource(bool hidden_to_tray, bool expanded, bool ready, const QString& clipboard_text);

// Whether minimising (or Escape) hides the window to the tray: only while a
// tray manager runs and the icon is in it.
bool HidesToTray(bool tray_available, bool icon_shown);

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // The tip is the main window's caption.
  TrayIcon(const QString& tip, QObject* parent);
  ~TrayIcon() override;

  // Puts the icon into the notification area. The owner makes the icon
  // only once Available() holds.
  void Show();
  void Remove();
  bool IsShown() const;

  // A tray manager runs on the desktop.
  static bool Available();

  QSystemTrayIcon* icon() const { return icon_; }
  QMenu* menu() const { return menu_; }

 signals:
  void clicked();
  void showRequested();
  void aboutRequested();
  void exitRequested();

 private:
  QMenu* menu_;
  QSystemTrayIcon* icon_;
};

}  // namespace quillon

#endif  // QUILLON_APP_TRAY_ICON_H_
