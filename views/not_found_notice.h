// NotFoundNotice takes the place of the translation view when the typed text
// begins no headword: a short paragraph suggesting a larger edition of the
// dictionary, with links to the page beside the program that compares the
// editions ("SplitInfo.html", one anchor per edition).
//
// The main window shows it instead of the translation view while its
// notFound flag is set; the notice itself only shows text and links. Its
// texts are not translated. Under the paragraph, which stays as it is, it
// holds the list of what the user may have meant (suggestions()), which the
// window fills; empty, it takes no room.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_NOT_FOUND_NOTICE_H_
#define QUILLON_VIEWS_NOT_FOUND_NOTICE_H_

#include <QFrame>
#include <QList>
#include <QString>
#include <QUrl>

class QLabel;

namespace quillon {

class HyperlinkLabel;
class SuggestionList;

class NotFoundNotice : public QFrame {
  Q_OBJECT

 public:
  // The page that compares the editions, beside the program.
  static constexpr const char* kEditionPage = "SplitInfo.html";

  // Links into the edition page in the program's own folder.
  explicit NotFoundNotice(QWidget* parent = nullptr);
  // Links into the edition page in `program_dir`.
  NotFoundNotice(const QString& program_dir, QWidget* parent);

  // The file URL of the edition page in `program_dir`, at the anchor
  // `fragment` (none when empty).
  static QUrl EditionPageUrl(const QString& program_dir, const QString& fragment);

  // The links in reading order: "Free", "Basic", "Standard", "Gold",
  // "About Version".
  const QList<HyperlinkLabel*>& links() const { return links_; }
  // The paragraph without its links.
  QString text() const;

  // The suggestions under the paragraph.
  SuggestionList* suggestions() const { return suggestions_; }

 private:
  SuggestionList* suggestions_ = nullptr;
  QList<HyperlinkLabel*> links_;
  QList<QLabel*> texts_;  // the paragraph's texts, in reading order
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_NOT_FOUND_NOTICE_H_
