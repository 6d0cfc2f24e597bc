/*
 * Scrolls a typed message by sending all six codes of the window at each step, moved left by one
 * with the next character at the right. The text repeats until the keyboard poll ends the loop,
 * and then a message is asked for on the link that is already open. F1 takes another way: it
 * unwinds to the start of the mode, which opens the link again, so its handler must close it
 * first.
 */
#include "controller/scroll_mode.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "controller/mode_keys.h"
#include "display_link/display_link.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/unwinding.h"

namespace vezra {
namespace {

constexpr std::string_view SCROLL_GAP = "...  ";
constexpr Hundredths SCROLL_STEP_DELAY{25};

constexpr std::string_view KEY_HELP[] = {"", "PRESS F1 TO ENTER NEW MESSAGE", "",
                                         "PRESS F9 TO QUIT"};

/// The message and the gap behind it.
using ScrollText = std::string;

[[noreturn]] void OnNewMessageKey() {
  CloseDisplayLink();
  throw NewEntry{};
}

ScrollText AskMessage() {
  EventPollPoint();
  ClearScreen();
  const std::string message = InputText("TYPE YOUR MESSAGE HERE.--->");
  EventPollPoint();
  PrintLines(KEY_HELP);
  // The gap keeps the text from being empty even if the answer is. The first index and the modulo
  // in `ScrollUntilKey` depend on that.
  return message + std::string(SCROLL_GAP);
}

/// Waits until the clock has gone on by more than `SCROLL_STEP_DELAY`. F1 and F9 act meanwhile.
void StepDelay() {
  const Hundredths start = ReadTimeSinceMidnight();
  for (Hundredths passed{0}; passed <= SCROLL_STEP_DELAY;
       passed = TimeBetween(start, ReadTimeSinceMidnight())) {
    // The wait may end early, so the remainder is worked out anew: after 10 hundredths it is at
    // most 16, which reaches 26, the first value past the limit.
    IdleAtMost(SCROLL_STEP_DELAY - passed + Hundredths{1});
  }
}

// A window of ABCDEF becomes BCDEFG when G comes in.
void ScrollIn(char character, SelectedAddress address, ScrollWindow& window) {
  std::shift_left(window.begin(), window.end(), 1);
  // The unsigned byte keeps codes above 127 positive. As negative numbers, `Encode` would refuse
  // them.
  window.back() = static_cast<std::uint8_t>(character);
  const std::vector<float> codes(window.begin(), window.end());
  WriteDisplayFrame(Preamble::No, address, CMD_TEXT, {codes.begin(), codes.end()}, PLAIN_CONTROL,
                    LineEnd::No);
}

void ScrollUntilKey(const ScrollText& text, SelectedAddress address, ScrollWindow& window) {
  std::size_t position = 0;
  do {
    EventPollPoint();
    ScrollIn(text[position], address, window);
    // A two-character message makes a text of seven, so position 6 is followed by 0.
    position = (position + 1) % text.size();
    EventPollPoint();
    TrapKey(F1, OnNewMessageKey);
    TrapKey(F9, OnLeaveModeKey);
    StepDelay();
  } while (!PollKeyboard());
}

}  // namespace

void RunScrollMode(SelectedAddress address, ScrollWindow& window) {
  RestartOn<NewEntry>([&] {
    EventPollPoint();
    OpenDisplayLink();
    for (;;) {
      ScrollUntilKey(AskMessage(), address, window);
    }
  });
}

}  // namespace vezra
