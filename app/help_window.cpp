// The help window: a text browser on the help page. See help_window.h.

#include "app/help_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "engine/database_location.h"
#include "resources/resources.h"

namespace quillon {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;
constexpr int kPageMargin = 12;

}  // namespace

HelpWindow::HelpWindow(const QStringList& folders, QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      opener_([](const QUrl& target) { QDesktopServices::openUrl(target); }) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Quillon Dictionary Help"));
  setWindowIcon(QIcon(IconResourcePath(kIconApplication)));
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  // Every link comes to FollowLink, which keeps local pages here.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(browser_);
  browser_->setSource(FindHelpPage(folders), QTextDocument::HtmlResource);
  browser_->document()->setDocumentMargin(kPageMargin);
  // Escape closes the help, as it does other viewers; the program's key
  // filter never sees a key that a shortcut took.
  auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
  resize(kWidth, kHeight);
}

QStringList HelpWindow::DefaultFolders() {
  // Installed, the page lies in the share folder, above the database.
  return {QCoreApplication::applicationDirPath(), QFileInfo(QString::fromStdString(InstalledDatabaseDir())).path()};
}

QUrl HelpWindow::FindHelpPage(const QStringList& folders) {
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;  // never the current directory
    const QFileInfo page(QDir(folder).filePath(QString::fromLatin1(kHelpPage)));
    if (page.isAbsolute() && page.isFile()) return QUrl::fromLocalFile(page.absoluteFilePath());
  }
  return QUrl(QString::fromLatin1(kCompiledInPage));
}

QUrl HelpWindow::source() const { return browser_->source(); }

void HelpWindow::SetOpener(Opener opener) { opener_ = std::move(opener); }

void HelpWindow::FollowLink(const QUrl& link) {
  const QUrl target = browser_->source().resolved(link);
  if (target.isLocalFile() || target.scheme() == QLatin1String("qrc")) {
    browser_->setSource(target);
  } else if (opener_) {
    opener_(target);
  }
}

}  // namespace quillon
