/*
 * Presets the day count in all units from six typed characters and then sends them the computer's
 * time. Each of the two steps opens and closes the link for itself.
 */
#include "counters/day_counter_setup.h"

#include <string>
#include <string_view>

#include "display_link/display_link.h"
#include "display_link/time_frame.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/line_input.h"

namespace vezra {
namespace {

constexpr std::string_view INTRODUCTION[] = {
    "THIS PROGRAM SENDS THE <DAY COUNT> AND <TIME> TO VEZRA SERIES DIGITAL DISPLAYS",
    "THAT ARE SET UP FOR DAY COUNTER APPLICATIONS.",
    "",
    "",
};

constexpr std::string_view INSTRUCTIONS[] = {
    "ENTER SIX DIGITS TO PRESET THE DAY COUNTER",
    "",
    "USE X's FOR BLANKS (BLANK LEADING 0's)",
};

void PresetDayCount() {
  OpenDisplayLink();
  std::string entry;
  // Only the length is checked, so digits, X's and other characters go out just as typed once
  // there are six.
  do {
    PrintLine();
    PrintLine();
    entry = InputText("TYPE YOUR SIX CHARACTERS HERE.--->");
  } while (entry.size() != DISPLAY_WIDTH);
  WriteDisplayFrame(Preamble::No, ALL_DISPLAYS, CMD_DAY_COUNT_PRESET, {entry}, PLAIN_CONTROL,
                    LineEnd::No);
  CloseDisplayLink();
}

void ShowPresetInstructions() {
  PrintLines(INSTRUCTIONS);
  PresetDayCount();
}

void SendTimeOfDay() {
  OpenDisplayLink();
  // The clock is read after the link has opened, so a slow opening does not make the time late.
  WriteTimeFrame24H(ALL_DISPLAYS, ReadTimeOfDay());
  CloseDisplayLink();
}

}  // namespace

void DayCounterSetup() {
  ClearScreen();
  PrintLines(INTRODUCTION);
  ShowPresetInstructions();
  SendTimeOfDay();
  ClearScreen();
}

}  // namespace vezra
