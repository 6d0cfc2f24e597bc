// A program's run from start to exit code, with the report of a failure or a break.
#pragma once

#include <functional>
#include <string_view>

namespace vezra {

/// The name of this executable in its failure report. Each build defines it.
extern const std::string_view PROGRAM_NAME;

/// Runs the flow, leaves the port closed and the terminal as it was found, and gives the exit code:
/// 0 after a normal end or a break, 255 after a failure.
int RunProgram(const std::function<void()>& flow);

/// Ends the program normally, from anywhere in its flow.
[[noreturn]] void EndProgram();

}  // namespace vezra
