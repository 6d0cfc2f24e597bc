/*
 * Drives `pilot` through its address prompt and menu as a user would, and watches the screen, the
 * bells, the line and the closing of the port. The first tests cover single answers and the time
 * frame; the later ones go through the count-down, scroll and six-character modes to check dead
 * keys, failing closes and growth. Typed answers may be queued ahead, so a test waits for a prompt
 * or a frame where the order of keys matters.
 */
#include <tuple>

#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

constexpr std::string_view ADDRESS_SCREEN =
    "ENTER ADDRESS (ZONE) TO COMMUNICATE WITH:\n"
    "\n"
    "VALID ADDRESSES ARE 1-15, OR 0 FOR ALL ZONES.      ";

constexpr std::string_view MENU_SCREEN =
    "ADDRESS SELECTED IS ---->    3 \n\n"
    "FUNCTIONS AVAILABLE ARE:\n\n"
    "(1) SEND COMPUTER'S TIME TO THE SELECTED ADDRESS\n\n"
    "(2) RUN A COUNT DOWN TIMER ON THE SELECTED ADDRESS\n\n"
    "(3) SEND A SCROLLING MESSAGE TO THE SELECTED ADDRESS\n\n"
    "(4) SELECT A NEW ADDRESS\n\n"
    "(5) SEND SIX CHARACTERS TO THE SELECTED ADDRESS\n\n"
    "(9) QUIT - SENDS COMPUTER'S TIME TO THE SELECTED ADDRESS AND RETURNS TO SYSTEM\n\n"
    "SELECT ONE OF THE ABOVE, THEN HIT RETURN.  ";

using Controller = Visit;

TEST_F(Controller, SendsTheTimeAndQuitsWithIt) {
  const Uart& uart = PlugInUart();
  Program pilot = Start("pilot --arguments are ignored");
  EXPECT_EQ(pilot.AwaitScreenEnd(ADDRESS_PROMPT), ADDRESS_SCREEN);
  pilot.Type("3\r");
  EXPECT_EQ(pilot.AwaitScreenEnd(MENU_PROMPT), MENU_SCREEN);

  pilot.Type("1\r");
  EXPECT_EQ(line.Await(13), "00 00 11 03 04 31 34 30 35 30 39 00 0D");
  pilot.AwaitBells(3);
  EXPECT_EQ(pilot.AwaitScreenEnd(MENU_PROMPT), MENU_SCREEN);
  // The port has been closed once, after the time was sent, and is opened again for the next
  // choice.
  EXPECT_EQ(uart.hang_ups, 1);

  // A second reading would be of the next day.
  SetClock(23h + 59min + 59500ms, 1s);
  pilot.Type("9\r");
  EXPECT_EQ(pilot.AwaitExit(), 0);
  // The half second rounds up, so the frame and the screen both have 24:00:00 rather than
  // 00:00:00.
  EXPECT_EQ(line.Rest(), "00 00 11 03 04 32 34 30 30 30 30 00 0D");
  EXPECT_EQ(pilot.ScreenText(), std::string(MENU_SCREEN) + "9\n24:00:00\n");
  EXPECT_TRUE(pilot.TerminalIsAsFound());
}

TEST_F(Controller, ShowsTheAddressAsTypedAndSendsItRounded) {
  // Halves round to the even neighbor: 0.5 is sent as 0 and 2.5 as 2, while 14.6 becomes 15, or
  // 0F. The screen keeps the fraction but drops the zero before the point.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"", " 0 ", "00"},      {"-0", " 0 ", "00"},      {"0.5", " .5 ", "00"},
      {"2.5", " 2.5 ", "02"}, {"14.6", " 14.6 ", "0F"}, {"15", " 15 ", "0F"}};
  for (const auto& [typed, shown, sent] : cases) {
    // Address 7 only opens the menu; choice 4 then asks for the address under test, and 9 sends to
    // it.
    Program pilot = Start("pilot", "7\r4\r" + typed + "\r9\r");
    EXPECT_EQ(pilot.AwaitExit(), 0);
    EXPECT_THAT(pilot.ScreenText(), StartsWith("ADDRESS SELECTED IS ---->   " + shown + "\n"));
    EXPECT_THAT(line.Rest(), StartsWith("00 00 11 " + sent + " 04"));
  }
}

TEST_F(Controller, RefusesOtherAnswersWithAFreshScreenAndWithoutThePort) {
  // With no device to open, the refused answers must get by without the port, and just the final 9
  // fails.
  std::filesystem::remove(folder / "com1");
  Program pilot = Start("pilot", "16\r15.2\r-0.2\rx\r");
  EXPECT_EQ(pilot.AwaitScreenEnd("start\nVALID ADDRESSES ARE 1-15, OR 0 FOR ALL ZONES.      "),
            std::string(ADDRESS_SCREEN) +
                "x\n\nRedo from start\nVALID ADDRESSES ARE 1-15, OR 0 FOR ALL ZONES.      ");
  EXPECT_EQ(pilot.Bells(), 4);

  pilot.Type("3\r0\r\r6\r7\r8\r10\r1.5\r-3\r9\r");
  EXPECT_EQ(pilot.HitAnyKey(), 255);
  // Four bells came from the addresses. Of the nine since, eight match the refused choices 0,
  // empty, 6, 7, 8, 10, 1.5 and -3, and one more has rung by the time that 9 has failed.
  EXPECT_EQ(pilot.Bells(), 13);
  EXPECT_THAT(pilot.ScreenText(),
              StartsWith(std::string(MENU_SCREEN) + "9\nDevice unavailable in module pilot at "));
}

TEST_F(Controller, KeysOfAModeAreDeadOutsideIt) {
  Program pilot = Start("pilot", "3\r2\r1\r");
  line.Await(5);
  pilot.Press(F9);
  pilot.AwaitScreenEnd(ADDRESS_PROMPT);
  // Pressed at the address prompt, these must leave nothing behind that acts in the six-character
  // mode entered next.
  pilot.Press({F1, F2, F3, F4, F9, F10});
  pilot.Type("4\r5\rABCDEF\r");
  EXPECT_EQ(line.Await(10), "11 04 00 41 42 43 44 45 46 00");

  // F1 comes last because its prompt proves that the keys before it have been read; the empty line
  // then shows that they sent nothing.
  pilot.Press({F2, F3, F4, F10, F1});
  pilot.AwaitScreenEnd(SIX_CHARACTER_PROMPT);
  EXPECT_EQ(line.Rest(), "");
}

TEST_F(Controller, CloseThatDropsBytesIsAFailureOnF9AndF1) {
  Uart& uart = PlugInUart();
  // The bytes never leave the UART, so the key's closing of the port has to give up on them.
  uart.is_stuck = true;
  const std::pair<const char*, FunctionKey> cases[] = {
      {"3\r2\r123456\r", F9}, {"3\r3\rHI\r", F1}, {"3\r5\r123456\r", F1}};
  for (const auto& [answers, key] : cases) {
    Program pilot = Start("pilot", answers);
    line.Await(10);
    pilot.Press(key);
    EXPECT_EQ(pilot.HitAnyKey(), 255);
    EXPECT_THAT(pilot.ScreenText(), HasSubstr("\nDevice timeout in module pilot"));
  }
}

TEST_F(Controller, NothingGrowsOverManyEntriesAndVisits) {
  // So few descriptors that a port which is not given back shows at once.
  Program pilot = Start("prlimit --nofile=16 pilot");
  const auto visit = [&](std::string_view choice, FunctionKey again, std::string_view prompt,
                         int entries) {
    pilot.AwaitScreenEnd(ADDRESS_PROMPT);
    pilot.Type(choice);
    for (int entry = 0; entry < entries; ++entry) {
      pilot.Type("123456\r");
      line.Await(10);
      pilot.Press(again);
      pilot.AwaitScreenEnd(prompt);
    }
    // Read while the mode is still running, before F9 leaves it.
    const long kilobytes = pilot.Kilobytes("RssAnon");
    pilot.Press(F9);
    // F9 is held during an entry, so Return must end the entry before the mode is left.
    pilot.Type("\r");
    return kilobytes;
  };
  const auto visit_each_mode = [&](int entries) {
    // A braced list is evaluated from left to right, which keeps the three visits to the one
    // `pilot` in order.
    return std::max({visit("3\r2\r", F10, COUNT_DOWN_PROMPT, entries),
                     visit("3\r3\r", F1, "MESSAGE HERE.--->", entries),
                     visit("3\r5\r", F1, SIX_CHARACTER_PROMPT, entries)});
  };

  // The first round lets the buffers reach their usual size. After it, 3000 entries may add less
  // than 32 kB, so even 16 bytes lost per entry, about 47 kB, would show.
  const long before = visit_each_mode(20);
  for (int visits = 0; visits < 50; ++visits) {
    visit_each_mode(1);
  }
  const long after = visit_each_mode(1000);
  if (MEMORY_CAN_BE_MEASURED) {
    EXPECT_LT(after - before, 32);
  }
}

}  // namespace
}  // namespace vezra::rig
