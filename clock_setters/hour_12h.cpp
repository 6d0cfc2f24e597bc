#include "clock_setters/hour_12h.h"

#include "platform/number_text.h"

namespace vezra {

Hour12H ToHour12H(const std::string& hour_text) {
  const int hour = std::stoi(hour_text);
  if (hour == 0) {
    return {"12"};  // A 12-hour clock has no hour 00.
  }
  if (hour <= 12) {
    return {hour_text};
  }
  if (hour == 22 || hour == 23) {
    return {std::to_string(hour - 12)};
  }
  // The end of the number's text, so a single digit has a blank before it and not a 0.
  const auto converted = static_cast<float>(hour - 12);
  const std::string text = NumberText(converted);
  return {text.substr(text.size() - 2), converted};
}

}  // namespace vezra
