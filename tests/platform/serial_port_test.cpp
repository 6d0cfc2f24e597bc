/*
 * Tests the serial port as the programs use it: how it is opened and held, how bytes wait for CTS
 * and DSR, and how a close deals with bytes that have not left. Many tests plug in the Uart, lower
 * its lines from the start or after a chosen number of bytes, and run a program. They then compare
 * what reached the line, what the program reported and what the Uart counted.
 */
#include <csignal>
#include <tuple>
#include <utility>

#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

constexpr int CTS_AND_DSR = TIOCM_CTS | TIOCM_DSR;
constexpr const char* TIME_FRAME = "00 00 11 00 04 31 34 30 35 30 39 00 0D";

/// The report of a program that could not use COM1.
std::string Report(const std::string& message, const std::string& name, const std::string& cause) {
  return message + " in module " + name + " at address com1: " + cause + " (COM1:2400,N,8,1)\n";
}

class SerialPort : public Visit {
 protected:
  /// Runs a command that must fail, and gives its output.
  std::string FailureOf(const std::string& command) {
    EXPECT_EQ(Start(command + " > output").AwaitExit(), 255);
    return ReadFile("output");
  }
};

TEST_F(SerialPort, IsRaw2400AndEchoesNoNoise) {
  const Uart& uart = PlugInUart();
  Program demo = Start("hourglass1");
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  const termios mode = line.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B2400);
  // Of the masked bits only these may be set: eight data bits, no parity, one stop bit, and
  // carrier detect ignored.
  EXPECT_EQ(mode.c_cflag & (CSIZE | PARENB | CSTOPB | CLOCAL), CS8 | CLOCAL);
  EXPECT_EQ(uart.outputs, TIOCM_DTR | TIOCM_RTS);

  // Echoed noise would come back ahead of the frame, and with software flow control on, the \x13
  // would stop the output.
  line.Send("noise\r\x03\x13");
  demo.Type("1\r");
  EXPECT_EQ(line.Await(5), "11 00 05 31 00");
}

TEST_F(SerialPort, ThatIsMissingOrNoSerialDeviceIsUnavailable) {
  std::filesystem::remove(folder / "com1");
  EXPECT_EQ(FailureOf("gnomon1"),
            Report("Device unavailable", "gnomon1", "No such file or directory"));
  // An ordinary file must be refused without being truncated or written to.
  WriteFile("com1", "precious");
  EXPECT_EQ(FailureOf("gnomon1"), Report("Device unavailable", "gnomon1", "not a serial device"));
  EXPECT_EQ(ReadFile("com1"), "precious");
}

TEST_F(SerialPort, ThatIsHeldIsUnavailableAndItsHolderGoesOn) {
  const Uart& uart = PlugInUart();
  Program holder = Start("hourglass1");
  holder.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  EXPECT_EQ(FailureOf("gnomon1"),
            Report("Device unavailable", "gnomon1", "in use by another program"));
  // The failed opening must not lower the lines under the program that holds the port.
  EXPECT_EQ(uart.hang_ups, 0);
  holder.Type("1\r");
  EXPECT_EQ(line.Await(5), "11 00 05 31 00");
}

TEST_F(SerialPort, IsFreeWhileAKeyIsAwaitedAtTheEnd) {
  const Program demo = Start("hourglass1");
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  demo.Type("\003");
  demo.AwaitScreenEnd("Hit any key to return to system");
  // gnomon1 can open com1 only if the first program let go of it before waiting for its key.
  EXPECT_EQ(Start("gnomon1 > output").AwaitExit(), 0) << ReadFile("output");
}

TEST_F(SerialPort, ThatIsUnpluggedIsUnavailable) {
  Program demo = Start("hourglass1", "1\r");
  line.Await(5);
  line.Close();
  demo.Press(F1);
  EXPECT_EQ(demo.HitAnyKey(), 255);
  EXPECT_THAT(demo.ScreenText(), HasSubstr("\nDevice unavailable in module hourglass1"));
  EXPECT_TRUE(demo.TerminalIsAsFound());
}

TEST_F(SerialPort, NeverGetsTheTextOfAClosedConsole) {
  // With descriptor 1 closed, the next file opened could receive that number, and printed text
  // would then go out on the port.
  EXPECT_EQ(Start("sundial1 >&-").AwaitExit(), 0);
  EXPECT_EQ(line.Rest(), "00 00 11 00 03 20 32 30 35 30 39 00 0D");
}

TEST_F(SerialPort, OpenWaitsForDsrAndTheClockIsReadAfterIt) {
  Uart& uart = PlugInUart();
  const std::pair<const char*, const char*> cases[] = {
      {"gnomon1", TIME_FRAME},
      {"sundial1", "00 00 11 00 03 20 32 30 35 30 39 00 0D"},
      {"pilot <<< $'0\\n9'", TIME_FRAME}};
  for (const auto& [command, frame] : cases) {
    uart.inputs = TIOCM_CTS;
    SetClock(1h);
    Program sender = Start(command);
    // A refusal shows that the program has met the lowered DSR. The clock is set before DSR rises,
    // or the frame could still carry one o'clock.
    AwaitRefusal();
    SetClock(14h + 5min + 9s);
    uart.inputs = CTS_AND_DSR;
    EXPECT_EQ(sender.AwaitExit(), 0);
    EXPECT_EQ(line.Rest(), frame) << command;
  }
}

TEST_F(SerialPort, OpenGivesUpOnDsrAfterTenSecondsAndAWriteOnCtsAfterOne) {
  Uart& uart = PlugInUart();
  const std::tuple<int, std::chrono::seconds, const char*> cases[] = {
      {TIOCM_CTS, 10s, "DSR is down"}, {TIOCM_DSR, 1s, "CTS is down"}};
  for (const auto& [lines_up, wait, cause] : cases) {
    // The opening needs DSR, so with CTS alone it waits ten seconds. With DSR alone it succeeds,
    // and the first write then waits one second for CTS.
    uart.inputs = lines_up;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FailureOf("gnomon1"), Report("Device timeout", "gnomon1", cause));
    EXPECT_GE(std::chrono::steady_clock::now() - start, wait);
    EXPECT_EQ(line.Rest(), "");
    EXPECT_EQ(uart.outputs, 0);
  }
}

TEST_F(SerialPort, HoldsBytesBackForEitherLineAndSendsThemInOrder) {
  Uart& uart = PlugInUart();
  for (const int dropped : {TIOCM_CTS, TIOCM_DSR}) {
    // Each frame is eleven bytes, so the line drops after two of the four.
    uart.bytes_until_drop = 22;
    uart.lines_to_drop = dropped;
    Program compass = Start("compass", "0\r1\r2\r3\r");
    line.Await(22);
    AwaitRefusal();
    // A second refusal shows that the program came back and was held again, so the empty line
    // below is not just a look taken too soon.
    AwaitRefusal();
    EXPECT_EQ(line.Rest(), "");
    uart.inputs = CTS_AND_DSR;
    EXPECT_EQ(compass.AwaitExit(), 0);
    EXPECT_EQ(line.Rest(), "11 03 04 01 06 00 05 00 09 00 0D 11 04 04 01 07 00 05 00 09 00 0D");
  }
  EXPECT_LE(uart.most_bytes_in_flight, 16);
  EXPECT_EQ(uart.hang_ups, 2);
  EXPECT_EQ(uart.early_hang_ups, 0);
  // A flush would throw away bytes that were only waiting.
  EXPECT_EQ(uart.flushes, 0);
}

TEST_F(SerialPort, CountsItsSecondFromTheLastByteThatLeft) {
  // With the 0.7 s that the frames take, the drop makes the close last longer than a second.
  Uart& uart = PlugInUart();
  // Fifteen frames of eleven bytes are 165 bytes, which at ten bits each take 0.69 s at 2400 baud.
  // With the half second of the drop that makes about 1.2 s, over the limit for CTS if it ran from
  // the start of the close.
  uart.bytes_until_drop = 22;
  uart.lines_to_drop = TIOCM_CTS;
  uart.drop_lasts = std::chrono::nanoseconds(500ms).count();
  EXPECT_EQ(Start("meridian > output", Repeated("0\r", 15)).AwaitExit(), 0);
  EXPECT_THAT(line.Await(165), EndsWith("11 0F 04 01 04 00 05 00 09 00 0D"));
  // Makes sure that the drop really held something back.
  EXPECT_GT(uart.refusals, 0);
}

TEST_F(SerialPort, SendsItsQueueWhileAPromptWaits) {
  PlugInUart();
  Program demo = Start("hourglass1", "123456\r");
  line.Await(10);
  demo.Press(F5);
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  demo.Press({F1, F2, F3, F4, F5});
  demo.Type("7\r");
  // Forty bytes from the function keys come before the five of the new count. F1's frame, ending
  // in 36 04, is the last of the forty.
  EXPECT_THAT(line.Await(45), EndsWith("36 04 11 00 05 37 00"));
}

TEST_F(SerialPort, LineThatStaysDownIsATimeoutEvenAfterTheLastWrite) {
  Uart& uart = PlugInUart();
  // Three frames leave and the fourth is held. The output still ends with the last text, so the
  // timeout is found after the final write and must be reported all the same.
  uart.bytes_until_drop = 33;
  uart.lines_to_drop = TIOCM_DSR;
  EXPECT_THAT(FailureOf("compass <<< $'0\\n0\\n0\\n0'"),
              EndsWith(" 9 \n" + Report("Device timeout", "compass", "DSR is down")));
  line.Await(33);
  EXPECT_EQ(line.Rest(), "");
  EXPECT_EQ(uart.outputs, 0);
}

TEST_F(SerialPort, FifoThatReadsBusyForGoodLengthensTheCloseButDoesNotFailIt) {
  Uart& uart = PlugInUart();
  uart.fifo_reads_busy = true;
  EXPECT_EQ(Start("gnomon1").AwaitExit(), 0);
  const auto end = std::chrono::steady_clock::now().time_since_epoch();
  // At ten bits a character, 2400 baud takes about 66 ms for sixteen characters. The close waits
  // at least that long after the line falls idle, then stops believing the FIFO and succeeds.
  EXPECT_GE(end - std::chrono::nanoseconds(uart.line_free_at), 66ms);
  EXPECT_EQ(line.Rest(), TIME_FRAME);
}

TEST_F(SerialPort, CloseFlushesAndFailsWhenTheDriversQueueIsStuck) {
  Uart& uart = PlugInUart();
  uart.is_stuck = true;
  EXPECT_EQ(FailureOf("gnomon1"),
            Report("Device timeout", "gnomon1", "the port has stopped sending"));
  // Closing a terminal device can wait for output that never drains, so the stuck bytes have to be
  // discarded.
  EXPECT_EQ(uart.flushes, 1);
  EXPECT_EQ(uart.closes_cut_short, 1);
  EXPECT_EQ(uart.outputs, 0);
}

TEST_F(SerialPort, ThatIsStuckDoesNotHoldUpTheEndByASignal) {
  Uart& uart = PlugInUart();
  uart.is_stuck = true;
  for (const int signal_number : {SIGTERM, SIGALRM}) {
    Program demo = Start("hourglass1", "1\r");
    line.Await(5);
    demo.Signal(signal_number);
    EXPECT_EQ(demo.AwaitExit(), -signal_number);
  }
  // One for each signal: both rounds met the stuck port and still died of their own signal.
  EXPECT_EQ(uart.closes_cut_short, 2);
}

TEST_F(SerialPort, CloseAfterABreakReportsNothingFurther) {
  PlugInUart().is_stuck = true;
  Program demo = Start("hourglass1", "1\r");
  line.Await(5);
  // F5 brings the prompt back, and the break is typed there. The stuck port would otherwise be a
  // timeout, but the break's exit code and text must stand alone.
  demo.Press(F5);
  demo.Type("\003");
  EXPECT_EQ(demo.HitAnyKey(), 0);
  EXPECT_THAT(demo.ScreenText(), EndsWith("*Break*\nHit any key to return to system\n"));
}

}  // namespace
}  // namespace vezra::rig
