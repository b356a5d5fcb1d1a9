/*
 * Draws the on-screen keyboard and the logo as vectors. PaintKeyboardImage walks the key grid row
 * by row, draws each key face from its rectangle and takes its text from KeyLabel, which picks a
 * fixed word or symbol for special keys and the national or basic character for character keys.
 * Enter covers two grid cells and is drawn once, as a merged outline. Both painting functions save
 * and restore the painter, so the caller's pen, font and transform are kept.
 */
#include "input/keyboard_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "engine/code_page.h"

namespace quillon {

namespace {

const QColor kBoard(0x3a, 0x40, 0x4a);
const QColor kKeyFace(0xf4, 0xf4, 0xf1);
const QColor kKeyEdge(0x9a, 0xa0, 0xa8);
const QColor kKeyText(0x1c, 0x1f, 0x24);
const QColor kPressedFace(0x2f, 0x6f, 0xb5);
const QColor kPressedText(Qt::white);
const QColor kNationalText(0x9c, 0x2b, 0x1e);

// Converts one byte of the Turkish code page to a one-character string, since the model gives
// national letters as bytes.
QString FromByte(unsigned char byte) {
  return QString::fromStdString(CodePageToUtf8(std::string(1, static_cast<char>(byte)), kCodePageTurkish));
}

bool IsUpper(KeyboardImage image) {
  return image == KeyboardImage::kBasicUpper || image == KeyboardImage::kNationalUpper;
}

QRectF RectOf(int index) {
  const KeyRect r = KeyRectOf(index);
  return QRectF(r.left, r.top, r.width, r.height);
}

// The two parts of Enter drawn as one key.
QPainterPath EnterPath() {
  // Enter's upper cell is column 12 of row 2 and its lower cell column 11 of row 3; each part is
  // stretched 2 pixels towards the other so that their union leaves no seam.
  const QRectF upper = RectOf(2 * kKeyboardColumns + 12);
  const QRectF lower = RectOf(3 * kKeyboardColumns + 11);
  QPainterPath path;
  path.addRoundedRect(upper.adjusted(0.5, 0.5, -0.5, 2), 2, 2);
  QPainterPath bottom;
  bottom.addRoundedRect(lower.adjusted(0.5, -2, -0.5, -0.5), 2, 2);
  return path.united(bottom);
}

}  // namespace

QString KeyLabel(int index, KeyboardImage image) {
  const bool upper = IsUpper(image);
  switch (KindOf(index)) {
    case KeyboardKey::kEscape: return QStringLiteral("Esc");
    case KeyboardKey::kBackspace: return QStringLiteral("\u232b");
    case KeyboardKey::kTab: return QStringLiteral("Tab");
    case KeyboardKey::kCapsLock: return QStringLiteral("Caps");
    case KeyboardKey::kEnterUpper: return QStringLiteral("\u21b5");
    case KeyboardKey::kShift: return QStringLiteral("Shift");
    case KeyboardKey::kNational: return QString::fromUtf8("\u00c7\u011e");
    case KeyboardKey::kDown: return QStringLiteral("\u2193");
    case KeyboardKey::kUp: return QStringLiteral("\u2191");
    case KeyboardKey::kLeft: return QStringLiteral("\u2190");
    case KeyboardKey::kRight: return QStringLiteral("\u2192");
    case KeyboardKey::kCharacter:
      break;
    default:
      return QString();
  }
  if (image == KeyboardImage::kOther) return QString();
  if (image == KeyboardImage::kNationalLower || image == KeyboardImage::kNationalUpper) {
    // On a national image a key with a non-zero national character shows it; other keys fall back
    // to the basic Latin character, and a zero basic character gives no label.
    const unsigned char national = NationalCharacter(index, upper);
    if (national != 0) return FromByte(national);
  }
  const char basic = BasicCharacter(index, upper);
  return basic == '\0' ? QString() : QString(QChar::fromLatin1(basic));
}

void PaintKeyboardImage(QPainter* painter, KeyboardImage image, const std::vector<int>& pressed,
                        const QString& language_label) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->fillRect(QRectF(0, 0, kKeyboardImageWidth, kKeyboardImageHeight), kBoard);
  QFont font = painter->font();
  font.setFamily(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(10);
  QFont small = font;
  small.setPixelSize(8);
  const bool national = image == KeyboardImage::kNationalLower || image == KeyboardImage::kNationalUpper;
  for (int row = 0; row < kKeyboardRows; ++row) {
    // Key indices are row * kKeyboardColumns + column, so the lower part of Enter, row 3 column
    // 11, is 3 * kKeyboardColumns + 11.
    for (int column = 0; column < KeyCount(row); ++column) {
      const int index = row * kKeyboardColumns + column;
      const KeyboardKey kind = KindOf(index);
      if (kind == KeyboardKey::kEnterLower) continue;  // drawn with the upper part
      // Enter lights up when either of its two cells is pressed, because only the upper one is
      // drawn.
      const bool down = std::find(pressed.begin(), pressed.end(), index) != pressed.end() ||
                        (kind == KeyboardKey::kEnterUpper &&
                         std::find(pressed.begin(), pressed.end(), 3 * kKeyboardColumns + 11) != pressed.end());
      painter->setPen(QPen(kKeyEdge, 0.8));
      painter->setBrush(down ? kPressedFace : kKeyFace);
      const QRectF rect = RectOf(index);
      if (kind == KeyboardKey::kEnterUpper) {
        painter->drawPath(EnterPath());
      } else {
        painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
      }
      QString label = kind == KeyboardKey::kLanguage ? language_label : KeyLabel(index, image);
      if (label.isEmpty()) continue;
      // Words such as "Shift" or "Caps" take the 8-pixel font; one- and two-character labels, the
      // national key's two letters included, take the 10-pixel one.
      const bool word = label.size() > 2;
      painter->setFont(word ? small : font);
      QColor text = down ? kPressedText : kKeyText;
      // Letters that the national image adds are drawn in dark red to set them apart from the
      // shared Latin ones, unless the key is pressed.
      if (!down && national && kind == KeyboardKey::kCharacter &&
          NationalCharacter(index, IsUpper(image)) != 0) {
        text = kNationalText;
      }
      // While a national image is shown, the national key's label takes the pressed-key colour to
      // show that the national layer is on.
      if (!down && kind == KeyboardKey::kNational && national) text = kPressedFace;
      painter->setPen(text);
      QRectF text_rect = rect;
      // The text rectangle is widened left and down so that the symbol sits over the whole
      // two-cell Enter rather than its upper cell alone.
      if (kind == KeyboardKey::kEnterUpper) text_rect = rect.adjusted(-4, 0, 0, 16);
      painter->drawText(text_rect, Qt::AlignCenter, label);
    }
  }
  painter->restore();
}

void PaintLogo(QPainter* painter, const QRectF& rect) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // The logo keeps a 3:1 box that fits the rectangle: for a 300 x 80 rectangle h = min(80, 100) =
  // 80, and the box is 240 x 80, centred.
  const double h = std::min(rect.height(), rect.width() / 3.0);
  const QRectF box(rect.center().x() - 1.5 * h, rect.center().y() - h / 2, 3 * h, h);
  QLinearGradient sky(box.topLeft(), box.bottomLeft());
  sky.setColorAt(0, QColor(0x24, 0x4f, 0x86));
  sky.setColorAt(1, QColor(0x16, 0x2f, 0x52));
  painter->setPen(Qt::NoPen);
  painter->setBrush(sky);
  painter->drawRoundedRect(box, h * 0.12, h * 0.12);

  // A quill: a curved vane with its shaft, leaning right.
  const QPointF tip(box.left() + h * 0.28, box.bottom() - h * 0.14);
  // The quill is placed in units of h from the box's edges, so it scales with the logo; its shaft
  // runs from just below the tip towards the top of the vane.
  const QPointF top(box.left() + h * 0.78, box.top() + h * 0.10);
  QPainterPath vane;
  vane.moveTo(tip);
  vane.cubicTo(QPointF(tip.x() + h * 0.02, tip.y() - h * 0.45), QPointF(top.x() - h * 0.38, top.y() + h * 0.18), top);
  vane.cubicTo(QPointF(top.x() - h * 0.05, top.y() + h * 0.40), QPointF(tip.x() + h * 0.30, tip.y() - h * 0.20), tip);
  QLinearGradient feather(tip, top);
  feather.setColorAt(0, QColor(0xe8, 0xc5, 0x6a));
  feather.setColorAt(1, QColor(0xff, 0xf6, 0xdc));
  painter->setBrush(feather);
  painter->drawPath(vane);
  painter->setPen(QPen(QColor(0x8a, 0x62, 0x1a), std::max(1.0, h * 0.025), Qt::SolidLine, Qt::RoundCap));
  painter->drawLine(QPointF(tip.x() - h * 0.05, tip.y() + h * 0.08), QPointF(top.x() - h * 0.12, top.y() + h * 0.16));

  QFont title = painter->font();
  title.setFamily(QStringLiteral("DejaVu Serif"));
  title.setBold(true);
  // Font sizes follow h but stay at least 8 and 7 pixels, so a small logo keeps legible text.
  title.setPixelSize(std::max(8, static_cast<int>(h * 0.34)));
  painter->setFont(title);
  painter->setPen(Qt::white);
  // The title sits right of the quill in the upper 62% of the box, aligned to its bottom; the
  // subtitle starts at 64% below it.
  const QRectF text_area(box.left() + h * 0.95, box.top(), box.width() - h * 1.05, box.height() * 0.62);
  painter->drawText(text_area, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Quillon"));
  QFont sub = title;
  sub.setBold(false);
  sub.setFamily(QStringLiteral("DejaVu Sans"));
  sub.setPixelSize(std::max(7, static_cast<int>(h * 0.15)));
  painter->setFont(sub);
  painter->setPen(QColor(0xd8, 0xe4, 0xf4));
  const QRectF sub_area(text_area.left(), box.top() + box.height() * 0.64, text_area.width(), box.height() * 0.3);
  painter->drawText(sub_area, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8("English \u21c4 Türkçe"));
  painter->restore();
}

}  // namespace quillon
