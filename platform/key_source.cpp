#include "platform/key_source.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace vezra {

std::vector<Key> KeySource::Read() {
  if (has_ended_) {
    return {};
  }
  // What has arrived comes before the time: it may have been waiting for a busy program.
  const Instant now = Now();
  if (!AwaitInput(now)) {
    return now >= decoder_.KeyIsOverAt() ? decoder_.Finish() : std::vector<Key>{};
  }

  std::array<char, 1024> bytes{};
  const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (count > 0) {
    return decoder_.Decode({bytes.data(), static_cast<std::size_t>(count)}, Now());
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
    return {};
  }
  has_ended_ = true;
  return decoder_.Finish();
}

void KeySource::Await(Instant deadline) const {
  AwaitInput(std::min(deadline, decoder_.KeyIsOverAt()));
}

}  // namespace vezra
