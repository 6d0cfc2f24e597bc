/*
 * Tests the scrolling message of `pilot` against a clock that the test moves by hand, so that each
 * frame comes when asked for. The program slides a window of six bytes over the message and its
 * gap, and the tests follow the window from step to step, into new messages and even into another
 * visit.
 */
#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

constexpr std::string_view PROMPT = "TYPE YOUR MESSAGE HERE.--->";

/// The clock stands still, so the message moves only when a test lets it.
class ScrollMode : public Visit {
 protected:
  // Just over the quarter second that a step must exceed, and too short for two steps.
  void EndStep() { AdvanceClock(260ms); }

  Uart& uart = PlugInUart();
  Program pilot = Start("pilot", "3\r3\r");
};

TEST_F(ScrollMode, RunsTheMessageAndItsGapRoundAndRound) {
  pilot.Type("Hi\r");
  EXPECT_EQ(pilot.AwaitScreenEnd("QUIT\n"),
            "TYPE YOUR MESSAGE HERE.--->Hi\n\nPRESS F1 TO ENTER NEW MESSAGE\n\nPRESS F9 TO QUIT\n");
  // Three dots and two spaces follow the message, so "Hi" comes round every 7 steps and its H is
  // back in the eighth frame.
  for (const char* frame : {"11 03 00 00 00 00 00 00 48 00", "11 03 00 00 00 00 00 48 69 00",
                            "11 03 00 00 00 00 48 69 2E 00", "11 03 00 00 00 48 69 2E 2E 00",
                            "11 03 00 00 48 69 2E 2E 2E 00", "11 03 00 48 69 2E 2E 2E 20 00",
                            "11 03 00 69 2E 2E 2E 20 20 00", "11 03 00 2E 2E 2E 20 20 48 00"}) {
    EXPECT_EQ(line.Await(10), frame);
    EndStep();
  }
}

TEST_F(ScrollMode, QuarterOfASecondIsNotYetAStepEvenAcrossMidnight) {
  SetClock(23h + 59min + 59900ms);
  pilot.Type("A\r");
  line.Await(10);
  AdvanceClock(250ms);
  // Only after the program has looked at the new time does a silent line prove that it held back.
  AwaitClockReadings(3);
  EXPECT_EQ(line.Rest(), "");
  AdvanceClock(10ms);
  EXPECT_EQ(line.Await(10), "11 03 00 00 00 00 00 41 2E 00");
}

TEST_F(ScrollMode, AnyOtherKeyAsksForANewMessageOnTheOpenPort) {
  pilot.Type("A\r");
  line.Await(10);
  for (const char* key : {"é", "\033OQ", "\033[21~", "\003", "\034"}) {
    pilot.Type(std::string(key) + "B");
    EndStep();
    EXPECT_EQ(pilot.AwaitScreenEnd("--->B"), "TYPE YOUR MESSAGE HERE.--->B");
    pilot.Type("\r");
    // Earlier characters are still in the window, so only the newest one is compared.
    EXPECT_THAT(line.Await(10), EndsWith("42 00"));
  }
  EXPECT_EQ(uart.hang_ups, 0);

  // F9 is still on while the message is typed.
  pilot.Type("x");
  EndStep();
  pilot.AwaitScreenEnd(PROMPT);
  pilot.Press(F9);
  pilot.Type("C\r");
  pilot.AwaitScreenEnd(ADDRESS_PROMPT);
  EXPECT_EQ(line.Rest(), "");
}

TEST_F(ScrollMode, EscAloneIsAKey) {
  UseRealClock();
  pilot.Type("A\r");
  pilot.AwaitScreenEnd("QUIT\n");
  // ESC also begins the sequences of the function keys, so the program has to settle that nothing
  // follows it.
  pilot.Type("\033");
  EXPECT_EQ(pilot.AwaitScreenEnd(PROMPT), PROMPT);
}

TEST_F(ScrollMode, F1ReopensThePortAndNothingClearsTheWindow) {
  pilot.Type("A\r");
  line.Await(10);
  pilot.Press(F1);
  pilot.AwaitScreenEnd(PROMPT);
  EXPECT_EQ(uart.hang_ups, 1);

  // F1 is held now: one frame of the new message goes out before it acts.
  pilot.Press(F1);
  pilot.Type("B\r");
  // The A of the old message is still in the window ahead of the B.
  EXPECT_EQ(line.Await(10), "11 03 00 00 00 00 00 41 42 00");
  Await([this] { return uart.hang_ups == 2; }, [] { return "the second close"; });
  pilot.AwaitScreenEnd(PROMPT);
  pilot.Press(F9);
  pilot.Type("\r");
  pilot.AwaitScreenEnd(ADDRESS_PROMPT);

  pilot.Type("5\r3\ré\r");
  // The window moves by bytes, so the first step brings in just C3, the first half of the é,
  // behind what the visit to unit 3 left.
  EXPECT_EQ(line.Await(10), "11 05 00 00 00 00 41 42 C3 00");
}

using PipedScrollMode = Visit;

TEST_F(PipedScrollMode, GoesOnAfterTheInputHasEnded) {
  UseRealClock();
  // The input ends after the two choices, so the message is empty and only its gap scrolls.
  const Program pilot = Start("pilot <<< $'3\\n3\\n'");
  EXPECT_EQ(line.Await(20), "11 03 00 00 00 00 00 00 2E 00 11 03 00 00 00 00 00 2E 2E 00");
}

}  // namespace
}  // namespace vezra::rig
