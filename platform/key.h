// One press of a key.
#pragma once

#include <string>
#include <string_view>

namespace vezra {

enum FunctionKey : unsigned char { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

/// The character of the Enter key, however the terminal sent it.
inline constexpr std::string_view ENTER = "\r";

struct Key {
  enum class Kind { Character, Function, CtrlBreak, Other };

  Kind kind = Kind::Other;
  std::string character = {};  ///< The bytes of a `Character`; empty for every other kind.
  FunctionKey function = F1;   ///< Which `Function` key it is.
};

}  // namespace vezra
