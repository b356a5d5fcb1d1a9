// AboutBox names the program and its version, with three links: "More
// info..." to the page about the editions beside the program, and the two
// sites behind the word list and the toolkit. OK closes it.
//
// The main window keeps the one box it opened and raises that one again
// rather than opening a second; it never looks for the box among the
// desktop's windows, where a window of another program could match.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_APP_ABOUT_BOX_H_
#define QUILLON_APP_ABOUT_BOX_H_

#include <QDialog>
#include <QList>
#include <QString>
#include <QUrl>

class QPushButton;

namespace quillon {

class HyperlinkLabel;

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  // The sites behind the two "at" links.
  static constexpr const char* kWordListSite = "https://freedict.org/";
  static constexpr const char* kToolkitSite = "https://www.qt.io/";

  // `edition_page_dir` is the folder of SplitInfo.html, which "More info..."
  // opens.
  AboutBox(const QString& edition_page_dir, QWidget* parent);

  // The links in reading order: "More info...", the word list's site, the
  // toolkit's site.
  const QList<HyperlinkLabel*>& links() const { return links_; }
  QPushButton* okButton() const { return ok_button_; }
  // The product and version lines.
  QString productText() const;
  // The program's version, as the build gives it.
  static QString Version();

 private:
  QList<HyperlinkLabel*> links_;
  QPushButton* ok_button_ = nullptr;
  QString product_text_;
};

}  // namespace quillon

#endif  // QUILLON_APP_ABOUT_BOX_H_
