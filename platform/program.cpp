/*
 * Runs the flow and turns the way it ends into an exit code. After a normal end the port is closed
 * inside the try block, so bytes that cannot leave still count as a failure. A break or failure is
 * printed first, and then the port is closed.
 */
#include "platform/program.h"

#include "platform/console.h"
#include "platform/failure.h"
#include "platform/keyboard.h"
#include "platform/serial_port.h"
#include "platform/signals.h"
#include "platform/terminal_mode.h"
#include "platform/unwinding.h"

namespace vezra {
namespace {

constexpr int EXIT_NORMAL = 0;
constexpr int EXIT_FAILED = 255;

struct ProgramEnd {};

void Report(const Failure& failure) {
  StartFreshLine();
  PrintLine(std::string(failure.message) + " in module " + std::string(PROGRAM_NAME) +
            " at address " + failure.place);
}

void EndAfterReport() {
  SwitchKeysOff();
  // The program is ending already, so a close that fails has nothing to add.
  RunUntil<Failure>(CloseSerialPort);
  if (!ConsoleIsRedirected()) {
    Print("Hit any key to return to system");
    AwaitKey();
    PrintLine();
  }
}

}  // namespace

int RunProgram(const std::function<void()>& flow) {
  CatchSignals();
  // Stands outside the try block, so the terminal is not restored until the catch blocks have read
  // their key.
  const TerminalLease terminal;
  try {
    RunUntil<ProgramEnd>(flow);
    CloseSerialPort();
    return EXIT_NORMAL;
  } catch (const Break&) {
    PrintLine("*Break*");
    EndAfterReport();
    return EXIT_NORMAL;
  } catch (const Failure& failure) {
    Report(failure);
    EndAfterReport();
    return EXIT_FAILED;
  }
}

void EndProgram() { throw ProgramEnd{}; }

}  // namespace vezra
