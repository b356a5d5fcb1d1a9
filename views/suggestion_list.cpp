// The list of suggestions under the not-found notice. See suggestion_list.h.

#include "views/suggestion_list.h"

#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>

namespace quillon {

SuggestionList::SuggestionList(QWidget* parent) : QFrame(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("suggestionText"));
  label_->setTextFormat(Qt::RichText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  column->addWidget(label_);
  connect(label_, &QLabel::linkActivated, this, &SuggestionList::OpenLink);
}

void SuggestionList::SetLines(const QList<Line>& lines, int max_lines, const QString& first_key) {
  shown_ = max_lines > 0 ? qMin<int>(max_lines, lines.size()) : lines.size();
  if (shown_ == 0) {
    label_->clear();
    return;
  }
  // The headword stands out as a bold link, not underlined: a line under
  // it would run through the cedillas of ş and ç. The reason follows in a
  // quieter grey.
  QString html = QStringLiteral("<div style='margin-bottom:2px'><b>%1</b></div>").arg(QString::fromLatin1(kHeading));
  for (int i = 0; i < shown_; ++i) {
    QString note = lines[i].note.toHtmlEscaped();
    if (i == 0 && !first_key.isEmpty()) note += QStringLiteral(" &nbsp;[%1]").arg(first_key.toHtmlEscaped());
    html += QStringLiteral(
                "<div><a href='%1' style='text-decoration:none'><b>%2</b></a>&nbsp; "
                "<span style='color:#555555'>%3</span></div>")
                .arg(i)
                .arg(lines[i].headword.toHtmlEscaped(), note);
  }
  label_->setText(html);
  label_->setAccessibleName(plainText());
}

QString SuggestionList::plainText() const {
  QTextDocument document;
  document.setHtml(label_->text());
  return document.toPlainText();
}

void SuggestionList::ChooseFirst() {
  if (shown_ > 0) emit lineChosen(0);
}

void SuggestionList::OpenLink(const QString& link) {
  bool ok = false;
  const int index = link.toInt(&ok);
  if (ok && index >= 0 && index < shown_) emit lineChosen(index);
}

}  // namespace quillon
