// The floor of a window's start: an empty Qt Widgets window of the
// dictionary window's size, shown and run as the dictionary's main() does.
// scripts/compare-peers.sh times the dictionary window against it with
// window_start_timer.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Empty window"));
  window.resize(590, 330);
  window.show();
  return application.exec();
}
