// Every wait of a program. Whatever it waits for, it sleeps, and the serial port goes on sending.
#pragma once

#include <chrono>
#include <functional>

namespace vezra {

using Instant = std::chrono::steady_clock::time_point;
using Duration = std::chrono::steady_clock::duration;

inline constexpr Instant NEVER = Instant::max();

inline Instant Now() { return std::chrono::steady_clock::now(); }

void SleepUntil(Instant deadline);

/// Whether the standard input can be read without waiting. May give false before the deadline.
bool AwaitInput(Instant deadline);

/// Whether the standard output can be written without waiting. May give false before the deadline.
bool AwaitOutput(Instant deadline);

/// While it lives, every wait calls `work`, which answers when it wants to be called again.
/// There is at most one at a time.
class BackgroundWork {
 public:
  explicit BackgroundWork(std::function<Instant()> work);
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
};

}  // namespace vezra
