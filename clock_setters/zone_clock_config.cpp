#include "clock_setters/zone_clock_config.h"

#include <cmath>

namespace vezra {

bool IsAcceptedOffset(const ZoneClockConfig& config, ZoneOffset offset) {
  return offset <= config.OFFSET_LIMIT && offset == std::trunc(offset);
}

int WrapZoneHour(const HourMode& mode, int hour_sum) {
  const int remainder = (hour_sum - mode.first_hour) % mode.hours;
  return mode.first_hour + (remainder < 0 ? remainder + mode.hours : remainder);
}

int ZoneHour(const HourMode& mode, int reference_hour, ZoneOffset offset) {
  // Whole turns of the clock come off first: a huge offset would swallow the hour added to it.
  const float within_one_turn = std::fmod(offset, static_cast<float>(mode.hours));
  return WrapZoneHour(mode, reference_hour + static_cast<int>(within_one_turn));
}

DisplayAddress ZoneAddress(const ZoneClockConfig& config, int zone) {
  return static_cast<DisplayAddress>(
      config.address_order == AddressOrder::Ascending ? zone : config.ZONE_COUNT + 1 - zone);
}

}  // namespace vezra
