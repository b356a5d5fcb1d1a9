// The pictures of the on-screen keyboard panel, drawn with QPainter in
// vectors so that they stay sharp at any pixel density: the five keyboard
// images (basic Latin and Turkish national, each in lower and upper case,
// and the one for other languages) in the 240 x 80 image coordinates of
// input/virtual_keyboard_model.h, and the logo.

#ifndef QUILLON_INPUT_KEYBOARD_PAINTER_H_
#define QUILLON_INPUT_KEYBOARD_PAINTER_H_

#include <QRectF>
#include <QString>
#include <vector>

#include "input/virtual_keyboard_model.h"

class QPainter;

namespace quillon {

// Draws keyboard `image` into the 240 x 80 rectangle at the painter's
// origin; `pressed` keys (held, or a latched Shift or Caps Lock) are drawn
// pressed. `language_label` names the keys' language on the language key.
void PaintKeyboardImage(QPainter* painter, KeyboardImage image, const std::vector<int>& pressed,
                        const QString& language_label);

// Draws the logo centred in `rect`.
void PaintLogo(QPainter* painter, const QRectF& rect);

// The label of key `index` on `image` ("" for none).
QString KeyLabel(int index, KeyboardImage image);

}  // namespace quillon

#endif  // QUILLON_INPUT_KEYBOARD_PAINTER_H_
