// The far end of the serial line, where the display units would hang.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tests/rig/pseudo_terminal.h"

namespace vezra::rig {

/// "11 03 8C"
std::string Hex(std::string_view bytes);

class Line : public PseudoTerminal {
 public:
  Line();

  /// Waits for the next `count` bytes, and gives them in hex.
  std::string Await(std::size_t count);

  /// All that has arrived and has not been given yet, in hex.
  std::string Rest();

 private:
  std::string received_;
};

}  // namespace vezra::rig
