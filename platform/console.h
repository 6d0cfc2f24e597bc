// The text screen. Everything is shown at once; a console that has gone away is no failure, since
// the work of a program is what it sends on the line.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace vezra {

inline constexpr std::size_t PRINT_ZONE_WIDTH = 14;
inline constexpr char BELL = '\a';

void Print(std::string_view text);

/// The number's text and one blank.
void PrintNumber(float number);

void PrintLine(std::string_view text = {});
void PrintLines(std::span<const std::string_view> lines);

/// Pads to the next print zone, or ends the line if that zone does not fit into 80 columns.
void AdvanceZone();

/// Ends the line, unless nothing stands on it.
void StartFreshLine();

/// Does nothing if the output is no terminal.
void ClearScreen();

void SoundBell();

/// The column at which the terminal wraps a line; nothing if the output is no terminal.
std::optional<std::size_t> ScreenWidth();

/// Whether the input or the output is something other than a terminal.
bool ConsoleIsRedirected();

}  // namespace vezra
