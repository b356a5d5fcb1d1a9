// For tests that read drawn text from pixels: where the ink is.

#ifndef QUILLON_CONTROLS_TEST_INK_H_
#define QUILLON_CONTROLS_TEST_INK_H_

#include <QImage>
#include <QRect>
#include <utility>

namespace quillon {

// Text pixels: dark enough for black text on a light ground, anti-aliasing
// included.
inline bool IsInk(QRgb pixel) { return qGray(pixel) < 110; }

// The leftmost and rightmost columns of `area` in `image` holding ink;
// (-1, -1) when none does.
inline std::pair<int, int> InkSpan(const QImage& image, const QRect& area) {
  int left = -1, right = -1;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (IsInk(image.pixel(x, y))) {
        if (left < 0) left = x;
        right = x;
        break;
      }
    }
  }
  return {left, right};
}

}  // namespace quillon

#endif  // QUILLON_CONTROLS_TEST_INK_H_
