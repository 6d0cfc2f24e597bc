/*
 * Builds a frame's bytes in sending order, with each number rounded to one byte and each text
 * copied in. At the first number that does not fit a byte it stops and returns the bytes so far,
 * marked as not whole.
 */
#include "display_link/display_frame.h"

#include <cmath>

namespace vezra {
namespace {

/// Gives false for a number that is no byte.
bool Append(std::string& bytes, const FrameItem& item) {
  if (const auto* const text = std::get_if<std::string>(&item)) {
    bytes += *text;
    return true;
  }
  const float rounded = std::nearbyint(std::get<float>(item));
  // The negated test also refuses a NaN, for which both comparisons are false. Rounding comes
  // first, so 255.4 passes as 255, but 255.5 becomes 256 and fails.
  if (!(rounded >= 0 && rounded <= 255)) {
    return false;
  }
  bytes += static_cast<char>(static_cast<std::uint8_t>(rounded));
  return true;
}

}  // namespace

EncodedFrame Encode(const DisplayFrame& frame) {
  std::string bytes;
  if (frame.preamble == Preamble::Yes) {
    bytes += FRAME_PREAMBLE;
  }
  bytes += FRAME_START;
  if (!Append(bytes, frame.address)) {
    return {.bytes = bytes, .is_whole = false};
  }
  bytes += static_cast<char>(frame.command);
  for (const FrameItem& item : frame.data) {
    if (!Append(bytes, item)) {
      return {.bytes = bytes, .is_whole = false};
    }
  }
  bytes += static_cast<char>(frame.control);
  if (frame.line_end == LineEnd::Yes) {
    bytes += FRAME_LINE_END;
  }
  return {.bytes = bytes, .is_whole = true};
}

}  // namespace vezra
