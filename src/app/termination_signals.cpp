/*
 * On Unix, a socket pair carries termination signals to the event loop: the handler writes one
 * byte into one end, and a socket notifier on the other end quits the application with code 0.
 * Elsewhere the function does nothing.
 */
#include "app/termination_signals.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace dovrin::app {

#ifdef Q_OS_UNIX
namespace {

// Both ends are -1 until socketpair succeeds; the handler writes to end 0 and the notifier reads
// end 1.
int signal_pipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe; the event loop does the rest.
void on_termination_signal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signal_pipe[0], &byte, 1);
}

}  // namespace

void quit_cleanly_on_termination_signals(QObject* parent) {
  // If the pair cannot be made, no handler is installed and the signals keep their default action.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe) != 0) return;
  auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, parent);
  QObject::connect(notifier, &QSocketNotifier::activated, parent, [notifier] {
    // Disabled after the first byte, so any further signals only leave unread bytes behind.
    notifier->setEnabled(false);
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(signal_pipe[1], &byte, 1);
    QCoreApplication::exit(0);
  });
  struct sigaction action = {};
  action.sa_handler = on_termination_signal;
  sigemptyset(&action.sa_mask);
  // System calls interrupted by the signal resume rather than fail.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
#else
void quit_cleanly_on_termination_signals(QObject*) {}
#endif

}  // namespace dovrin::app
