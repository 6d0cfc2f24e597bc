/*
 * Gathers what a program sends down the line and gives it out as hex, each byte once. The callback
 * fills `received_` during any wait, so bytes may pile up before `Await` or `Rest` takes them.
 */
#include "tests/rig/line.h"

#include <utility>

namespace vezra::rig {

std::string Hex(std::string_view bytes) {
  constexpr std::string_view DIGITS = "0123456789ABCDEF";
  std::string hex;
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    hex += {' ', DIGITS[code / 16], DIGITS[code % 16]};
  }
  // Takes off the leading space; without bytes there is nothing to erase, and the result is empty.
  return hex.erase(0, 1);
}

Line::Line() : PseudoTerminal([this](std::string_view bytes) { received_ += bytes; }) {}

std::string Line::Await(std::size_t count) {
  rig::Await([&] { return received_.size() >= count; },
             [&] { return std::to_string(count) + " bytes; the line has: " + Hex(received_); });
  std::string hex = Hex(received_.substr(0, count));
  received_.erase(0, count);
  return hex;
}

std::string Line::Rest() {
  ReceiveAll(0);
  return Hex(std::exchange(received_, {}));
}

}  // namespace vezra::rig
