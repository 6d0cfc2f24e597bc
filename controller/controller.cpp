/*
 * Runs the controller as a state machine in which each state returns the one that follows. The
 * address prompt leads to the menu, and the number typed there selects the next state. Sending the
 * time returns to the menu, whereas the three key-driven modes end by an exception and lead back
 * to the address prompt. The chosen address and the scroll window are held outside the states and
 * handed to them by reference.
 */
#include "controller/controller.h"

#include <string_view>

#include "controller/count_down_mode.h"
#include "controller/mode_keys.h"
#include "controller/scroll_mode.h"
#include "controller/selected_address.h"
#include "controller/send_time.h"
#include "controller/six_character_mode.h"
#include "platform/console.h"
#include "platform/line_input.h"
#include "platform/unwinding.h"

namespace vezra {
namespace {

enum ControllerState {
  STATE_ADDRESS_PROMPT,
  STATE_FUNCTION_MENU,
  STATE_SEND_TIME,
  STATE_COUNT_DOWN_MODE,
  STATE_SCROLLING_MESSAGE_MODE,
  STATE_SIX_CHARACTER_MODE,
  STATE_QUIT,
};

using MenuChoice = float;

constexpr std::string_view FUNCTION_LIST[] = {
    "", "FUNCTIONS AVAILABLE ARE:",
    "", "(1) SEND COMPUTER'S TIME TO THE SELECTED ADDRESS",
    "", "(2) RUN A COUNT DOWN TIMER ON THE SELECTED ADDRESS",
    "", "(3) SEND A SCROLLING MESSAGE TO THE SELECTED ADDRESS",
    "", "(4) SELECT A NEW ADDRESS",
    "", "(5) SEND SIX CHARACTERS TO THE SELECTED ADDRESS",
    "", "(9) QUIT - SENDS COMPUTER'S TIME TO THE SELECTED ADDRESS AND RETURNS TO SYSTEM",
    "",
};

struct MenuEntry {
  MenuChoice choice;
  ControllerState state;
};

// Choice 4 needs no state of its own, because selecting a new address is simply a return to the
// prompt.
constexpr MenuEntry MENU_ENTRIES[] = {
    {1, STATE_SEND_TIME},      {2, STATE_COUNT_DOWN_MODE},    {3, STATE_SCROLLING_MESSAGE_MODE},
    {4, STATE_ADDRESS_PROMPT}, {5, STATE_SIX_CHARACTER_MODE}, {9, STATE_QUIT},
};

// Repeats the prompt, on a cleared screen, while the number lies outside 0 to 15. A fraction in
// range passes: 2.5 is kept here and becomes address 2 when the frame is encoded.
SelectedAddress AskDisplayAddress() {
  SelectedAddress address = 0;
  do {
    ClearScreen();
    SoundBell();
    PrintLine("ENTER ADDRESS (ZONE) TO COMMUNICATE WITH:");
    PrintLine();
    address = InputNumber("VALID ADDRESSES ARE 1-15, OR 0 FOR ALL ZONES.      ");
  } while (address > MAX_DISPLAY_ADDRESS || address < ALL_DISPLAYS);
  return address;
}

ControllerState ShowFunctionMenu(SelectedAddress address) {
  ClearScreen();
  SoundBell();
  Print("ADDRESS SELECTED IS ---->  ");
  AdvanceZone();
  PrintNumber(address);
  PrintLine();
  PrintLines(FUNCTION_LIST);
  const MenuChoice choice = InputNumber("SELECT ONE OF THE ABOVE, THEN HIT RETURN.  ");
  for (const MenuEntry& entry : MENU_ENTRIES) {
    // The comparison is exact, so 7 or 1.5 matches no entry and the menu is shown again.
    if (entry.choice == choice) {
      return entry.state;
    }
  }
  return STATE_FUNCTION_MENU;
}

/// All that lasts from one state to the next.
struct Memory {
  SelectedAddress address = ALL_DISPLAYS;
  // It starts as six zero codes, and it is kept here because the scroll mode must find it again on
  // its next visit.
  ScrollWindow scroll_window{};
};

/// Gives the state that follows.
ControllerState RunState(ControllerState state, Memory& memory) {
  switch (state) {
    case STATE_ADDRESS_PROMPT:
      memory.address = AskDisplayAddress();
      return STATE_FUNCTION_MENU;
    case STATE_FUNCTION_MENU:
      return ShowFunctionMenu(memory.address);
    case STATE_SEND_TIME:
      SendTimeToSelected(memory.address);
      return STATE_FUNCTION_MENU;
    case STATE_COUNT_DOWN_MODE:
      // The mode does not return by itself. `LeaveMode` ends it, and the break then leads to the
      // address prompt below.
      RunUntil<LeaveMode>([&] { RunCountDownMode(memory.address); });
      break;
    case STATE_SCROLLING_MESSAGE_MODE:
      RunUntil<LeaveMode>([&] { RunScrollMode(memory.address, memory.scroll_window); });
      break;
    case STATE_SIX_CHARACTER_MODE:
      RunUntil<LeaveMode>([&] { RunSixCharacterMode(memory.address); });
      break;
    case STATE_QUIT:
      // This call does not return, so the prompt below is not reached from here.
      QuitWithTime(memory.address);
  }
  return STATE_ADDRESS_PROMPT;
}

}  // namespace

// One `Memory` serves the whole run, so the last address stays selected until the prompt replaces
// it.
void RunController() {
  Memory memory;
  ControllerState state = STATE_ADDRESS_PROMPT;
  for (;;) {
    state = RunState(state, memory);
  }
}

}  // namespace vezra
