// Turns the bytes that a terminal sends into keys, wherever the stream is cut into pieces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"
#include "platform/waiting.h"

namespace vezra {

class KeyDecoder {
 public:
  /// The keys that `bytes`, read `now`, complete. The beginning of a further key is kept for the
  /// next call.
  std::vector<Key> Decode(std::string_view bytes, Instant now);

  /// When to stop waiting for the rest of what was kept; `NEVER` if nothing was.
  Instant KeyIsOverAt() const;

  /// Takes what was kept as all there is to come of that key: Esc alone, or a cut-off sequence.
  std::vector<Key> Finish();

 private:
  std::string unfinished_;
  Instant begun_at_;  ///< When the unfinished key began.
  bool follows_carriage_return_ = false;
};

}  // namespace vezra
