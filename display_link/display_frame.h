// One message to the display units, its codes, and its bytes:
//
//   [00 00]  11  address  command  data...  control  [0D]
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vezra {

inline constexpr std::string_view FRAME_PREAMBLE{"\0\0", 2};
inline constexpr char FRAME_START = 0x11;
inline constexpr char FRAME_LINE_END = 0x0D;

/// The characters that a unit shows.
inline constexpr std::size_t DISPLAY_WIDTH = 6;

/// Goes out like a number item, so a typed fraction is rounded.
using DisplayAddress = float;
inline constexpr std::uint8_t ALL_DISPLAYS = 0;
inline constexpr std::uint8_t MAX_DISPLAY_ADDRESS = 15;

enum FrameCommand : std::uint8_t {
  CMD_TEXT = 0x00,
  CMD_ZERO_FLASH = 0x01,
  CMD_TIME_12H = 0x03,
  CMD_TIME_24H = 0x04,
  CMD_COUNT_DOWN = 0x05,
  CMD_DAY_COUNT_PRESET = 0x07,
};

using FrameControl = std::uint8_t;
inline constexpr FrameControl PLAIN_CONTROL = 0x00;
inline constexpr FrameControl ZERO_FLASH_CONTROL = 0x82;

enum CountDownControl : FrameControl {
  CD_START = 0x00,
  CD_RESET = 0x04,
  CD_RESUME = 0x08,
  CD_STOP = 0x8C,
};

/// A number goes out as one byte, rounded with halves to even; a text as its bytes, if it has any.
using FrameItem = std::variant<float, std::string>;

enum class Preamble { No, Yes };
enum class LineEnd { No, Yes };

struct DisplayFrame {
  Preamble preamble;
  DisplayAddress address;
  FrameCommand command;
  std::vector<FrameItem> data;
  FrameControl control;
  LineEnd line_end;
};

struct EncodedFrame {
  std::string bytes;
  bool is_whole;  ///< If not, the bytes stop before a number that does not round to 0 to 255.
};

EncodedFrame Encode(const DisplayFrame& frame);

}  // namespace vezra
