// The look shared by the program's pop-up tips (TitleTip, RegionToolTip):
// the tool-tip background, a one-pixel frame and one line of text, all in
// the tool-tip colours of the widget's palette.

#ifndef QUILLON_CONTROLS_TIP_PAINTING_H_
#define QUILLON_CONTROLS_TIP_PAINTING_H_

#include <QRect>
#include <QString>

class QWidget;

namespace quillon {

// Paints `tip` whole, with `text` in its font placed in `text_rect` by
// `alignment` (one line).
void PaintTip(QWidget* tip, const QRect& text_rect, Qt::Alignment alignment, const QString& text);

}  // namespace quillon

#endif  // QUILLON_CONTROLS_TIP_PAINTING_H_
