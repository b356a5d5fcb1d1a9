// Looks at the on-screen keyboard panel: saves pictures of it in English,
// Turkish, Turkish with the national set and Shift, the logo, and a frame
// of the slide, into the folder given as the first argument.

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include "input/virtual_keyboard.h"

namespace {

void Save(quillon::VirtualKeyboard* keyboard, const QString& dir, const QString& name) {
  keyboard->repaint();
  keyboard->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void Click(quillon::VirtualKeyboard* keyboard, int index) {
  const quillon::KeyRect r = quillon::KeyRectOf(index);
  QTest::mouseClick(keyboard, Qt::LeftButton, {},
                    keyboard->ImageOrigin() + QPoint(r.left + r.width / 2, r.top + r.height / 2));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  quillon::VirtualKeyboard keyboard;
  keyboard.resize(268, 84);
  keyboard.SetLanguages(1, 11);
  keyboard.SelectLanguage(1, true);
  keyboard.show();
  Save(&keyboard, dir, QStringLiteral("keyboard-english"));
  keyboard.SelectLanguage(11, true);
  Save(&keyboard, dir, QStringLiteral("keyboard-turkish"));
  Click(&keyboard, 56 + 1);  // national
  Save(&keyboard, dir, QStringLiteral("keyboard-turkish-national"));
  Click(&keyboard, 42);  // Shift
  Save(&keyboard, dir, QStringLiteral("keyboard-turkish-national-shift"));
  keyboard.LoadLogo();
  Save(&keyboard, dir, QStringLiteral("logo"));
  keyboard.ToggleView();
  QTest::qWait(25);
  Save(&keyboard, dir, QStringLiteral("slide"));
  return 0;
}
