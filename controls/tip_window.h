// What the program's pop-up tips (TitleTip, RegionToolTip) share: their
// look (the tool-tip background, a one-pixel frame and one line of text, in
// the tool-tip colours of the widget's palette) and their transparency to
// the pointer.

#ifndef QUILLON_CONTROLS_TIP_WINDOW_H_
#define QUILLON_CONTROLS_TIP_WINDOW_H_

#include <QRect>
#include <QString>
#include <qwindowdefs.h>

class QWidget;

namespace quillon {

// Paints `tip` whole, with `text` in its font placed in `text_rect` by
// `alignment` (one line).
void PaintTip(QWidget* tip, const QRect& text_rect, Qt::Alignment alignment, const QString& text);

// Makes sure the window system hands every click and move over the shown
// `tip` (created with Qt::WindowTransparentForInput) to the window below.
// Qt may make a tip's native window anew after creating it, and on X11 the
// new one then takes input: its empty input region is set again here.
// `*known` holds the native window last made transparent.
void LetInputThrough(QWidget* tip, WId* known);

}  // namespace quillon

#endif  // QUILLON_CONTROLS_TIP_WINDOW_H_
