#include "platform/key_source.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace vezra {
namespace {

/// Only silence tells Esc from the first piece of a sequence.
constexpr Duration LONGEST_GAP_AFTER_FIRST_BYTE = std::chrono::milliseconds(200);

/// By then a sequence has surely begun, and its rest is worth waiting for over a poor connection.
constexpr Duration LONGEST_GAP_AFTER_LATER_BYTE = std::chrono::milliseconds(500);

}  // namespace

std::vector<Key> KeySource::Read() {
  if (has_ended_) {
    return {};
  }
  const Instant now = Now();
  if (!AwaitInput(now)) {
    return now >= key_is_over_at_ ? decoder_.Finish() : std::vector<Key>{};
  }

  std::array<char, 1024> bytes{};
  const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (count > 0) {
    std::vector<Key> keys = decoder_.Decode({bytes.data(), static_cast<std::size_t>(count)});
    key_is_over_at_ = Now() + (decoder_.UnfinishedBytes() > 1 ? LONGEST_GAP_AFTER_LATER_BYTE
                                                              : LONGEST_GAP_AFTER_FIRST_BYTE);
    return keys;
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
    return {};
  }
  has_ended_ = true;
  return decoder_.Finish();
}

void KeySource::Await(Instant deadline) const {
  AwaitInput(decoder_.UnfinishedBytes() > 0 ? std::min(deadline, key_is_over_at_) : deadline);
}

}  // namespace vezra
