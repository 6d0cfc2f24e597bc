/*
 * Sends one reading of the computer's clock to all units in a single frame, with the link opened
 * before the clock is read. The 12-hour path works out the hour's characters separately and passes
 * the same reading along with them.
 */
#include "clock_setters/time_senders.h"

#include <string>

#include "clock_setters/hour_12h.h"
#include "display_link/display_link.h"
#include "display_link/time_frame.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/number_text.h"

namespace vezra {
namespace {

/// Gives the frame's two hour characters, and shows the conversion line if the hour has one.
std::string ConvertHour12H(const std::string& hour_text) {
  const Hour12H hour = ToHour12H(hour_text);
  // Hours 13 to 21, and 24, carry a converted number: 15 gives 3. Other hours print nothing here.
  if (hour.converted) {
    Print(NumberText(*hour.converted));
    AdvanceZone();
    PrintNumber(*hour.converted);
    PrintLine();
  }
  return hour.characters;
}

}  // namespace

void SendTime24H() {
  OpenDisplayLink();
  WriteTimeFrame24H(ALL_DISPLAYS, ReadTimeOfDay());
  CloseDisplayLink();
}

void SendTime12H() {
  OpenDisplayLink();
  const TimeOfDayText time = ReadTimeOfDay();
  PrintLine(time.HourDigits());
  const std::string hour_characters = ConvertHour12H(time.HourDigits());
  PrintLine(time.Text());
  WriteTimeFrame12H(ALL_DISPLAYS, hour_characters, time);
  CloseDisplayLink();
}

}  // namespace vezra
