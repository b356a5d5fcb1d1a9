#include "app/dictionary_app.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

#include "app/font_table.h"
#include "app/key_filter.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "app/single_instance.h"
#include "app/termination_signal.h"
#include "input/key_event_adapter.h"
#include "input/keyboard_choices.h"
#include "input/layout_switcher.h"

namespace quillon {

const char kApplicationName[] = "Quillon Dictionary Basic English-Turkish";
const char kOrganizationName[] = "Morvex";
const char kDatabaseErrorText[] = "Cannot load the dictionary database. \n Please reinstall dictionary and try again.";
const char kDatabaseErrorCaption[] = "Error!";

namespace {

// Keeps the key filter on the application for as long as it lives.
class ScopedEventFilter {
 public:
  explicit ScopedEventFilter(QObject* filter) : filter_(filter) { qApp->installEventFilter(filter_); }
  ~ScopedEventFilter() { qApp->removeEventFilter(filter_); }
  ScopedEventFilter(const ScopedEventFilter&) = delete;
  ScopedEventFilter& operator=(const ScopedEventFilter&) = delete;

 private:
  QObject* filter_;
};

}  // namespace

void ConnectKeyFilter(const KeyFilter* filter, MainDialog* dialog) {
  QObject::connect(filter, &KeyFilter::hideRequested, dialog,
                   [dialog] { dialog->Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 0); });
  QObject::connect(filter, &KeyFilter::helpRequested, dialog, &MainDialog::ShowHelp);
}

DictionaryApp::DictionaryApp(DictionaryAppOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {}

DictionaryApp::~DictionaryApp() = default;

void DictionaryApp::SetApplicationNames() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
  QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
}

int DictionaryApp::Run() {
  SetApplicationNames();

  SingleInstance instance(options_.server_name.isEmpty() ? SingleInstance::DefaultServerName()
                                                         : options_.server_name);
  if (instance.Start() == SingleInstance::Role::kNotified) return 0;

  // Fonts first: the window chooses its fonts while it initialises. They
  // are deleted, and the private ones removed, after the window (members
  // of this frame are destroyed in reverse order).
  const FontTable fonts(options_.private_font_dir.isEmpty() ? FontTable::DefaultPrivateFontDir()
                                                            : options_.private_font_dir);
  MainDialogOptions dialog_options;
  dialog_options.database_dir = options_.database_dir;
  dialog_options.link_base_dir = options_.link_base_dir;
  MainDialog dialog(fonts, dialog_options);

  // The system's keyboard layouts, and the emulated ones: every key press
  // of every window passes the key filter first, then the adapter (the
  // filter installed last runs first).
  // The system layout the program chooses is on only while its window is
  // active, and the user's comes back at exit (the switcher's end).
  const std::unique_ptr<LayoutSwitcher> layouts = CreateLayoutSwitcher();
  KeyEventAdapter keyboard(&keyboard_mode_, layouts.get());
  const ScopedEventFilter keyboard_scope(&keyboard);
  connect(qApp, &QGuiApplication::applicationStateChanged, &keyboard, [&layouts](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
      layouts->WindowActivated();
    } else {
      layouts->WindowDeactivated();
    }
  });
  // The keyboard follows the source language from the first SetDirection
  // on. The choices are all Generic until the settings fill them.
  KeyboardChoiceApplier choices(&keyboard, layouts.get());
  connect(&dialog, &MainDialog::keyboardChoicesChanged, &keyboard, [&choices](int kb1, int kb2, int kb3) {
    const int chosen[KeyboardChoices::kSlots] = {kb1, kb2, kb3};
    for (int slot = 0; slot < KeyboardChoices::kSlots; ++slot) choices.choices().choice[slot] = chosen[slot];
  });
  connect(&dialog, &MainDialog::sourceLanguageChanged, &keyboard,
          [&choices](int source) { choices.ApplyKeyboardChoice(source); });
  keyboard_ = &keyboard;
  keyboard_choices_ = &choices;
  struct ForgetKeyboard {
    DictionaryApp* app;
    ~ForgetKeyboard() {
      app->keyboard_ = nullptr;
      app->keyboard_choices_ = nullptr;
    }
  } forget_keyboard{this};

  KeyFilter key_filter;
  ConnectKeyFilter(&key_filter, &dialog);
  connect(&instance, &SingleInstance::showRequested, &dialog,
          [&dialog] { dialog.Dispatch(WM_MAIN_SHOWHIDE, WM_MAIN_SHOWHIDE, 1); });
  const ScopedEventFilter filter_scope(&key_filter);
  // Log-out and `kill` close no window: they close this one, so that it
  // ends as it does when the user closes it.
  TerminationSignal termination;
  connect(&termination, &TerminationSignal::terminationRequested, &dialog, &MainDialog::reject);

  const Status status = dialog.Initialise();
  if (!status.ok()) {
    // The user sees the box; the log gets what was wrong and where.
    std::fprintf(stderr, "quillon-dictionary: cannot open the dictionary: %s\n", status.ToString().c_str());
    QMessageBox::critical(nullptr, QString::fromLatin1(kDatabaseErrorCaption), QString::fromLatin1(kDatabaseErrorText));
    return kDatabaseErrorExitCode;
  }
  emit mainDialogStarted(&dialog);
  dialog.Run();
  return 0;
}

}  // namespace quillon
