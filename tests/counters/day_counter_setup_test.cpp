/*
 * Drives almanac through its dialogue and checks the text on its screen and the bytes on the line,
 * with the clock and modem lines under the test's control. One test follows an answer through two
 * openings of the port. The other takes the port away to show where in the dialogue it is first
 * opened.
 */
#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

constexpr std::string_view INSTRUCTIONS =
    "THIS PROGRAM SENDS THE <DAY COUNT> AND <TIME> TO VEZRA SERIES DIGITAL DISPLAYS\n"
    "THAT ARE SET UP FOR DAY COUNTER APPLICATIONS.\n\n\n"
    "ENTER SIX DIGITS TO PRESET THE DAY COUNTER\n\n"
    "USE X's FOR BLANKS (BLANK LEADING 0's)\n";

using DayCounterSetup = Visit;

TEST_F(DayCounterSetup, PresetsSixCharactersAndThenSendsTheTime) {
  Uart& uart = PlugInUart();
  // Seven and five characters are asked for again. The blanks round XXx123 do not count towards
  // the six.
  Program almanac = Start("almanac", "1234567\r12345\r XXx123 ");
  EXPECT_EQ(almanac.AwaitScreenEnd("---> XXx123 "),
            std::string(INSTRUCTIONS) +
                "\n\nTYPE YOUR SIX CHARACTERS HERE.--->1234567\n"
                "\n\nTYPE YOUR SIX CHARACTERS HERE.--->12345\n"
                "\n\nTYPE YOUR SIX CHARACTERS HERE.---> XXx123 ");

  // The time that counts is the one at which the second opening has found DSR.
  SetClock(1h);
  // The preset frame, 11 through the first 00 after 33, is ten bytes long, so DSR drops right
  // behind it and the next opening has to wait.
  uart.bytes_until_drop = 10;
  uart.lines_to_drop = TIOCM_DSR;
  almanac.Type("\r");
  Await([&uart] { return uart.hang_ups == 1; }, [] { return "the first close"; });
  AwaitRefusal();
  SetClock(14h + 5min + 9s);
  uart.inputs = TIOCM_CTS | TIOCM_DSR;
  EXPECT_EQ(almanac.AwaitExit(), 0);
  EXPECT_EQ(line.Rest(), "11 00 07 58 58 78 31 32 33 00 00 00 11 00 04 31 34 30 35 30 39 00 0D");
  EXPECT_EQ(uart.hang_ups, 2);
  EXPECT_EQ(uart.early_hang_ups, 0);
  EXPECT_EQ(almanac.ScreenText(), "");
}

TEST_F(DayCounterSetup, OpensThePortBetweenItsInstructionsAndItsPrompt) {
  std::filesystem::remove(folder / "com1");
  Program almanac = Start("almanac");
  EXPECT_EQ(almanac.HitAnyKey(), 255);
  EXPECT_THAT(almanac.ScreenText(), StartsWith(std::string(INSTRUCTIONS) + "Device unavailable"));
}

}  // namespace
}  // namespace vezra::rig
