/*
 * Starts one count-down on all units and steers it by sending the typed text again with a control
 * that depends on the key. F5 unwinds to the prompt with the link still open, while F10 closes the
 * link and ends the program. The text is held outside the part that restarts, so the key handlers'
 * references stay valid from one entry to the next.
 */
#include "counters/count_down_demo.h"

#include <string>
#include <string_view>

#include "display_link/count_down_frames.h"
#include "display_link/display_link.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/program.h"
#include "platform/unwinding.h"

namespace vezra {
namespace {

constexpr std::string_view KEY_MENU[] = {
    // clang-format off
    " PRESS F1 TO RESET ",
    " ",
    " PRESS F2 TO RESUME ",
    " ",
    " PRESS F3 TO STOP ",
    " ",
    " PRESS F4 TO 00:00:00 AND FLASH ",
    " ",
    " PRESS F5 TO ENTER A NEW COUNTDOWN TIME",
    " ",
    " PRESS F10 TO EXIT PROGRAM ",
    // clang-format on
};

/// Unwinds to the prompt.
struct NewTime {};

void SendCountDownControl(const CountDownText& text, CountDownControl control) {
  WriteCountDownFrame(ALL_DISPLAYS, text, control);
}

// Does not touch the typed text, so F1 can still send it with the reset control afterwards.
void SendZeroFlash() { WriteZeroFlashFrame(ALL_DISPLAYS); }

// Unwinds to `CountDownDemo`, which prompts again and does not reopen the link.
[[noreturn]] void RestartCountDown() {
  ClearScreen();
  throw NewTime{};
}

// The link must be closed first, because `EndProgram` does not return.
[[noreturn]] void ExitCountDownDemo() {
  CloseDisplayLink();
  EndProgram();
}

[[noreturn]] void KeyLoop(const CountDownText& text) {
  for (;;) {
    TrapKey(F1, [&text] { SendCountDownControl(text, CD_RESET); });
    TrapKey(F2, [&text] { SendCountDownControl(text, CD_RESUME); });
    TrapKey(F3, [&text] { SendCountDownControl(text, CD_STOP); });
    TrapKey(F4, SendZeroFlash);
    TrapKey(F5, RestartCountDown);
    TrapKey(F10, ExitCountDownDemo);
    IdleUntilPress();
  }
}

[[noreturn]] void PromptCountDownTime(CountDownText& text) {
  EventPollPoint();
  const std::string answer = InputText("ENTER COUNT DOWN TIME HHMMSS    ");
  EventPollPoint();  // Keys pressed during the entry still act on the previous time.
  // Only the first six characters are kept: 0130000 becomes 013000, while 01300 stays at five.
  text = CountDownText(answer);
  EventPollPoint();
  SendCountDownControl(text, CD_START);
  EventPollPoint();
  PrintLines(KEY_MENU);
  KeyLoop(text);
}

}  // namespace

void CountDownDemo() {
  OpenDisplayLink();
  CountDownText text;
  RestartOn<NewTime>([&text] { PromptCountDownTime(text); });
}

}  // namespace vezra
