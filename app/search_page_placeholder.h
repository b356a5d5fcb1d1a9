// SearchPagePlaceholder stands in for the search results page (tab 2) until
// that page is built: a list of the headwords the search found, a progress
// bar and a stop button. The main window's search fills it; selecting a
// result does nothing yet.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_APP_SEARCH_PAGE_PLACEHOLDER_H_
#define QUILLON_APP_SEARCH_PAGE_PLACEHOLDER_H_

#include <QStringList>
#include <QWidget>

class QListWidget;
class QProgressBar;

namespace quillon {

class IconButtonBar;

class SearchPagePlaceholder : public QWidget {
  Q_OBJECT

 public:
  explicit SearchPagePlaceholder(QWidget* parent = nullptr);

  QListWidget* resultList() const { return result_list_; }
  QProgressBar* progressBar() const { return progress_bar_; }
  bool isStopEnabled() const;

  void ClearResults();
  void AddResults(const QStringList& headwords);
  // REQUIRES: minimum <= maximum.
  void SetProgressRange(int minimum, int maximum);
  // Clamped into the range.
  void SetProgress(int position);
  void SetStopEnabled(bool enabled);

 signals:
  // The stop button was clicked.
  void stopRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QListWidget* result_list_;
  QProgressBar* progress_bar_;
  IconButtonBar* stop_bar_;
};

}  // namespace quillon

#endif  // QUILLON_APP_SEARCH_PAGE_PLACEHOLDER_H_
