#include "platform/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace vezra {
namespace {

termios mode_as_found;
std::atomic<bool> mode_was_changed = false;

bool InBackground() {
  // A terminal other than the controlling one has no foreground, and this call fails.
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground > 0 && foreground != getpgrp();
}

termios KeyMode(termios mode) {
  mode.c_iflag &= ~tcflag_t{ICRNL | IGNCR | INLCR | ISTRIP | IXON};
  mode.c_oflag |= OPOST | ONLCR;
  mode.c_lflag &= ~tcflag_t{ECHO | ICANON | IEXTEN | ISIG};
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

bool IsKeyMode(const termios& mode) {
  const termios wanted = KeyMode(mode);
  return mode.c_iflag == wanted.c_iflag && mode.c_oflag == wanted.c_oflag &&
         mode.c_lflag == wanted.c_lflag && mode.c_cc[VMIN] == wanted.c_cc[VMIN] &&
         mode.c_cc[VTIME] == wanted.c_cc[VTIME];
}

/// Keeps what was typed ahead. A terminal that refuses has gone away, which reading it will show.
void SetMode(const termios& mode) {
  while (tcsetattr(STDIN_FILENO, TCSANOW, &mode) != 0 && errno == EINTR) {
  }
}

}  // namespace

bool InputIsTerminal() {
  // Asked once: a terminal that has been closed no longer says that it is one.
  static const bool IS_TERMINAL = isatty(STDIN_FILENO) == 1;
  return IS_TERMINAL;
}

bool HoldTerminal() {
  if (!InputIsTerminal()) {
    return true;
  }
  if (InBackground()) {
    return false;
  }
  termios mode{};
  if (tcgetattr(STDIN_FILENO, &mode) == 0 && !IsKeyMode(mode)) {
    if (!mode_was_changed) {
      mode_as_found = mode;
      mode_was_changed = true;
    }
    SetMode(KeyMode(mode));
  }
  return true;
}

void RestoreTerminal() {
  if (mode_was_changed && !InBackground()) {
    SetMode(mode_as_found);
  }
}

}  // namespace vezra
