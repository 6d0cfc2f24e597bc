#include "platform/answer.h"

#include <cmath>
#include <cstdlib>

namespace vezra {
namespace {

constexpr char QUOTE = '"';

std::string_view WithoutOuterBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<std::string> ReadTextAnswer(std::string_view line) {
  const std::string_view text = WithoutOuterBlanks(line);
  if (!text.starts_with(QUOTE)) {
    if (text.find(',') != std::string_view::npos) {
      return std::nullopt;
    }
    return std::string(text);
  }

  // Taken from the line itself: a quote that is never closed keeps the trailing blanks.
  const std::string_view quoted = line.substr(line.find(QUOTE) + 1);
  const std::size_t closing = quoted.find(QUOTE);
  if (closing != std::string_view::npos &&
      !WithoutOuterBlanks(quoted.substr(closing + 1)).empty()) {
    return std::nullopt;
  }
  return std::string(quoted.substr(0, closing));
}

std::optional<float> ReadNumberAnswer(std::string_view line) {
  const std::string text(WithoutOuterBlanks(line));
  // Every other form that strtof knows (nan, inf, hexadecimal) needs a further character.
  if (text.find_first_not_of("0123456789+-.Ee") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  const float number = std::strtof(text.c_str(), &end);
  if (*end != '\0' || std::isinf(number)) {
    return std::nullopt;
  }
  return number == 0 ? 0.0F : number;
}

}  // namespace vezra
