// SuggestionList shows what the user may have meant by a typed text that the
// lookup did not find as typed: a heading, then one line per suggestion, the
// headword as a link and, beside it, why it is offered ("Turkish word,
// s → ş", "typed on Turkish F for US"). A click on a headword, or
// ChooseFirst (the F2 key), says which one was chosen; the window decides
// what follows.
//
// The main window has two: one under the not-found notice's text, and a
// strip above the translation view when the entry shown does not begin
// with what was typed.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_SUGGESTION_LIST_H_
#define QUILLON_VIEWS_SUGGESTION_LIST_H_

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;

namespace quillon {

class SuggestionList : public QFrame {
  Q_OBJECT

 public:
  struct Line {
    QString headword;
    QString note;  // why, and in which direction
  };

  // The heading above the lines.
  static constexpr const char* kHeading = "Did you mean?";

  explicit SuggestionList(QWidget* parent = nullptr);

  // Shows at most max_lines of lines (all when max_lines <= 0); the first
  // line names first_key, the key that chooses it, when that is not empty.
  // No lines: the list is emptied (it does not hide itself).
  void SetLines(const QList<Line>& lines, int max_lines, const QString& first_key);
  int lineCount() const { return shown_; }
  bool isEmpty() const { return shown_ == 0; }
  // The text as shown, without markup, for tests and the accessible name.
  QString plainText() const;

  // Reports the first line as chosen, when there is one.
  void ChooseFirst();

 signals:
  // The line with this index was chosen.
  void lineChosen(int index);

 private:
  void OpenLink(const QString& link);

  QLabel* label_ = nullptr;
  int shown_ = 0;
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_SUGGESTION_LIST_H_
