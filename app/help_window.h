// HelpWindow shows the program's help page, "DictHelp.html", in a window of
// its own beside the main window. The page is a file shipped beside the
// program (in the build tree) or in its share folder (installed); when
// neither holds it, the copy compiled into the program is shown, so the
// help never fails to open.
//
// Escape closes the window. Links inside the page move within it; a link to another local page opens
// in the window too; a web address goes to the desktop's browser through
// QDesktopServices, never through a shell.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_APP_HELP_WINDOW_H_
#define QUILLON_APP_HELP_WINDOW_H_

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QTextBrowser;

namespace quillon {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kHelpPage = "DictHelp.html";
  // The copy compiled into the program.
  static constexpr const char* kCompiledInPage = "qrc:/help/DictHelp.html";

  // Opens web addresses; QDesktopServices::openUrl unless replaced.
  using Opener = std::function<void(const QUrl& target)>;

  // Looks for the page in `folders`, in order.
  explicit HelpWindow(const QStringList& folders, QWidget* parent = nullptr);

  // The folders the program looks in: beside the program, then the share
  // folder of an installed program.
  static QStringList DefaultFolders();
  // The page's address: the first of `folders` that holds it (as a file
  // URL), else the compiled-in copy.
  static QUrl FindHelpPage(const QStringList& folders);

  QUrl source() const;
  QTextBrowser* browser() const { return browser_; }
  void SetOpener(Opener opener);

 private:
  void FollowLink(const QUrl& link);

  QTextBrowser* browser_;
  Opener opener_;
};

}  // namespace quillon

#endif  // QUILLON_APP_HELP_WINDOW_H_
