// TranslationView shows the translations of the selected headword, right of
// the word list: column 0 the word-class labels ("N", "V M", ...), column 1
// one translation per row, under a header whose column 1 caption names the
// target language. The main window fills it (BuildTranslationRows gives the
// rows) and follows a double-clicked row, or the focused row on Enter, into
// the other direction.
//
// Column 0 takes a fifth of the width until the user drags its divider;
// column 1 always fills the rest.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_TRANSLATION_VIEW_H_
#define QUILLON_VIEWS_TRANSLATION_VIEW_H_

#include "views/report_list_ctrl.h"

namespace quillon {

class ReportHeaderCtrl;

class TranslationView : public ReportListCtrl {
  Q_OBJECT

 public:
  // The caption of column 0.
  static constexpr const char* kPartOfSpeechCaption = "POFS";

  explicit TranslationView(QWidget* parent = nullptr);

  void AddRow(const QString& column0, const QString& column1);

  // Captions of the header: column 0 "POFS", column 1 the interface
  // language's name of the target language. Empty until first set.
  void SetTargetCaption(const QString& caption);

  ReportHeaderCtrl* headerCtrl() const { return header_; }

 signals:
  // A double click on `row`: look its word up the other way. A double click
  // on the blank space below the rows reports nothing.
  void rowDoubleClicked(int row);
  // Enter on the focused `row`: the keyboard's way to the same lookup.
  void rowActivated(int row);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitColumns();

  ReportHeaderCtrl* header_;
  bool user_sized_columns_ = false;
  bool fitting_columns_ = false;
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_TRANSLATION_VIEW_H_
