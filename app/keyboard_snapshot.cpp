// Looks at the keyboard panel in the running program: opens the window on
// the dictionary in argv[1], types with the on-screen keyboard and saves
// pictures of the whole screen (ImageMagick's import) into argv[2]: the
// logo, a frame of the slide, the English keyboard, the Turkish one, and
// the Turkish national set with Shift.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <cstdlib>

#include "app/dictionary_app.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "input/key_event_adapter.h"
#include "input/virtual_keyboard.h"

namespace {

QString g_dir;
quillon::DictionaryApp* g_app = nullptr;
quillon::KeyEventAdapter* app_keyboard() { return g_app->keyboard(); }

void Shoot(const char* name) {
  QCoreApplication::processEvents();
  const QString path = QDir(g_dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  const QByteArray command = "import -window root " + QFile::encodeName(path);
  if (std::system(command.constData()) != 0) std::fprintf(stderr, "import failed for %s\n", name);
}

void Click(quillon::VirtualKeyboard* keyboard, int index) {
  const quillon::KeyRect r = quillon::KeyRectOf(index);
  QTest::mouseClick(keyboard, Qt::LeftButton, {},
                    keyboard->ImageOrigin() + QPoint(r.left + r.width / 2, r.top + r.height / 2));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: keyboard_snapshot DATABASE_DIR PICTURE_DIR\n");
    return 2;
  }
  g_dir = QString::fromLocal8Bit(argv[2]);
  quillon::DictionaryAppOptions options;
  options.server_name = QStringLiteral("quillon-look-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
  options.database_dir = QString::fromLocal8Bit(argv[1]);
  quillon::DictionaryApp app(options);
  g_app = &app;
  QObject::connect(&app, &quillon::DictionaryApp::mainDialogStarted, [](quillon::MainDialog* dialog) {
    QTimer::singleShot(800, dialog, [dialog] {
      quillon::VirtualKeyboard* keyboard = dialog->virtualKeyboard();
      Shoot("window-logo");
      dialog->Dispatch(quillon::WM_MAIN_VIRTUALKEYBOARD, quillon::WM_MAIN_VIRTUALKEYBOARD, 0);
      QTest::qWait(25);
      Shoot("window-slide");
      QTest::qWait(300);
      dialog->inputCombo()->setFocus();
      for (int key : {14 + 1, 14 + 7, 14 + 9, 14 + 5, 14 + 3}) Click(keyboard, key);  // "quote"
      Shoot("window-english");
      dialog->Dispatch(quillon::WM_MAIN_CHANGEDIRECTION, quillon::WM_MAIN_CHANGEDIRECTION, 0);
      dialog->inputCombo()->setFocus();
      for (int key : {42 + 6, 28 + 1, 42 + 7}) Click(keyboard, key);  // "nam"
      Shoot("window-turkish");
      Click(keyboard, 56 + 1);  // national
      Click(keyboard, 42);      // Shift
      Shoot("window-turkish-national-shift");
      // Real key presses of the X server under the Turkish Q emulation,
      // whatever layout the server has.
      app_keyboard()->Dispatch(quillon::WM_KBMODE_TURKISH_Q);
      dialog->inputCombo()->clearEditText();
      dialog->activateWindow();
      QTest::qWait(200);
      if (std::system("xdotool key --delay 40 k a l apostrophe p space i shift+bracketleft") == 0) {
        QTest::qWait(500);
        std::printf("typed under Turkish Q: %s\n", dialog->inputCombo()->currentText().toUtf8().constData());
      }
      dialog->Dispatch(quillon::kCloseCommand, quillon::kCloseCommand, 0);
    });
  });
  return app.Run();
}
