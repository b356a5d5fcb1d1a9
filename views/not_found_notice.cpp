// The not-found notice: a paragraph with edition links. See not_found_notice.h.

#include "views/not_found_notice.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "controls/hyperlink_label.h"
#include "views/suggestion_list.h"

namespace quillon {

namespace {

// The paragraph reads on through the links: the edition names stand on a
// line of their own after the opening sentences, and the link to the whole
// page ends it. The opening flows with the notice's width and font, so its
// lines (each ending in a blank) are joined rather than broken.
constexpr const char* kOpening =
    "The word entered was not found. Please consider "
    "using a more comprehensive dictionary from our "
    "line of Quillon Dictionaries for Windows. ";
constexpr const char* kClosing = "versions are available. For more details, please see ";

struct EditionLink {
  const char* caption;
  const char* fragment;  // anchor in the edition page; "" for the page itself
};
constexpr EditionLink kEditionLinks[] = {
    {"Free", "free"}, {"Basic", "basic"}, {"Standard", "standard"}, {"Gold", "gold"}, {"About Version", ""},
};
constexpr int kLinkBeforeAnd = 2;  // "and" stands after "Standard"
constexpr int kLinkOwnLine = 4;    // "About Version" ends the paragraph on its own line

QLabel* NoticeText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

NotFoundNotice::NotFoundNotice(QWidget* parent) : NotFoundNotice(QCoreApplication::applicationDirPath(), parent) {}

NotFoundNotice::NotFoundNotice(const QString& program_dir, QWidget* parent) : QFrame(parent) {
  // Lies where the translation view lies, and looks like its frame.
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(5, 4, 5, 4);
  column->setSpacing(1);
  auto* editions = new QHBoxLayout;
  editions->setSpacing(5);
  auto* about = new QHBoxLayout;
  for (int i = 0; i < int(std::size(kEditionLinks)); ++i) {
    auto* link = new HyperlinkLabel(QString::fromLatin1(kEditionLinks[i].caption), this);
    link->SetUrl(EditionPageUrl(program_dir, QString::fromLatin1(kEditionLinks[i].fragment)));
    links_ << link;
    (i == kLinkOwnLine ? about : editions)->addWidget(link);
    if (i == kLinkBeforeAnd) {
      QLabel* and_text = NoticeText(QStringLiteral("and"), this);
      and_text->setWordWrap(false);
      texts_ << and_text;
      editions->addWidget(and_text);
    }
  }
  editions->addStretch();
  about->addStretch();

  QLabel* opening = NoticeText(QString::fromLatin1(kOpening), this);
  QLabel* closing = NoticeText(QString::fromLatin1(kClosing), this);
  texts_.prepend(opening);
  texts_ << closing;
  column->addWidget(opening);
  column->addLayout(editions);
  column->addWidget(closing);
  column->addLayout(about);
  suggestions_ = new SuggestionList(this);
  suggestions_->setObjectName(QStringLiteral("noticeSuggestions"));
  column->addSpacing(6);
  column->addWidget(suggestions_);
  column->addStretch();
}

QUrl NotFoundNotice::EditionPageUrl(const QString& program_dir, const QString& fragment) {
  QUrl url = QUrl::fromLocalFile(QDir(program_dir).filePath(QString::fromLatin1(kEditionPage)));
  if (!fragment.isEmpty()) url.setFragment(fragment);
  return url;
}

QString NotFoundNotice::text() const {
  QStringList parts;
  for (const QLabel* label : texts_) parts << label->text();
  return parts.join(QLatin1Char('\n'));
}

}  // namespace quillon
