// DialogUnits converts the main window's layout, which is given in dialog
// units, to pixels. A dialog unit is a quarter of the dialog font's average
// character width across and an eighth of its height down, so the layout
// grows with the font as the original dialog template did.
//
// A plain value: copy freely, any thread.

#ifndef QUILLON_APP_DIALOG_UNITS_H_
#define QUILLON_APP_DIALOG_UNITS_H_

#include <QFont>
#include <QRect>

namespace quillon {

class DialogUnits {
 public:
  // Base units from the font's metrics: baseX is the average width of the
  // 52 Latin letters (rounded), baseY the font's height.
  explicit DialogUnits(const QFont& font);
  DialogUnits(int base_x, int base_y) : base_x_(base_x), base_y_(base_y) {}

  // The dialog's font: 8 pt "Times New Roman", or what Qt offers for it.
  static QFont DialogFont();

  int baseX() const { return base_x_; }
  int baseY() const { return base_y_; }

  // Rounded like the platform's MulDiv.
  int X(int dlu) const { return MulDiv(dlu, base_x_, 4); }
  int Y(int dlu) const { return MulDiv(dlu, base_y_, 8); }
  // A rectangle x, y, width, height in dialog units, in pixels.
  QRect Rect(int x, int y, int width, int height) const;

 private:
  static int MulDiv(int value, int numerator, int denominator);

  int base_x_;
  int base_y_;
};

}  // namespace quillon

#endif  // QUILLON_APP_DIALOG_UNITS_H_
