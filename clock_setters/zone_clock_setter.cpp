/*
 * Asks for one hour offset per zone, reads the clock once, and derives each zone's six digits from
 * that reading, so the zones differ only in their hour. Offsets are kept in zone order, and that
 * order alone ties an offset to its zone number. The whole table is computed and shown before the
 * first frame goes out.
 */
#include "clock_setters/zone_clock_setter.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "display_link/display_link.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/line_input.h"

namespace vezra {
namespace {

/// The one reading of the clock that every zone's time comes from.
using ReferenceTime = TimeOfDayText;

/// The values 0 to 9 of h h m m s s. They go out as they are, not as digit characters.
using TimeDigits = std::array<float, DISPLAY_WIDTH>;

struct ZoneTime {
  int zone;
  TimeDigits digits;
};

using ZoneTable = std::vector<ZoneTime>;

// Repeats the question until the offset is a whole number no greater than the limit. Negative
// offsets have no lower limit, so -30 passes.
ZoneOffset AskZoneOffset(const ZoneClockConfig& config, int zone) {
  const std::string prompt =
      "ENTER TIME ZONE " + std::to_string(zone) + " OFFSET TO ADD TO REF TIME >>  ";
  ZoneOffset offset = 0;
  do {
    offset = InputNumber(prompt);
  } while (!IsAcceptedOffset(config, offset));
  return offset;
}

// Splits the hour by division, so 9 gives 0 and 9. The minute and second texts may add four
// characters at most, because the transform writes into a six-element array without checking its
// end.
TimeDigits DigitsOf(int hour, const ReferenceTime& time) {
  const std::string characters = std::to_string(hour / 10) + std::to_string(hour % 10) +
                                 time.MinuteDigits() + time.SecondDigits();
  TimeDigits digits{};
  std::ranges::transform(characters, digits.begin(),
                         [](char character) { return static_cast<float>(character - '0'); });
  return digits;
}

ZoneTable ComputeZoneTable(const HourMode& mode, const ReferenceTime& time,
                           const std::vector<ZoneOffset>& offsets) {
  ZoneTable table;
  int zone = 1;
  for (const ZoneOffset offset : offsets) {
    // In the 12-hour mode, hour 15 with offset 11 sums to 26, which wraps to 2.
    table.push_back({zone++, DigitsOf(ZoneHour(mode, time.Hour(), offset), time)});
  }
  return table;
}

void ShowZoneTable(const ZoneClockConfig& config, const ReferenceTime& time,
                   const ZoneTable& table) {
  PrintLine(time.Text());
  PrintLine(time.HourDigits());
  for (const auto& [zone, digits] : table) {
    std::string label = "TIME ZONE " + std::to_string(zone);
    // Padding to one width keeps the times aligned when zone numbers have one or two digits.
    label.resize(config.ZONE_LABEL_WIDTH, ' ');
    Print(label);
    AdvanceZone();
    // Takes the digits in pairs, with a colon before each pair except the first.
    for (std::size_t tens = 0; tens < digits.size(); tens += 2) {
      Print(tens == 0 ? "" : ":");
      PrintNumber(digits.at(tens));
      PrintNumber(digits.at(tens + 1));
    }
    PrintLine();
  }
}

}  // namespace

void SetZoneClocks(const ZoneClockConfig& config) {
  OpenDisplayLink();
  ClearScreen();
  std::vector<ZoneOffset> offsets;
  for (int zone = 1; zone <= config.ZONE_COUNT; ++zone) {
    offsets.push_back(AskZoneOffset(config, zone));
  }

  ClearScreen();
  // The clock is read after the last answer, so the time spent typing does not make it stale.
  const ReferenceTime time = ReadTimeOfDay();
  PrintLine(time.Text());
  const ZoneTable table = ComputeZoneTable(config.hour_mode, time, offsets);

  ClearScreen();
  ShowZoneTable(config, time, table);
  for (const auto& [zone, digits] : table) {
    // With four zones in descending order, zone 1 goes to address 4 and zone 4 to address 1.
    WriteDisplayFrame(Preamble::No, ZoneAddress(config, zone), config.hour_mode.command,
                      {digits.begin(), digits.end()}, PLAIN_CONTROL, LineEnd::Yes);
  }
  CloseDisplayLink();
}

}  // namespace vezra
