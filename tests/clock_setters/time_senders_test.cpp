/*
 * Starts `gnomon1` and `sundial1` under a set clock and checks the single time frame that each
 * puts on the line, along with the screen.
 */
#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

using TimeSender = Visit;

TEST_F(TimeSender, GnomonSendsOneReadingOfLocalTimeAndLeavesItsInputAlone) {
  // In `TZ` a minus sign means east of UTC, so 05:29:59.4 becomes 10:59:59, sent as the digits
  // 105959.
  SetClock(5h + 29min + 59400ms, 1s);
  // `cat` prints whatever `gnomon1` has left in the shared input.
  Program shell = Start("bash -c 'TZ=EAST-5:30 gnomon1 && cat' <<< unread");
  EXPECT_EQ(shell.AwaitExit(), 0);
  EXPECT_EQ(shell.ScreenText(), "unread\n");
  EXPECT_EQ(line.Rest(), "00 00 11 00 04 31 30 35 39 35 39 00 0D");
}

TEST_F(TimeSender, SundialConvertsTheHour) {
  struct Case {
    std::chrono::milliseconds time;
    std::string characters;
    const char* screen;
  };
  // From 13 on, the hour is sent less 12 with a space for a leading zero, and the screen gains a
  // line. Half a second before midnight rounds up to 24:00:00, sent as 12.
  const Case cases[] = {
      {10min, "31 32 31 30 30 30", "00\n00:10:00\n"},
      {9h + 59min + 59s, "30 39 35 39 35 39", "09\n09:59:59\n"},
      {12h + 30min, "31 32 33 30 30 30", "12\n12:30:00\n"},
      {13h, "20 31 30 30 30 30", "13\n 1             1 \n13:00:00\n"},
      {21h, "20 39 30 30 30 30", "21\n 9             9 \n21:00:00\n"},
      {22h + 15min, "31 30 31 35 30 30", "22\n22:15:00\n"},
      {23h + 45min + 10s, "31 31 34 35 31 30", "23\n23:45:10\n"},
      {24h - 500ms, "31 32 30 30 30 30", "24\n 12            12 \n24:00:00\n"},
  };
  for (const Case& test : cases) {
    SetClock(test.time, 1s);
    Program sundial = Start("sundial1 < /dev/null");
    EXPECT_EQ(sundial.AwaitExit(), 0);
    EXPECT_EQ(sundial.ScreenText(), test.screen);
    EXPECT_EQ(line.Rest(), "00 00 11 00 03 " + test.characters + " 00 0D");
  }
}

}  // namespace
}  // namespace vezra::rig
