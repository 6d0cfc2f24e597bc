// The computer's clock, in the local time zone.
#pragma once

#include <chrono>
#include <string>

namespace vezra {

using Hundredths = std::chrono::duration<int, std::centi>;

/// One reading of the clock as hh:mm:ss, rounded to the nearest second. The hour is not wrapped:
/// the last half second of the day reads 24:00:00.
class TimeOfDayText {
 public:
  explicit TimeOfDayText(Hundredths since_midnight);

  const std::string& Text() const { return text_; }
  std::string HourDigits() const { return text_.substr(0, 2); }
  std::string MinuteDigits() const { return text_.substr(3, 2); }
  std::string SecondDigits() const { return text_.substr(6, 2); }
  int Hour() const { return std::stoi(HourDigits()); }

 private:
  std::string text_;
};

TimeOfDayText ReadTimeOfDay();

Hundredths ReadTimeSinceMidnight();

/// The time from one reading to a later one, which may lie beyond midnight.
Hundredths TimeBetween(Hundredths earlier, Hundredths later);

}  // namespace vezra
