#include "platform/serial_device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/failure.h"

namespace vezra {
namespace {

constexpr int DTR_AND_RTS = TIOCM_DTR | TIOCM_RTS;

constexpr timeval LONGEST_CLOSE = {.tv_sec = 0, .tv_usec = 250'000};

std::string_view CauseOf(int error) {
  switch (error) {
    case EBUSY:
    case EWOULDBLOCK:
      return "in use by another program";
    case ENOTTY:
      return "not a serial device";
    default:
      return std::strerror(error);
  }
}

/// No flush takes back a transfer to a USB adapter that is under way, and the kernel's close waits
/// half a minute for it, unless a signal is caught meanwhile.
void ClosePromptly(Descriptor& port) {
  struct sigaction wake_up = {};
  wake_up.sa_handler = [](int /*signal_number*/) {};
  sigset_t alarm_signal;
  // It repeats, since the first signal may come before the close has begun to wait.
  const itimerval timer = {.it_interval = LONGEST_CLOSE, .it_value = LONGEST_CLOSE};

  struct sigaction earlier_action = {};
  sigset_t earlier_mask;
  itimerval earlier_timer{};
  // These calls fail only for an invalid argument.
  const bool is_timed = sigemptyset(&alarm_signal) == 0 && sigaddset(&alarm_signal, SIGALRM) == 0 &&
                        sigaction(SIGALRM, &wake_up, &earlier_action) == 0 &&
                        sigprocmask(SIG_UNBLOCK, &alarm_signal, &earlier_mask) == 0 &&
                        setitimer(ITIMER_REAL, &timer, &earlier_timer) == 0;
  port.Close();
  if (is_timed) {
    static_cast<void>(setitimer(ITIMER_REAL, &earlier_timer, nullptr));
    static_cast<void>(sigprocmask(SIG_SETMASK, &earlier_mask, nullptr));
    static_cast<void>(sigaction(SIGALRM, &earlier_action, nullptr));
  }
}

}  // namespace

SerialDevice::SerialDevice(std::string_view path, std::string_view settings_text)
    : path_(path), settings_text_(settings_text), descriptor_(Open()) {
  if (flock(descriptor_.Number(), LOCK_EX | LOCK_NB) != 0) {
    FailWithErrno();
  }
  Configure();
  int lines = 0;
  has_modem_lines_ = Ask(TIOCMGET, lines);
  if (has_modem_lines_) {
    lines = DTR_AND_RTS;
    Ask(TIOCMBIS, lines);
  }
}

int SerialDevice::Open() const {
  const Descriptor opened(open(path_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  // If the standard output was closed the port has got its number, and would get the console text.
  const int number =
      opened.IsOpen() ? fcntl(opened.Number(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1) : -1;
  if (number < 0) {
    FailWithErrno();
  }
  return number;
}

void SerialDevice::Configure() const {
  const int port = descriptor_.Number();
  termios mode{};
  if (tcgetattr(port, &mode) != 0) {
    FailWithErrno();
  }
  mode.c_iflag = 0;
  mode.c_oflag = 0;
  mode.c_lflag = 0;
  // No CRTSCTS: an adapter would hold bytes in its own FIFO, where they cannot be told from sent.
  mode.c_cflag = CS8 | CREAD | CLOCAL | HUPCL;
  if (cfsetspeed(&mode, B2400) != 0 || tcsetattr(port, TCSANOW, &mode) != 0 ||
      tcgetattr(port, &mode) != 0) {
    FailWithErrno();
  }
  // tcsetattr reports success if any one of the changes was made.
  if (cfgetospeed(&mode) != B2400 || (mode.c_cflag & (CSIZE | PARENB | CSTOPB)) != CS8) {
    Fail(DEVICE_UNAVAILABLE, "the port does not take these settings");
  }
}

Handshake SerialDevice::ReadHandshake() const {
  int lines = 0;
  if (!Ask(TIOCMGET, lines)) {
    return {.cts = true, .dsr = true};
  }
  return {.cts = (lines & TIOCM_CTS) != 0, .dsr = (lines & TIOCM_DSR) != 0};
}

std::size_t SerialDevice::Write(std::string_view bytes) const {
  const ssize_t taken = write(descriptor_.Number(), bytes.data(), bytes.size());
  if (taken < 0 && errno != EAGAIN && errno != EINTR) {
    FailWithErrno();
  }
  return taken < 0 ? 0 : static_cast<std::size_t>(taken);
}

std::size_t SerialDevice::UnsentBytes() const {
  int queued = 0;
  return Ask(TIOCOUTQ, queued) && queued > 0 ? static_cast<std::size_t>(queued) : 0;
}

bool SerialDevice::FifoSeemsBusy() const {
  int line_status = 0;
  return Ask(TIOCSERGETLSR, line_status) && (line_status & TIOCSER_TEMT) == 0;
}

void SerialDevice::HangUp() {
  // A device that refuses any of this is gone, and its lines with it.
  const int port = descriptor_.Number();
  int queued = 0;
  if (ioctl(port, TIOCOUTQ, &queued) == 0 && queued > 0) {
    // These bytes must not leave while the close waits. Flushing in any case is no cure: on a
    // pseudo-terminal it destroys what was sent and not yet read.
    static_cast<void>(tcflush(port, TCOFLUSH));
  }
  if (has_modem_lines_) {
    static_cast<void>(ioctl(port, TIOCMBIC, &DTR_AND_RTS));
  }
  ClosePromptly(descriptor_);
}

/// Gives false if the driver does not know the request.
bool SerialDevice::Ask(unsigned long request, int& value) const {
  while (ioctl(descriptor_.Number(), request, &value) != 0) {
    if (errno == ENOTTY || errno == EINVAL) {
      return false;
    }
    if (errno != EINTR) {
      FailWithErrno();
    }
  }
  return true;
}

void SerialDevice::Fail(std::string_view message, std::string_view cause) const {
  throw Failure{message, path_ + ": " + std::string(cause) + " (" + settings_text_ + ")"};
}

void SerialDevice::FailWithErrno() const { Fail(DEVICE_UNAVAILABLE, CauseOf(errno)); }

}  // namespace vezra
