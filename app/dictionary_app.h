// DictionaryApp is the program's start-up and shut-down around the main
// window: it lets only one copy run (a later copy shows the first one's
// window and ends with 0), creates the font table, installs the key filter
// (Escape hides, Enter never closes a dialog) and behind it the key adapter
// of the emulated keyboard layouts, whose KeyboardMode it holds, builds and
// initialises
// MainDialog, runs it modally, and afterwards deletes the fonts again. When
// the dictionary cannot be opened it shows the error box and ends with 255.
//
// It does not own the QApplication: main() creates that first, and tests
// create DictionaryApp inside their own.
//
// Not thread-safe: construct and run it on the user-interface thread.

#ifndef QUILLON_APP_DICTIONARY_APP_H_
#define QUILLON_APP_DICTIONARY_APP_H_

#include <QObject>
#include <QString>

#include "input/keyboard_mode.h"

namespace quillon {

class KeyFilter;
class KeyEventAdapter;
class KeyboardChoiceApplier;
class MainDialog;

// The identity of the program, also the name its settings are filed under.
extern const char kApplicationName[];
extern const char kOrganizationName[];

// The error box shown when the dictionary cannot be opened.
extern const char kDatabaseErrorText[];
extern const char kDatabaseErrorCaption[];
constexpr int kDatabaseErrorExitCode = 255;

// Routes the key filter's requests to the main window: Escape hides it, F1
// opens the help.
void ConnectKeyFilter(const KeyFilter* filter, MainDialog* dialog);

struct DictionaryAppOptions {
  QString server_name;        // single-instance socket; empty: the per-user default
  QString database_dir;       // empty: the first folder that holds a database
  QString private_font_dir;   // empty: fonts/ beside the program
  QString link_base_dir;      // folder of SplitInfo.html; empty: found at start
};

class DictionaryApp : public QObject {
  Q_OBJECT

 public:
  explicit DictionaryApp(DictionaryAppOptions options = {}, QObject* parent = nullptr);
  ~DictionaryApp() override;

  // Sets the application's names (main() calls it before anything reads
  // them).
  static void SetApplicationNames();

  // Runs the program: 0 after the window was closed or when another copy
  // was shown instead, 255 when the dictionary could not be opened.
  // REQUIRES: a QApplication exists; called once.
  int Run();

  // The keyboard emulation state of the whole program.
  const KeyboardMode& keyboardMode() const { return keyboard_mode_; }
  // The key adapter of every window, where the mode messages go; null
  // outside Run().
  KeyEventAdapter* keyboard() const { return keyboard_; }
  // The keyboard choices and their application; null outside Run().
  KeyboardChoiceApplier* keyboardChoices() const { return keyboard_choices_; }

 signals:
  // The main window is initialised and about to run (tests use it to reach
  // the window).
  void mainDialogStarted(quillon::MainDialog* dialog);

 private:
  DictionaryAppOptions options_;
  KeyboardMode keyboard_mode_;
  KeyEventAdapter* keyboard_ = nullptr;
  KeyboardChoiceApplier* keyboard_choices_ = nullptr;
};

}  // namespace quillon

#endif  // QUILLON_APP_DICTIONARY_APP_H_
