// The two ways in which a program is cut short; `RunProgram` catches both.
#pragma once

#include <string>
#include <string_view>

namespace vezra {

inline constexpr std::string_view DEVICE_UNAVAILABLE = "Device unavailable";
inline constexpr std::string_view DEVICE_TIMEOUT = "Device timeout";
inline constexpr std::string_view END_OF_INPUT = "End of input";
inline constexpr std::string_view ILLEGAL_FUNCTION_CALL = "Illegal function call";
inline constexpr std::string_view BAD_FILE_NAME_OR_NUMBER = "Bad file name or number";

/// Thrown for an error that ends the program with the failure report.
struct Failure {
  std::string_view message;  ///< One of the messages above.
  std::string place;         ///< Where it happened and why: what the operator has to fix.
};

/// Thrown when line input reads Ctrl-C or Ctrl-Break.
struct Break {};

}  // namespace vezra
