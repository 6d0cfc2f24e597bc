// The day-counter set-up: presets a day count in all units, and then sends them the time.
#pragma once

namespace vezra {

void DayCounterSetup();

}  // namespace vezra
