// The zone clock setter: one unit for each time zone, set to the computer's time plus an offset.
#pragma once

#include "clock_setters/zone_clock_config.h"

namespace vezra {

void SetZoneClocks(const ZoneClockConfig& config);

}  // namespace vezra
