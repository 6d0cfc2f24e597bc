/*
 * Takes a count-down time, sends it with the start control, and then lets function keys steer the
 * count by sending the same text with another control. The link is opened once and stays open when
 * F10 asks for a new time; F9 closes it. The count is held outside the part that restarts, so
 * handlers from an earlier round still refer to a living object.
 */
#include "controller/count_down_mode.h"

#include <string>
#include <string_view>

#include "controller/mode_keys.h"
#include "display_link/count_down_frames.h"
#include "display_link/display_link.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/unwinding.h"

namespace vezra {
namespace {

constexpr std::string_view KEY_HELP[] = {
    // clang-format off
    "",
    "PRESS F1 TO RESET COUNT",
    "",
    "PRESS F2 TO RESUME COUNT",
    "",
    "PRESS F3 TO STOP AND FLASH THE COUNT",
    "",
    "PRESS F4 TO GO TO 00:00:00 AND FLASH",
    "",
    "PRESS F10 TO ENTER A NEW COUNT DOWN TIME",
    "",
    "PRESS F9 TO QUIT",
    "",
    // clang-format on
};

// The key handlers hold references to this, so it must outlive their traps.
struct CountDown {
  SelectedAddress address;
  CountDownText text;
};

void OnResetKey(const CountDown& count) {
  WriteCountDownFrame(count.address, count.text, CD_RESET);
}

void OnResumeKey(const CountDown& count) {
  WriteCountDownFrame(count.address, count.text, CD_RESUME);
}

void OnStopFlashKey(const CountDown& count) {
  WriteCountDownFrame(count.address, count.text, CD_STOP);
}

// Sends zeros instead of the count's text and leaves that text alone, so F1 can still reset to the
// entered time afterwards.
void OnZeroFlashKey(const CountDown& count) { WriteZeroFlashFrame(count.address); }

// Unwinds to `RunCountDownMode`, which starts the entry again without reopening the link.
[[noreturn]] void OnNewTimeKey() {
  ClearScreen();
  throw NewEntry{};
}

[[noreturn]] void CountDownKeyLoop(const CountDown& count) {
  for (;;) {
    TrapKey(F1, [&count] { OnResetKey(count); });
    TrapKey(F2, [&count] { OnResumeKey(count); });
    TrapKey(F3, [&count] { OnStopFlashKey(count); });
    TrapKey(F4, [&count] { OnZeroFlashKey(count); });
    TrapKey(F10, OnNewTimeKey);
    TrapKey(F9, OnLeaveModeKey);
    IdleUntilPress();
  }
}

[[noreturn]] void EnterCountDownTime(CountDown& count) {
  ClearScreen();
  EventPollPoint();
  const std::string answer = InputText("ENTER COUNT DOWN TIME HHMMSS    ");
  EventPollPoint();  // Keys pressed during the entry still act on the previous time.
  // From here on the trapped handlers see the new text, since they refer to this same object.
  count.text = CountDownText(answer);
  EventPollPoint();
  WriteCountDownFrame(count.address, count.text, CD_START);
  EventPollPoint();
  PrintLines(KEY_HELP);
  CountDownKeyLoop(count);
}

}  // namespace

void RunCountDownMode(SelectedAddress address) {
  OpenDisplayLink();
  CountDown count{address, {}};
  RestartOn<NewEntry>([&count] { EnterCountDownTime(count); });
}

}  // namespace vezra
