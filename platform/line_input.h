// Shows a prompt and reads one value. An answer that is not one value gets "Redo from start" and
// the prompt again. Ctrl-C and Ctrl-Break end the program, and so does the end of the input.
#pragma once

#include <string>
#include <string_view>

namespace vezra {

std::string InputText(std::string_view prompt);

float InputNumber(std::string_view prompt);

}  // namespace vezra
