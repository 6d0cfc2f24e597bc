/*
 * Sends a clock setting as one frame whose three data items are hour, minute and second digits;
 * both public functions share a helper and differ in command and hour source.
 */
#include "display_link/time_frame.h"

#include "display_link/display_link.h"

namespace vezra {
namespace {

void WriteTimeFrame(DisplayAddress address, FrameCommand command,
                    const std::string& hour_characters, const TimeOfDayText& time) {
  WriteDisplayFrame(Preamble::Yes, address, command,
                    {hour_characters, time.MinuteDigits(), time.SecondDigits()}, PLAIN_CONTROL,
                    LineEnd::Yes);
}

}  // namespace

void WriteTimeFrame24H(DisplayAddress address, const TimeOfDayText& time) {
  WriteTimeFrame(address, CMD_TIME_24H, time.HourDigits(), time);
}

// With 01 and a reading of 13:05:09, the items are 01, 05 and 09.
void WriteTimeFrame12H(DisplayAddress address, const std::string& hour_characters,
                       const TimeOfDayText& time) {
  WriteTimeFrame(address, CMD_TIME_12H, hour_characters, time);
}

}  // namespace vezra
