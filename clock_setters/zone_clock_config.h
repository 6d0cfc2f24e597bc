// What tells the three zone clock setters apart, and the hour that each gives a zone.
#pragma once

#include <cstddef>

#include "display_link/display_frame.h"

namespace vezra {

/// The clock that the units show.
struct HourMode {
  FrameCommand command;
  int first_hour;
  int hours;  ///< How many there are before the first one comes again.
};

inline constexpr HourMode CLOCK_24H{.command = CMD_TIME_24H, .first_hour = 0, .hours = 24};
inline constexpr HourMode CLOCK_12H{.command = CMD_TIME_12H, .first_hour = 1, .hours = 12};

enum class AddressOrder { Ascending, Descending };

struct ZoneClockConfig {
  int ZONE_COUNT;
  HourMode hour_mode;
  AddressOrder address_order;
  float OFFSET_LIMIT;
  std::size_t ZONE_LABEL_WIDTH;
};

inline constexpr ZoneClockConfig MERIDIAN{.ZONE_COUNT = 15,
                                          .hour_mode = CLOCK_24H,
                                          .address_order = AddressOrder::Ascending,
                                          .OFFSET_LIMIT = 23,
                                          .ZONE_LABEL_WIDTH = 14};

inline constexpr ZoneClockConfig SEXTANT{.ZONE_COUNT = 4,
                                         .hour_mode = CLOCK_12H,
                                         .address_order = AddressOrder::Descending,
                                         .OFFSET_LIMIT = 11,
                                         .ZONE_LABEL_WIDTH = 13};

inline constexpr ZoneClockConfig COMPASS{.ZONE_COUNT = 4,
                                         .hour_mode = CLOCK_24H,
                                         .address_order = AddressOrder::Ascending,
                                         .OFFSET_LIMIT = 23,
                                         .ZONE_LABEL_WIDTH = 13};

/// The hours to add to the computer's time, as typed.
using ZoneOffset = float;

/// Any whole number up to the limit. Rounding a fraction would silently set a wrong time.
bool IsAcceptedOffset(const ZoneClockConfig& config, ZoneOffset offset);

/// The hour of the clock that any sum of hours comes to.
int WrapZoneHour(const HourMode& mode, int hour_sum);

/// The offset must be an accepted one.
int ZoneHour(const HourMode& mode, int reference_hour, ZoneOffset offset);

/// Zones count from 1.
DisplayAddress ZoneAddress(const ZoneClockConfig& config, int zone);

}  // namespace vezra
