#include "platform/waiting.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/terminal_mode.h"

namespace vezra {
namespace {

using namespace std::chrono_literals;

// A running job gets no signal when the shell brings it to the foreground, so it has to look.
constexpr Duration FOREGROUND_CHECK_INTERVAL = 100ms;
constexpr int NO_DESCRIPTOR = -1;

std::function<Instant()> background_work;

timespec TimeLeft(Instant deadline) {
  const std::chrono::nanoseconds left = std::max(deadline - Now(), Duration::zero());
  return {.tv_sec = static_cast<time_t>(left / 1s),
          .tv_nsec = static_cast<decltype(timespec::tv_nsec)>((left % 1s).count())};
}

/// Sleeps once; a signal or the background work may end the sleep early.
bool AwaitEvent(pollfd watched, Instant deadline) {
  if (!HoldTerminal()) {
    deadline = std::min(deadline, Now() + FOREGROUND_CHECK_INTERVAL);
    if (watched.fd == STDIN_FILENO) {
      watched.fd = NO_DESCRIPTOR;  // What is typed now is meant for the foreground job.
    }
  }
  if (background_work) {
    deadline = std::min(deadline, background_work());
  }
  const timespec timeout = TimeLeft(deadline);
  return ppoll(&watched, 1, deadline == NEVER ? nullptr : &timeout, nullptr) > 0;
}

}  // namespace

void SleepUntil(Instant deadline) {
  while (Now() < deadline) {
    AwaitEvent({NO_DESCRIPTOR, 0, 0}, deadline);
  }
}

bool AwaitInput(Instant deadline) { return AwaitEvent({STDIN_FILENO, POLLIN, 0}, deadline); }

bool AwaitOutput(Instant deadline) { return AwaitEvent({STDOUT_FILENO, POLLOUT, 0}, deadline); }

BackgroundWork::BackgroundWork(std::function<Instant()> work) { background_work = std::move(work); }

BackgroundWork::~BackgroundWork() { background_work = nullptr; }

}  // namespace vezra
