/*
 * Tests `hourglass1`, which sends a count-down time to address 0 and then obeys the function keys
 * until F10. Presses made during a new entry are held and act afterwards, latest first.
 */
#include <utility>

#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

using CountDownDemo = Visit;

TEST_F(CountDownDemo, SteersAllUnitsAndLeavesItsMenuOnTheScreen) {
  // The line from `echo` must still be there at the end, as the program does not clear the screen.
  Program demo = Start("bash -c 'echo earlier; hourglass1'");
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  demo.Type("0130007\r");
  // The seventh digit is shown on the screen but not sent.
  EXPECT_EQ(line.Await(10), "11 00 05 30 31 33 30 30 30 00");
  const std::pair<FunctionKey, const char*> presses[] = {{F4, "11 00 01 30 30 30 30 30 30 82"},
                                                         {F3, "11 00 05 30 31 33 30 30 30 8C"},
                                                         {F2, "11 00 05 30 31 33 30 30 30 08"},
                                                         {F1, "11 00 05 30 31 33 30 30 30 04"}};
  for (const auto& [key, frame] : presses) {
    // Ctrl-C, F6 and F9 must do nothing, so the next frame is that of `key`.
    demo.Type("\003");
    demo.Press({F6, F9, key});
    EXPECT_EQ(line.Await(10), frame);
  }
  demo.Press(F10);
  EXPECT_EQ(demo.AwaitExit(), 0);
  EXPECT_EQ(line.Rest(), "");
  EXPECT_EQ(demo.ScreenText(),
            "earlier\n"
            "ENTER COUNT DOWN TIME HHMMSS    0130007\n"
            " PRESS F1 TO RESET \n \n"
            " PRESS F2 TO RESUME \n \n"
            " PRESS F3 TO STOP \n \n"
            " PRESS F4 TO 00:00:00 AND FLASH \n \n"
            " PRESS F5 TO ENTER A NEW COUNTDOWN TIME\n \n"
            " PRESS F10 TO EXIT PROGRAM \n");
}

TEST_F(CountDownDemo, PressesDuringANewEntryActAfterIt) {
  Program demo = Start("hourglass1", "1\r");
  line.Await(5);
  demo.AwaitScreen("EXIT PROGRAM");
  demo.Press(F5);
  EXPECT_EQ(demo.AwaitScreenEnd(COUNT_DOWN_PROMPT), COUNT_DOWN_PROMPT);

  demo.Press({F5, F1, F2});
  demo.Type("2\r3");
  // F2 and then F1 act on the old time 1 before 2 is sent, and F5 brings back the prompt.
  EXPECT_EQ(line.Await(15), "11 00 05 31 08 11 00 05 31 04 11 00 05 32 00");
  EXPECT_EQ(demo.AwaitScreenEnd("    3"), "ENTER COUNT DOWN TIME HHMMSS    3");

  // Of the presses around F10 only the later one gets to write its frame.
  demo.Press({F1, F10, F3});
  demo.Type("\r");
  EXPECT_EQ(demo.AwaitExit(), 0);
  // F3 acts on the time 2, then F10 ends the program before F1 or the entry 3 can send anything.
  EXPECT_EQ(line.Rest(), "11 00 05 32 8C");
}

}  // namespace
}  // namespace vezra::rig
