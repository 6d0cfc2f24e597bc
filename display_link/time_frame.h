// The frame that sets a unit's clock from digit characters.
#pragma once

#include <string>

#include "display_link/display_frame.h"
#include "platform/clock.h"

namespace vezra {

/// Sends the time as it was read, hour 24 included.
void WriteTimeFrame24H(DisplayAddress address, const TimeOfDayText& time);

/// Sends the two `hour_characters` in place of the hour that was read.
void WriteTimeFrame12H(DisplayAddress address, const std::string& hour_characters,
                       const TimeOfDayText& time);

}  // namespace vezra
