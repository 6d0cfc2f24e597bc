/*
 * Tests the mode of `pilot` that sends exactly six characters, and when F1 and F9 act if they are
 * pressed during an entry or while the port is closing.
 */
#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

constexpr std::string_view SCREEN =
    "PRESS F1 TO ENTER NEW MESSAGE\n\nPRESS F9 TO QUIT\n\nTYPE YOUR SIX CHARACTERS HERE.--->";

class SixCharacterMode : public Visit {
 protected:
  void ReachSecondEntry() {
    pilot.Type("123456\r");
    line.Await(10);
    pilot.AwaitScreenEnd("123456\n");
    pilot.Press(F1);
    EXPECT_EQ(pilot.AwaitScreenEnd(SIX_CHARACTER_PROMPT), SCREEN);
  }

  Uart& uart = PlugInUart();
  Program pilot = Start("pilot", "3\r5\r");
};

TEST_F(SixCharacterMode, InsistsOnExactlySix) {
  // Five, seven and no characters are refused, as are six bare spaces, which are trimmed away;
  // quotes keep the three spaces after the comma.
  pilot.Type("12345\r1234567\r\r      \r  \"ab,   \" \r");
  EXPECT_EQ(line.Await(10), "11 03 00 61 62 2C 20 20 20 00");
  EXPECT_EQ(pilot.AwaitScreenEnd("\" \n"), std::string(SCREEN) + "  \"ab,   \" \n");
  EXPECT_EQ(uart.hang_ups, 0);
}

TEST_F(SixCharacterMode, F1DuringTheNewEntryActsAfterItsFrame) {
  ReachSecondEntry();
  EXPECT_EQ(uart.hang_ups, 1);
  pilot.Press(F1);
  pilot.Type("ABCDEF\rGHIJKL\r");
  // The held F1 lets ABCDEF out first, then reopens the port and asks for GHIJKL.
  EXPECT_EQ(line.Await(20), "11 03 00 41 42 43 44 45 46 00 11 03 00 47 48 49 4A 4B 4C 00");
  EXPECT_EQ(uart.hang_ups, 2);
}

TEST_F(SixCharacterMode, F9DuringTheNewEntryLeavesWithoutAFrame) {
  ReachSecondEntry();
  pilot.Press(F9);
  pilot.Type("ABCDEF\r");
  pilot.AwaitScreenEnd(ADDRESS_PROMPT);
  EXPECT_EQ(line.Rest(), "");
}

TEST_F(SixCharacterMode, F9ActsBetweenF1sCloseAndItsReopening) {
  uart.is_stuck = true;
  pilot.Type("123456\r");
  line.Await(10);
  pilot.Press(F1);
  // F1's close is now waiting for the stuck bytes, so F9 arrives in the middle of it.
  AwaitRefusal();
  pilot.Press(F9);
  uart.stuck_bytes = 0;
  pilot.AwaitScreenEnd(ADDRESS_PROMPT);
  // A reopened port would have been closed a second time on leaving.
  EXPECT_EQ(uart.hang_ups, 1);
}

}  // namespace
}  // namespace vezra::rig
