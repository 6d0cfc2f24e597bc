// The port that an executable was built for.
#pragma once

#include <string_view>

namespace vezra {

struct SerialSettings {
  std::string_view text;    ///< `COM1_SETTINGS` or `COM2_SETTINGS`.
  std::string_view device;  ///< The path under which this computer knows that port.
};

inline constexpr std::string_view COM1_SETTINGS = "COM1:2400,N,8,1";
inline constexpr std::string_view COM2_SETTINGS = "COM2:2400,N,8,1";

/// Each build defines it.
extern const SerialSettings SERIAL_SETTINGS;

}  // namespace vezra
