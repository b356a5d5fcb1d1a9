// PageTabCtrl is the tab control that switches the main window's three
// pages (word list, filtered list, search results). Its tabs are drawn by
// PageTabBar: the platform's tab frame, and inside it the tab's text
// centred both ways on the tab face colour, the selected tab drawn like the
// others. Each tab leaves kPaddingX pixels left and right of its text and
// kPaddingY above and below.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_PAGE_TAB_CTRL_H_
#define QUILLON_VIEWS_PAGE_TAB_CTRL_H_

#include <QTabBar>
#include <QTabWidget>

namespace quillon {

class PageTabBar : public QTabBar {
  Q_OBJECT

 public:
  static constexpr int kPaddingX = 12;
  static constexpr int kPaddingY = 3;
  // Only this many characters of a tab's text are drawn.
  static constexpr int kMaxTextLength = 40;

  explicit PageTabBar(QWidget* parent = nullptr);

  // The text drawn on tab `index`: its text, cut to kMaxTextLength, with
  // every character as it is (no mnemonic underline).
  QString DrawnText(int index) const;

 protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;
};

class PageTabCtrl : public QTabWidget {
  Q_OBJECT

 public:
  explicit PageTabCtrl(QWidget* parent = nullptr);

  PageTabBar* pageTabBar() const { return bar_; }

 private:
  PageTabBar* bar_;
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_PAGE_TAB_CTRL_H_
