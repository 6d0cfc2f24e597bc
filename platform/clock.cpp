/*
 * Reads the local wall clock as hundredths since midnight, turns such a reading into hh:mm:ss
 * text, and measures the span between two readings.
 */
#include "platform/clock.h"

#include <cstdint>
#include <ctime>

#include "platform/failure.h"

namespace vezra {
namespace {

using namespace std::chrono_literals;

// Holds for 0 to 99 only: 7 gives 07.
std::string TwoDigits(std::int64_t number) {
  return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

}  // namespace

TimeOfDayText::TimeOfDayText(Hundredths since_midnight) {
  // Adding half a second before the floor rounds to the nearest second: 23:59:59.50 becomes
  // 24:00:00, since hh_mm_ss does not wrap hours.
  const std::chrono::hh_mm_ss time(
      std::chrono::floor<std::chrono::seconds>(since_midnight + Hundredths(50)));
  text_ = TwoDigits(time.hours().count()) + ':' + TwoDigits(time.minutes().count()) + ':' +
          TwoDigits(time.seconds().count());
}

TimeOfDayText ReadTimeOfDay() { return TimeOfDayText(ReadTimeSinceMidnight()); }

Hundredths ReadTimeSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t timestamp = std::chrono::system_clock::to_time_t(second);

  // The computer's time zone may have been changed since the last reading.
  tzset();
  std::tm local{};
  if (localtime_r(&timestamp, &local) == nullptr) {
    throw Failure{ILLEGAL_FUNCTION_CALL, "the clock: its date is out of range"};
  }
  return local.tm_hour * 1h + local.tm_min * 1min + local.tm_sec * 1s +
         std::chrono::floor<Hundredths>(now - second);
}

Hundredths TimeBetween(Hundredths earlier, Hundredths later) {
  // From 23:59:50 to 00:00:10 the difference is -86380 s, and adding 24 h gives 20 s.
  return later - earlier + (later < earlier ? 24h : 0h);
}

}  // namespace vezra
