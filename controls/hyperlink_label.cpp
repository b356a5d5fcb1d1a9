// A text link: paints its text underlined in the link colour and opens its
// target on a left click.

#include "controls/hyperlink_label.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "controls/takes_enter.h"

namespace quillon {

HyperlinkLabel::HyperlinkLabel(const QString& text, QWidget* parent)
    : QWidget(parent),
      text_(text),
      opener_([](const QUrl& target) { QDesktopServices::openUrl(target); }) {
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Reachable by Tab, not by a click: a click opens the link at once.
  setFocusPolicy(Qt::TabFocus);
  SetTakesEnter(this);
}

void HyperlinkLabel::SetText(const QString& text) {
  text_ = text;
  updateGeometry();
  update();
}

void HyperlinkLabel::SetUrl(const QUrl& url) { url_ = url; }

QUrl HyperlinkLabel::Target() const {
  if (!url_.isEmpty()) return url_;
  return QUrl::fromUserInput(text_);
}

void HyperlinkLabel::SetOpener(Opener opener) { opener_ = std::move(opener); }

QFont HyperlinkLabel::LinkFont() const {
  QFont link_font = font();
  link_font.setUnderline(true);
  return link_font;
}

QSize HyperlinkLabel::sizeHint() const {
  const QFontMetrics metrics(LinkFont());
  return QSize(metrics.horizontalAdvance(text_), metrics.height());
}

QSize HyperlinkLabel::minimumSizeHint() const { return sizeHint(); }

void HyperlinkLabel::paintEvent(QPaintEvent*) {
  // No background: the label lies on its parent's, like a static text.
  QPainter painter(this);
  painter.setFont(LinkFont());
  painter.setPen(palette().color(QPalette::Link));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
  if (hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  Open();
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!event->isAutoRepeat()) Open();
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void HyperlinkLabel::Open() {
  const QUrl target = Target();
  if (opener_) opener_(target);
  emit linkActivated(target);
}

}  // namespace quillon
