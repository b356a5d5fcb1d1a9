#include "app/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace quillon {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(QString::fromLatin1(kAlphabet));
  base_x_ = (width + kAlphabetLength / 2) / kAlphabetLength;
  base_y_ = metrics.height();
}

QFont DialogUnits::DialogFont() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(8);
  return font;
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
  // Edges are converted, not sizes, so that neighbours stay adjacent.
  const int left = X(x);
  const int top = Y(y);
  return QRect(left, top, X(x + width) - left, Y(y + height) - top);
}

int DialogUnits::MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace quillon
