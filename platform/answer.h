// Reads a typed line as one value. A line that is not exactly one value gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vezra {

/// The line less its outer blanks, which may hold no comma; or what stands in double quotes.
std::optional<std::string> ReadTextAnswer(std::string_view line);

/// An optional sign, digits with an optional point, and an optional E exponent, within the range
/// of single precision. An empty line is 0, and so is -0.
std::optional<float> ReadNumberAnswer(std::string_view line);

}  // namespace vezra
