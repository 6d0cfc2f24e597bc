/*
 * Asks for exactly six characters, sends them once, and then waits for a function key. F1 closes
 * the link and unwinds, and the restarted body opens it again before asking; F9 leaves the mode.
 */
#include "controller/six_character_mode.h"

#include <string>
#include <string_view>

#include "controller/mode_keys.h"
#include "display_link/display_link.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/unwinding.h"

namespace vezra {
namespace {

constexpr std::string_view KEY_HELP[] = {"PRESS F1 TO ENTER NEW MESSAGE", "", "PRESS F9 TO QUIT",
                                         ""};

[[noreturn]] void OnNewTextKey() {
  CloseDisplayLink();
  throw NewEntry{};
}

// An answer of five or seven characters is asked for again, not padded or cut, so the frame
// carries six data bytes.
std::string AskSixCharacters() {
  std::string entry;
  do {
    EventPollPoint();
    ClearScreen();
    PrintLines(KEY_HELP);
    entry = InputText("TYPE YOUR SIX CHARACTERS HERE.--->");
    EventPollPoint();
  } while (entry.size() != DISPLAY_WIDTH);
  return entry;
}

}  // namespace

void RunSixCharacterMode(SelectedAddress address) {
  RestartOn<NewEntry>([address] {
    EventPollPoint();
    OpenDisplayLink();
    const std::string entry = AskSixCharacters();
    WriteDisplayFrame(Preamble::No, address, CMD_TEXT, {entry}, PLAIN_CONTROL, LineEnd::No);
    EventPollPoint();
    // Nothing is sent again in this loop. The way out is an exception from a key handler.
    for (;;) {
      TrapKey(F1, OnNewTextKey);
      TrapKey(F9, OnLeaveModeKey);
      IdleUntilPress();
    }
  });
}

}  // namespace vezra
