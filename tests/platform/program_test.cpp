// Every way out of a program.
#include <csignal>

#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

using ProgramEnd = Visit;

TEST_F(ProgramEnd, BreakKeysEndALineInputWithExitCodeZero) {
  // Either key ends the program at its prompt, and the 12 already typed must not be sent.
  for (const char* keys : {"12\003", "12\034"}) {
    Program demo = Start("hourglass1");
    demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
    demo.Type(keys);
    EXPECT_EQ(demo.HitAnyKey(), 0);
    EXPECT_EQ(demo.ScreenText(),
              "ENTER COUNT DOWN TIME HHMMSS    12*Break*\nHit any key to return to system\n");
    EXPECT_TRUE(demo.TerminalIsAsFound());
    EXPECT_EQ(line.Rest(), "");
  }
}

TEST_F(ProgramEnd, InputThatHasEndedIsAFailureWithNoWaitForAKey) {
  Program without_answer = Start("hourglass1 < /dev/null > output");
  EXPECT_EQ(without_answer.AwaitExit(), 255);
  EXPECT_EQ(ReadFile("output"),
            "ENTER COUNT DOWN TIME HHMMSS    \n"
            "End of input in module hourglass1 at address standard input: waiting for an answer\n");

  // Here the answer is read and sent, and the input ends only when the program looks for a
  // function key.
  Program without_key = Start("hourglass1 <<< 1");
  EXPECT_EQ(without_key.AwaitExit(), 255);
  EXPECT_THAT(without_key.ScreenText(), HasSubstr("PROGRAM \nEnd of input in module hourglass1"));
  EXPECT_EQ(line.Rest(), "11 00 05 31 00");
}

TEST_F(ProgramEnd, SignalRestoresTheTerminalAndReleasesThePort) {
  const Uart& uart = PlugInUart();
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
    Program beacon = Start("beacon1");
    // Twelve bytes show that the program is running with the port and the terminal in use, so the
    // signal has something to undo.
    line.Await(12);
    EXPECT_FALSE(beacon.TerminalIsAsFound());
    beacon.Signal(signal_number);
    // A negative result means that the process died of the signal itself and did not turn it into
    // an exit code.
    EXPECT_EQ(beacon.AwaitExit(), -signal_number);
    EXPECT_TRUE(beacon.TerminalIsAsFound());
    EXPECT_EQ(uart.outputs, 0);
    // Empties the line, so that the next round's twelve bytes are its own.
    line.Rest();
  }
  EXPECT_EQ(uart.early_hang_ups, 0);
}

TEST_F(ProgramEnd, SuspendedProgramGivesTheTerminalBackUntilItGoesOn) {
  Program demo = Start("hourglass1");
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  demo.AwaitState("sleeping");
  demo.Signal(SIGTSTP);
  demo.AwaitState("stopped");
  EXPECT_TRUE(demo.TerminalIsAsFound());
  demo.Signal(SIGCONT);
  // The program takes the terminal back some time after SIGCONT is sent, so this has to be polled.
  Await([&] { return !demo.TerminalIsAsFound(); }, [] { return "the terminal to be taken"; });
}

TEST_F(ProgramEnd, HalfTypedAnswerIsNotSentWhenTheTerminalCloses) {
  // Closing a terminal sends SIGHUP, which would end the program before it noticed anything else.
  // Ignoring it makes the program meet the end of its input, with 12 typed but no return.
  Program demo = Start("env --ignore-signal=HUP hourglass1", "12");
  demo.AwaitScreenEnd("HHMMSS    12");
  demo.CloseTerminal();
  EXPECT_EQ(demo.AwaitExit(), 255);
  EXPECT_EQ(line.Rest(), "");
}

TEST_F(ProgramEnd, BackgroundJobRunsOnAndTakesTheTerminalInTheForeground) {
  // The -m turns job control on, so each & starts a background job. The shell's read keeps the
  // terminal until a line arrives, and fg then hands it to hourglass1.
  Program shell = Start("bash -mc 'gnomon1 & wait $! && { hourglass1 & read; fg; }'");
  EXPECT_EQ(line.Await(13), "00 00 11 00 04 31 34 30 35 30 39 00 0D");
  shell.AwaitScreen(COUNT_DOWN_PROMPT);
  // The prompt may appear from the background, but the terminal's mode must stay as the shell left
  // it.
  EXPECT_TRUE(shell.TerminalIsAsFound());

  // The first line goes to the shell's read, and the 1 is hourglass1's answer after fg.
  shell.Type("for the shell\r1\r");
  EXPECT_EQ(line.Await(5), "11 00 05 31 00");
  shell.Press(F10);
  EXPECT_EQ(shell.AwaitExit(), 0);
  EXPECT_TRUE(shell.TerminalIsAsFound());
}

}  // namespace
}  // namespace vezra::rig
