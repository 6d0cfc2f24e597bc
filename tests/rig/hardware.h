// The state of the stand-in hardware, shared through a file between a test and the program that it
// runs. stand_in_hardware.cpp is the program's side of it.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>

namespace vezra::rig {

/// In the folder in which the program runs.
inline constexpr const char* HARDWARE_FILE = "hardware";

/// What a UART has and a pseudo-terminal lacks. Lines are TIOCM_ bits.
struct Uart {
  std::atomic<dev_t> device;
  std::atomic<bool> has_modem_lines;
  std::atomic<int> inputs;
  std::atomic<int> outputs;
  std::atomic<int> bytes_until_drop;
  std::atomic<int> lines_to_drop;
  std::atomic<std::int64_t> drop_lasts;  ///< In nanoseconds; 0 for good.
  std::atomic<std::int64_t> dropped_at;
  std::atomic<bool> is_stuck;  ///< What is written stays in the driver's queue, by its account.
  std::atomic<int> stuck_bytes;
  std::atomic<bool> fifo_reads_busy;       ///< For good, as with an adapter whose status is stale.
  std::atomic<std::int64_t> line_free_at;  ///< On the monotonic clock, in nanoseconds.
  std::atomic<int> most_bytes_in_flight;
  std::atomic<int> refusals;  ///< How often the program has found a line down or the queue stuck.
  std::atomic<int> hang_ups;
  std::atomic<int> early_hang_ups;  ///< Those before the last byte can have left.
  std::atomic<int> flushes;
  std::atomic<int> closes_cut_short;  ///< By a signal, while they waited for stuck bytes.
};

struct WallClock {
  std::atomic<std::int64_t> now;   ///< Nanoseconds since 1970; 0 leaves the real clock in place.
  std::atomic<std::int64_t> tick;  ///< How far each reading moves it.
  std::atomic<int> readings_since_frame;
};

struct Hardware {
  Uart uart;
  WallClock clock;
};

}  // namespace vezra::rig
