// The frames that start and steer a count-down.
#pragma once

#include <string>
#include <string_view>

#include "display_link/display_frame.h"

namespace vezra {

/// The first six characters of an answer. They are neither checked nor padded: units in the field
/// may rely on getting exactly what was typed.
class CountDownText {
 public:
  CountDownText() = default;
  explicit CountDownText(std::string_view answer) : characters_(answer.substr(0, DISPLAY_WIDTH)) {}

  const std::string& Characters() const { return characters_; }

 private:
  std::string characters_;
};

void WriteCountDownFrame(DisplayAddress address, const CountDownText& text,
                         CountDownControl control);

/// Takes the unit to 00:00:00 and makes it flash.
void WriteZeroFlashFrame(DisplayAddress address);

}  // namespace vezra
