// TerminationSignal turns the signals that end a session without closing a
// window (SIGTERM at log-out or from `kill`, SIGHUP when the terminal goes,
// SIGINT from Ctrl+C) into a Qt signal on the user-interface thread, so the
// program can close its window the normal way: the worker is stopped and
// joined, and what is unsaved is written.
//
// The handler only writes the signal's number to a socket pair (all a
// handler may safely do); a socket notifier reads it in the event loop.
// While one object lives, it owns the three signals' handlers; its
// destruction gives them back their earlier handlers.
//
// Not thread-safe: construct and destroy it on the user-interface thread;
// at most one object at a time.

#ifndef QUILLON_APP_TERMINATION_SIGNAL_H_
#define QUILLON_APP_TERMINATION_SIGNAL_H_

#include <signal.h>

#include <QObject>

class QSocketNotifier;

namespace quillon {

class TerminationSignal : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignal(QObject* parent = nullptr);
  ~TerminationSignal() override;

  // False when the socket pair or a handler could not be set up; the
  // signals then keep their earlier handlers.
  bool installed() const { return installed_; }

 signals:
  // A termination signal arrived; the program should end cleanly.
  void terminationRequested(int signal_number);

 private:
  static void Handle(int signal_number);
  void ReadSignal();

  static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
  static constexpr int kSignalCount = 3;

  int sockets_[2] = {-1, -1};
  struct sigaction previous_[kSignalCount] = {};
  QSocketNotifier* notifier_ = nullptr;
  bool installed_ = false;
};

}  // namespace quillon

#endif  // QUILLON_APP_TERMINATION_SIGNAL_H_
