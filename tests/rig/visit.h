// The fixture of every test that runs a program.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <string>
#include <string_view>

#include "tests/rig/desk.h"

namespace vezra::rig {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

inline constexpr std::string_view ADDRESS_PROMPT = "OR 0 FOR ALL ZONES.      ";
inline constexpr std::string_view MENU_PROMPT = "THEN HIT RETURN.  ";
inline constexpr std::string_view COUNT_DOWN_PROMPT = "ENTER COUNT DOWN TIME HHMMSS    ";
inline constexpr std::string_view SIX_CHARACTER_PROMPT = "TYPE YOUR SIX CHARACTERS HERE.--->";

/// AddressSanitizer's own bookkeeping grows, and would be taken for the program's.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool MEMORY_CAN_BE_MEASURED = false;
#else
inline constexpr bool MEMORY_CAN_BE_MEASURED = true;
#endif

class Visit : public testing::Test, public Desk {};

inline std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) {
    repeated += text;
  }
  return repeated;
}

}  // namespace vezra::rig
