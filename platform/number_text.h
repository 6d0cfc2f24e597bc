// The text of a number, as the console shows it and as frames carry it.
#pragma once

#include <string>

namespace vezra {

/// A blank or the minus sign, then at most seven significant digits: " 15", " .5", "-1.5E+07".
/// The number must be finite.
std::string NumberText(float number);

}  // namespace vezra
