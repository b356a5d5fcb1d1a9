// Termination signals into the event loop. See termination_signal.h.

#include "app/termination_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

namespace quillon {

namespace {

// The write end of the socket pair, for the handler; -1 when none.
volatile sig_atomic_t g_write_socket = -1;

}  // namespace

constexpr int TerminationSignal::kSignals[];

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets_) != 0) {
    std::fprintf(stderr, "quillon-dictionary: no socket pair for termination signals\n");
    sockets_[0] = sockets_[1] = -1;
    return;
  }
  g_write_socket = sockets_[0];
  notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::ReadSignal);

  struct sigaction action = {};
  action.sa_handler = &TerminationSignal::Handle;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  installed_ = true;
  for (int i = 0; i < kSignalCount; ++i) {
    if (::sigaction(kSignals[i], &action, &previous_[i]) != 0) installed_ = false;
  }
}

TerminationSignal::~TerminationSignal() {
  for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
  g_write_socket = -1;
  delete notifier_;
  for (int socket : sockets_) {
    if (socket >= 0) ::close(socket);
  }
}

void TerminationSignal::Handle(int signal_number) {
  const int saved_errno = errno;
  const int socket = g_write_socket;
  if (socket >= 0) {
    const unsigned char number = static_cast<unsigned char>(signal_number);
    [[maybe_unused]] const ssize_t written = ::write(socket, &number, 1);
  }
  errno = saved_errno;
}

void TerminationSignal::ReadSignal() {
  unsigned char number = 0;
  if (::read(sockets_[1], &number, 1) == 1) emit terminationRequested(number);
}

}  // namespace quillon
