// Preloaded into the programs under test, which stay as they are delivered: gives the line's
// pseudo-terminal the modem lines of a UART, and puts the time of day under the test's control.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <ctime>

#include "tests/rig/hardware.h"

// A 32-bit system with a 64-bit time_t has these two calls under other names.
#if _TIME_BITS == 64 && __TIMESIZE == 32
#define IOCTL_SYMBOL "__ioctl_time64"
#define CLOCK_GETTIME_SYMBOL "__clock_gettime64"
#else
#define IOCTL_SYMBOL "ioctl"
#define CLOCK_GETTIME_SYMBOL "clock_gettime"
#endif

namespace vezra::rig {

// A function can be given its symbol only before its first use.
extern "C" {
int ioctl(int descriptor, unsigned long request, ...) noexcept __asm__(IOCTL_SYMBOL);
int clock_gettime(clockid_t clock, timespec* time) noexcept __asm__(CLOCK_GETTIME_SYMBOL);
}

namespace {

constexpr std::int64_t SECOND = 1'000'000'000;
constexpr std::int64_t BYTE_TIME = 10 * SECOND / 2400;
constexpr unsigned CLOSING_WAIT_SECONDS = 30;
constexpr int CTS_AND_DSR = TIOCM_CTS | TIOCM_DSR;

Hardware* hardware = nullptr;

[[gnu::constructor]] void Attach() {
  const int file = open(HARDWARE_FILE, O_RDWR | O_CLOEXEC);
  void* const memory = mmap(nullptr, sizeof(Hardware), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  if (memory == MAP_FAILED || ::close(file) != 0) {
    std::abort();
  }
  hardware = static_cast<Hardware*>(memory);
}

template <typename Function>
Function* Real(Function* /*ours*/, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsLine(int descriptor) {
  struct stat status = {};
  return hardware != nullptr && fstat(descriptor, &status) == 0 && S_ISCHR(status.st_mode) &&
         status.st_rdev == hardware->uart.device;
}

std::int64_t MonotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * SECOND + now.tv_nsec;
}

/// Gives false for a request that is the pseudo-terminal's to answer.
bool Answer(Uart& uart, unsigned long request, int* value) {
  switch (request) {
    case TIOCMGET:
      if (uart.drop_lasts > 0 && MonotonicNow() >= uart.dropped_at + uart.drop_lasts) {
        uart.inputs = CTS_AND_DSR;
      }
      *value = uart.inputs | uart.outputs;
      uart.refusals += (*value & CTS_AND_DSR) == CTS_AND_DSR ? 0 : 1;
      return true;
    case TIOCMBIS:
      uart.outputs |= *value;
      return true;
    case TIOCMBIC:
      uart.outputs &= ~*value;
      uart.early_hang_ups += MonotonicNow() < uart.line_free_at ? 1 : 0;
      ++uart.hang_ups;
      return true;
    case TIOCOUTQ:
      *value = uart.stuck_bytes;
      uart.refusals += *value == 0 ? 0 : 1;
      return true;
    case TIOCSERGETLSR:
      *value = 0;
      return uart.fifo_reads_busy;
    default:
      return false;
  }
}

void NoteWritten(Uart& uart, int bytes) {
  const std::int64_t now = MonotonicNow();
  uart.line_free_at = std::max(uart.line_free_at.load(), now) + bytes * BYTE_TIME;
  uart.most_bytes_in_flight = std::max(uart.most_bytes_in_flight.load(),
                                       static_cast<int>((uart.line_free_at - now) / BYTE_TIME));
  uart.stuck_bytes += uart.is_stuck ? bytes : 0;
  if ((uart.bytes_until_drop -= bytes) <= 0 && uart.lines_to_drop != 0) {
    uart.dropped_at = now;
    uart.inputs &= ~uart.lines_to_drop.exchange(0);
  }
}

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int ioctl(int descriptor, unsigned long request, ...) noexcept {
  std::va_list arguments;
  va_start(arguments, request);
  auto* const value = va_arg(arguments, int*);
  va_end(arguments);
  if (IsLine(descriptor) && hardware->uart.has_modem_lines &&
      Answer(hardware->uart, request, value)) {
    return 0;
  }
  return Real(::ioctl, IOCTL_SYMBOL)(descriptor, request, value);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  // Noted first, so that a test which has seen the bytes also sees what they brought about.
  if (IsLine(descriptor)) {
    NoteWritten(hardware->uart, static_cast<int>(count));
    hardware->clock.readings_since_frame = 0;
  }
  return Real(::write, "write")(descriptor, bytes, count);
}

int tcflush(int descriptor, int queue) noexcept {
  if (IsLine(descriptor)) {
    ++hardware->uart.flushes;
    return 0;
  }
  return Real(::tcflush, "tcflush")(descriptor, queue);
}

int close(int descriptor) {
  // As on a USB adapter, the flush has not taken the stuck bytes back.
  if (IsLine(descriptor) && hardware->uart.stuck_bytes > 0) {
    hardware->uart.closes_cut_short += sleep(CLOSING_WAIT_SECONDS) > 0 ? 1 : 0;
    hardware->uart.stuck_bytes = 0;
  }
  return Real(::close, "close")(descriptor);
}

int clock_gettime(clockid_t clock, timespec* time) noexcept {
  if (clock != CLOCK_REALTIME || hardware == nullptr || hardware->clock.now == 0) {
    return Real(::clock_gettime, CLOCK_GETTIME_SYMBOL)(clock, time);
  }
  const std::int64_t now = hardware->clock.now.fetch_add(hardware->clock.tick);
  time->tv_sec = static_cast<time_t>(now / SECOND);
  time->tv_nsec = static_cast<decltype(time->tv_nsec)>(now % SECOND);
  ++hardware->clock.readings_since_frame;
  return 0;
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

}  // namespace vezra::rig
