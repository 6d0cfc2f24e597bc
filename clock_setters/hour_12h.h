// The hour as the 12-hour one-shot sender puts it into its frame.
#pragma once

#include <optional>
#include <string>

namespace vezra {

struct Hour12H {
  std::string characters;               ///< The two that go out.
  std::optional<float> converted = {};  ///< The hour on the conversion line, where there is one.
};

/// Takes the clock's two hour digits, 00 to 24.
Hour12H ToHour12H(const std::string& hour_text);

}  // namespace vezra
