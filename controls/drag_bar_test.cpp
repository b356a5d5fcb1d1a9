// The drag bar: the heights it asks for, the new base after its host
// snapped the height, and the drags it must not make.

#include "controls/drag_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace quillon {

namespace {

constexpr int kStartHeight = 100;

}  // namespace

class DragBarTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    requests_.clear();
    height_ = kStartHeight;
    snap_ = false;
    bar_.SetHeightSource([this] { return height_; });
    bar_.SetSizer([this](int requested) {
      requests_.append(requested);
      // A host that snaps a small growth to 150.
      height_ = snap_ && requested > kStartHeight && requested < 150 ? 150 : requested;
      return height_;
    });
    bar_.resize(200, 12);
  }

  void asksForTheDraggedHeight() {
    Send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, 10, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, -4, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, -4, Qt::LeftButton, Qt::NoButton);
    Send(QEvent::MouseMove, 30, Qt::NoButton, Qt::NoButton);
    QCOMPARE(requests_, (QList<int>{110, 96}));
    QVERIFY(!bar_.dragging());
  }

  void aSnapMovesTheBase() {
    // After the snap to 150 the pointer stands for the edge: one pixel more
    // is 151, not 107.
    snap_ = true;
    Send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, 5, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, 6, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(requests_, (QList<int>{105, 151}));
  }

  void noDragWithoutTheLeftButton() {
    Send(QEvent::MouseButtonPress, 0, Qt::RightButton, Qt::RightButton);
    Send(QEvent::MouseMove, 10, Qt::NoButton, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, 10, Qt::RightButton, Qt::NoButton);
    QCOMPARE(requests_, QList<int>{});
    QVERIFY(!bar_.dragging());
  }

 private:
  // An event at `dy` pixels below the bar's centre, on the screen.
  void Send(QEvent::Type type, int dy, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPoint local(100, 6 + dy);
    QMouseEvent event(type, QPointF(local), QPointF(QPoint(500, 500 + dy)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&bar_, &event);
  }

  DragBar bar_;
  QList<int> requests_;
  int height_ = kStartHeight;
  bool snap_ = false;
};

}  // namespace quillon

QTEST_MAIN(quillon::DragBarTest)
#include "drag_bar_test.moc"
