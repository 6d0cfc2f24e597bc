// The keys that arrive on the standard input.
#pragma once

#include <vector>

#include "platform/key.h"
#include "platform/key_decoder.h"
#include "platform/waiting.h"

namespace vezra {

class KeySource {
 public:
  /// The next keys that have arrived, about a thousand at most. Does not wait.
  std::vector<Key> Read();

  /// Sleeps until `Read` may have something to give, or the deadline. The input has not ended.
  void Await(Instant deadline) const;

  /// Whether `Read` has given the last key: the pipe or file is used up, or the terminal is gone.
  bool HasEnded() const { return has_ended_; }

 private:
  KeyDecoder decoder_;
  bool has_ended_ = false;
};

}  // namespace vezra
