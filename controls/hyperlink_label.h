// HyperlinkLabel: a line of text that acts as a link, as in the About box
// and the not-found notice. It is drawn underlined in the link colour, shows
// a hand cursor, and a left click opens its target in the desktop's browser
// or file handler: the url when one is set, else the label's own text. It
// takes the focus by Tab (drawn with a focus frame), and Enter or Space
// opens it as a click does.
//
// The opener is a plain function so that tests (and programs without a
// desktop) can watch or suppress the opening; linkActivated reports every
// click either way.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_HYPERLINK_LABEL_H_
#define QUILLON_CONTROLS_HYPERLINK_LABEL_H_

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace quillon {

class HyperlinkLabel : public QWidget {
  Q_OBJECT

 public:
  // Opens a link target; QDesktopServices::openUrl unless replaced. Its
  // result is not looked at: a target that does not open is the desktop's
  // matter.
  using Opener = std::function<void(const QUrl& target)>;

  explicit HyperlinkLabel(const QString& text = QString(), QWidget* parent = nullptr);

  QString text() const { return text_; }
  void SetText(const QString& text);

  // The link target; an empty url makes the label open its own text.
  QUrl url() const { return url_; }
  void SetUrl(const QUrl& url);

  // What a click opens: url() when it is not empty, else the text read as a
  // web address or a local file path (QUrl::fromUserInput), so that
  // "www.example.com" gets a scheme and a path with blanks stays whole.
  QUrl Target() const;

  // Replaces the opener; an empty function opens nothing.
  void SetOpener(Opener opener);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The label was clicked; `target` is what it opened (or would have opened).
  void linkActivated(const QUrl& target);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QFont LinkFont() const;
  void Open();

  QString text_;
  QUrl url_;
  Opener opener_;
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_HYPERLINK_LABEL_H_
