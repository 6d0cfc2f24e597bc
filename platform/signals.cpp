#include "platform/signals.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/serial_port.h"
#include "platform/terminal_mode.h"

namespace vezra {
namespace {

constexpr std::array DEADLY_SIGNALS = {SIGTERM, SIGHUP,  SIGINT,  SIGPIPE, SIGQUIT, SIGALRM,
                                       SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGABRT, SIGSEGV};

void DieOf(int signal_number) {
  RestoreTerminal();
  AbandonSerialPort();
  sigset_t this_signal;
  if (std::signal(signal_number, SIG_DFL) != SIG_ERR && sigemptyset(&this_signal) == 0 &&
      sigaddset(&this_signal, signal_number) == 0 &&
      sigprocmask(SIG_UNBLOCK, &this_signal, nullptr) == 0) {
    static_cast<void>(raise(signal_number));
  }
  // The first process of a container cannot die of its own signal.
  _exit(128 + signal_number);
}

void Suspend(int /*signal_number*/) {
  const int interrupted_errno = errno;
  RestoreTerminal();
  static_cast<void>(raise(SIGSTOP));
  errno = interrupted_errno;
}

/// Only cuts the current sleep short, so that the next one takes the terminal back from the shell.
void WakeUp(int /*signal_number*/) {}

void Catch(int signal_number, void (*handler)(int)) {
  struct sigaction action = {};
  if (sigaction(signal_number, nullptr, &action) == 0 && action.sa_handler == SIG_DFL &&
      sigfillset(&action.sa_mask) == 0) {
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    // Fails only for a signal that cannot be caught, and these can.
    static_cast<void>(sigaction(signal_number, &action, nullptr));
  }
}

}  // namespace

void CatchSignals() {
  for (const int signal_number : DEADLY_SIGNALS) {
    Catch(signal_number, DieOf);
  }
  if (InputIsTerminal()) {
    Catch(SIGTSTP, Suspend);
    Catch(SIGCONT, WakeUp);
  }
}

}  // namespace vezra
