// Turns the bytes that a terminal sends into keys, wherever the stream is cut into pieces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace vezra {

class KeyDecoder {
 public:
  /// The keys that `bytes` complete. The beginning of a further key is kept for the next call.
  std::vector<Key> Decode(std::string_view bytes);

  std::size_t UnfinishedBytes() const { return unfinished_.size(); }

  /// Takes what was kept as all there is to come of that key: Esc alone, or a cut-off sequence.
  std::vector<Key> Finish();

 private:
  std::string unfinished_;
  bool follows_carriage_return_ = false;
};

}  // namespace vezra
