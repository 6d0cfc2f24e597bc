#include "platform/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vezra {
namespace {

constexpr int MAX_DIGITS = 7;

/// A value as d.ddd times ten to the `exponent`, with no zeros at the end of its digits.
struct Decimal {
  std::string digits;
  int exponent;
};

Decimal RoundedDecimal(float magnitude) {
  std::array<char, 16> buffer{};
  char* const end = std::to_chars(buffer.begin(), buffer.end(), magnitude,
                                  std::chars_format::scientific, MAX_DIGITS - 1)
                        .ptr;
  const std::string text(buffer.begin(), end);  // d.dddddde+dd
  std::string digits = text.front() + text.substr(2, MAX_DIGITS - 1);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, std::stoi(text.substr(text.find('e') + 1))};
}

/// Puts the point behind the first `whole` digits, unless that is all of them.
std::string WithPoint(std::string digits, std::size_t whole) {
  if (digits.size() > whole) {
    digits.insert(whole, 1, '.');
  } else {
    digits.resize(whole, '0');
  }
  return digits;
}

std::string MagnitudeText(float magnitude) {
  if (magnitude == 0) {
    return "0";
  }
  const auto [digits, exponent] = RoundedDecimal(magnitude);
  const int before_point = exponent + 1;
  const int after_point = static_cast<int>(digits.size()) - before_point;
  if (before_point > MAX_DIGITS || after_point > MAX_DIGITS) {
    return WithPoint(digits, 1) + (exponent < 0 ? "E-" : "E+") +
           (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
  }
  if (before_point < 0) {
    return '.' + std::string(static_cast<std::size_t>(-before_point), '0') + digits;
  }
  return WithPoint(digits, static_cast<std::size_t>(before_point));
}

}  // namespace

std::string NumberText(float number) {
  return (number < 0 ? '-' : ' ') + MagnitudeText(std::fabs(number));
}

}  // namespace vezra
