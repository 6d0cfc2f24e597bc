/*
 * Tests the count-down mode of `pilot`: the frame that each function key sends, how a typed time
 * is turned into bytes, and what becomes of keys pressed during an entry. Such presses are held
 * until the entry ends, then act latest first on the previous time, before the new time is sent.
 * The fixture brings most tests to the second entry, where there is a previous time to act on.
 */
#include <utility>

#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

class CountDownMode : public Visit {
 protected:
  /// Sends the time "1" to unit 3, and goes on to the prompt for a new one.
  void ReachSecondEntry() {
    pilot.Type("3\r2\r1\r");
    line.Await(5);
    AskForNewTime();
  }

  void AskForNewTime() const {
    // This is the last line of the help, so F10 is pressed only once the mode is ready for keys.
    pilot.AwaitScreen("PRESS F9 TO QUIT");
    pilot.Press(F10);
    EXPECT_EQ(pilot.AwaitScreenEnd(COUNT_DOWN_PROMPT), COUNT_DOWN_PROMPT);
  }

  // Declared before `pilot`, since members are initialized in this order and the program should
  // find the UART in place.
  Uart& uart = PlugInUart();
  Program pilot = Start("pilot");
};

TEST_F(CountDownMode, SendsTheTimeAndSteersTheCount) {
  pilot.Type("3\r2\r013000\r");
  EXPECT_EQ(pilot.AwaitScreenEnd("PRESS F9 TO QUIT\n\n"),
            "ENTER COUNT DOWN TIME HHMMSS    013000\n\n"
            "PRESS F1 TO RESET COUNT\n\n"
            "PRESS F2 TO RESUME COUNT\n\n"
            "PRESS F3 TO STOP AND FLASH THE COUNT\n\n"
            "PRESS F4 TO GO TO 00:00:00 AND FLASH\n\n"
            "PRESS F10 TO ENTER A NEW COUNT DOWN TIME\n\n"
            "PRESS F9 TO QUIT\n\n");
  EXPECT_EQ(line.Await(10), "11 03 05 30 31 33 30 30 30 00");
  const std::pair<FunctionKey, const char*> presses[] = {{F1, "11 03 05 30 31 33 30 30 30 04"},
                                                         {F4, "11 03 01 30 30 30 30 30 30 82"},
                                                         {F2, "11 03 05 30 31 33 30 30 30 08"},
                                                         {F3, "11 03 05 30 31 33 30 30 30 8C"}};
  for (const auto& [key, frame] : presses) {
    // F5 and F8 mean nothing here; had either sent a frame, it would come ahead of the expected
    // one.
    pilot.Press({F5, F8, key});
    EXPECT_EQ(line.Await(10), frame);
  }

  // What is typed meanwhile waits for the next prompt.
  pilot.Type("12");
  pilot.Press(F9);
  pilot.AwaitScreenEnd("ALL ZONES.      12");
  EXPECT_EQ(uart.hang_ups, 1);
  EXPECT_EQ(line.Rest(), "");
}

TEST_F(CountDownMode, SendsEntriesUncheckedAndUnpaddedOnThePortThatIsOpen) {
  ReachSecondEntry();
  // Outer spaces go, quotes protect a space or comma inside them, and no more than six characters
  // are sent, so 12:30:00 ends after its second colon.
  const std::pair<const char*, std::string> entries[] = {
      {"\r", "11 03 05 00"},
      {"  01ab \r", "11 03 05 30 31 61 62 00"},
      {"12:30:00\r", "11 03 05 31 32 3A 33 30 3A 00"},
      {"\" 1,\"\r", "11 03 05 20 31 2C 00"}};
  for (const auto& [typed, frame] : entries) {
    pilot.Type(typed);
    // Each byte takes three characters of the text except the last, which takes two: 11 / 3 + 1 =
    // 4.
    EXPECT_EQ(line.Await(frame.size() / 3 + 1), frame);
    AskForNewTime();
  }
  EXPECT_EQ(uart.hang_ups, 0);
}

TEST_F(CountDownMode, PressesDuringAnEntryActOnceEachInReverseOrderOnThePreviousTime) {
  ReachSecondEntry();
  pilot.Press({F2, F3, F2, F1});
  // The comma makes the entry invalid, so the program asks again and goes on holding the presses.
  pilot.Type("1,2\r2");
  pilot.AwaitScreenEnd("HHMMSS    2");
  EXPECT_EQ(line.Rest(), "");
  pilot.Type("\r");
  // F1, F3 and F2 act in that order: the second F2 adds nothing, and the first keeps its place.
  EXPECT_EQ(line.Await(20), "11 03 05 31 04 11 03 05 31 8C 11 03 05 31 08 11 03 05 32 00");
}

TEST_F(CountDownMode, F9DuringAnEntryCutsShortTheEarlierPressesAndTheEntry) {
  ReachSecondEntry();
  pilot.Press({F1, F9, F3});
  pilot.Type("2\r");
  pilot.AwaitScreenEnd(ADDRESS_PROMPT);
  // F3, pressed last, acts first; then F9 leaves, and neither F1 nor the new time gets its turn.
  EXPECT_EQ(line.Rest(), "11 03 05 31 8C");
}

TEST_F(CountDownMode, HeldKeysActAfterTheNewKeyHelp) {
  pilot.Type("3\r2\r1\r");
  line.Await(5);
  // F10 comes while F1's frame waits for CTS, so F1's action never ends and both keys stay held.
  uart.inputs = TIOCM_DSR;
  pilot.Press(F1);
  AwaitRefusal();
  pilot.Press(F10);
  uart.inputs = TIOCM_DSR | TIOCM_CTS;
  EXPECT_EQ(line.Await(5), "11 03 05 31 04");
  pilot.AwaitScreenEnd(COUNT_DOWN_PROMPT);

  pilot.Press({F1, F10});
  pilot.Type("2\r");
  // Unlike presses held from an entry alone, these act after the new time has been sent, and on
  // that time.
  EXPECT_EQ(line.Await(10), "11 03 05 32 00 11 03 05 32 04");
  EXPECT_EQ(pilot.AwaitScreenEnd(COUNT_DOWN_PROMPT), COUNT_DOWN_PROMPT);
}

}  // namespace
}  // namespace vezra::rig
