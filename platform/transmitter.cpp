#include "platform/transmitter.h"

#include <algorithm>
#include <thread>

#include "platform/failure.h"

namespace vezra {
namespace {

using namespace std::chrono_literals;

constexpr Duration DSR_TIMEOUT = 10s;
constexpr Duration STALL_TIMEOUT = 1000ms;

/// A start bit, eight data bits and a stop bit at 2400 baud.
constexpr Duration BYTE_TIME = Duration(10s) / 2400;

/// A USB adapter begins to send with the next millisecond frame of its bus.
constexpr Duration SETTLING_TIME = 2ms;

/// How often to look again while nothing is moving.
constexpr Duration STANDSTILL_INTERVAL = 20ms;

constexpr std::size_t FIFO_SIZE = 16;
constexpr std::size_t MAX_QUEUED_MESSAGES = 16;

Duration LineTime(std::size_t bytes) { return static_cast<Duration::rep>(bytes) * BYTE_TIME; }

std::string_view CauseOfStall(Handshake lines) {
  if (!lines.cts) {
    return lines.dsr ? "CTS is down" : "CTS and DSR are down";
  }
  return lines.dsr ? "the port has stopped sending" : "DSR is down";
}

}  // namespace

Transmitter::Transmitter(std::string_view path, std::string_view settings_text)
    : device_(path, settings_text) {}

void Transmitter::AwaitDsr() const {
  const Instant deadline = Now() + DSR_TIMEOUT;
  while (!device_.ReadHandshake().dsr) {
    if (Now() >= deadline) {
      device_.Fail(DEVICE_TIMEOUT, "DSR is down");
    }
    SleepUntil(Now() + BYTE_TIME);
  }
}

void Transmitter::AwaitReady() {
  AwaitWhileFeeding(
      [this] { return queue_.size() < MAX_QUEUED_MESSAGES && !IsStalled() && LinesAreUp(); });
}

void Transmitter::Queue(std::string_view message) {
  if (IsEmpty()) {
    moved_at_ = Now();
  }
  for (std::size_t start = 0; start < message.size(); start += FIFO_SIZE) {
    queue_.emplace_back(message.substr(start, FIFO_SIZE));
  }
  Feed();
}

void Transmitter::Drain() {
  AwaitWhileFeeding([this] { return IsEmpty(); });
  // The driver's queue reads empty while the FIFO still holds bytes, so those are given their time.
  SleepUntil(line_free_at_ + SETTLING_TIME);
  // The device may be behind the reckoning, but with its queue empty by no more than a full FIFO
  // and the byte on the line.
  const Instant fifo_empty_at = Now() + LineTime(FIFO_SIZE + 1);
  while (device_.FifoSeemsBusy() && Now() < fifo_empty_at) {
    SleepUntil(Now() + BYTE_TIME);
  }
  Feed();  // Fails if the adapter was pulled meanwhile.
}

void Transmitter::Abandon() {
  // The signal may have come in the middle of the bookkeeping, so reckon with a full FIFO.
  if (device_.HasModemLines()) {
    std::this_thread::sleep_for(LineTime(FIFO_SIZE) + SETTLING_TIME);
  }
  device_.HangUp();
}

/// Notes what has left, and hands the device what it may have now.
void Transmitter::Feed() {
  const std::size_t unsent = device_.UnsentBytes();
  if (unsent < unsent_) {
    moved_at_ = Now();
  }
  unsent_ = unsent;
  if (unsent > 0 && device_.HasModemLines()) {
    // The device may be slower than reckoned. The first of its bytes may be all but gone.
    line_free_at_ = std::max(line_free_at_, Now() + LineTime(unsent - 1));
  }

  while (!queue_.empty() && FifoHasRoomFor(queue_.front().size()) && LinesAreUp()) {
    const std::size_t taken = device_.Write(queue_.front());
    if (taken == 0) {
      return;
    }
    if (unsent_ == 0) {
      moved_at_ = Now();
    }
    unsent_ += taken;
    if (device_.HasModemLines()) {
      line_free_at_ = std::max(line_free_at_, Now()) + LineTime(taken);
    }
    if (queue_.front().erase(0, taken).empty()) {
      queue_.pop_front();
    }
  }
}

Instant Transmitter::FeedInBackground() {
  if (queue_.empty()) {
    return NEVER;
  }
  try {
    Feed();
  } catch (const Failure&) {
    return NEVER;  // The messages stay queued, so the next write or the close meets it again.
  }
  return Now() + (IsStalled() ? STANDSTILL_INTERVAL : BYTE_TIME);
}

bool Transmitter::IsStalled() const { return !IsEmpty() && Now() - moved_at_ >= STALL_TIMEOUT; }

bool Transmitter::FifoHasRoomFor(std::size_t bytes) const {
  return line_free_at_ + LineTime(bytes) <= Now() + LineTime(FIFO_SIZE);
}

bool Transmitter::LinesAreUp() const {
  const Handshake lines = device_.ReadHandshake();
  return lines.cts && lines.dsr;
}

void Transmitter::AwaitWhileFeeding(const std::function<bool()>& is_done) {
  const Instant start = Now();
  for (Feed(); !is_done(); Feed()) {
    if (Now() - std::max(start, moved_at_) >= STALL_TIMEOUT) {
      device_.Fail(DEVICE_TIMEOUT, CauseOfStall(device_.ReadHandshake()));
    }
    SleepUntil(Now() + BYTE_TIME);
  }
}

}  // namespace vezra
