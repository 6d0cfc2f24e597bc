/*
 * Writes text to the standard output at once and keeps `column` in step, from which zones and
 * fresh lines are worked out. Output passes through `Emit`, which goes on taking up key presses
 * while the output is blocked. Clearing the screen and finding its width depend on the output
 * being a terminal.
 */
#include "platform/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/keyboard.h"
#include "platform/number_text.h"
#include "platform/terminal_mode.h"
#include "platform/waiting.h"

namespace vezra {
namespace {

constexpr std::size_t LINE_WIDTH = 80;
constexpr std::string_view HOME_AND_ERASE = "\x1b[H\x1b[2J";

/// Where the next character will stand, counted from 0.
std::size_t column = 0;

bool OutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

void Emit(std::string_view bytes) {
  while (!bytes.empty()) {
    while (!AwaitOutput(Now())) {
      AwaitOutput(NEVER);
      TakeUpPresses();
    }
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR && errno != EAGAIN) {
      // Other errors drop the remaining bytes silently, and callers still move `column`.
      return;
    }
  }
}

}  // namespace

void Print(std::string_view text) {
  Emit(text);
  // Counted in bytes, so the column is right only for one-byte characters without line breaks.
  column += text.size();
}

void PrintNumber(float number) { Print(NumberText(number) + ' '); }

void PrintLine(std::string_view text) {
  Emit(std::string(text) + '\n');
  column = 0;
}

void PrintLines(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    PrintLine(line);
  }
}

void AdvanceZone() {
  // Ranges from 1 to 14. From column 50, 6 blanks reach 56, and a zone up to 70 fits; from 60, 10
  // blanks reach 70, and 84 does not.
  const std::size_t blanks = PRINT_ZONE_WIDTH - column % PRINT_ZONE_WIDTH;
  if (column + blanks + PRINT_ZONE_WIDTH <= LINE_WIDTH) {
    Print(std::string(blanks, ' '));
  } else {
    PrintLine();
  }
}

void StartFreshLine() {
  if (column != 0) {
    PrintLine();
  }
}

void ClearScreen() {
  if (OutputIsTerminal()) {
    Emit(HOME_AND_ERASE);
    column = 0;
  }
}

void SoundBell() { Emit({&BELL, 1}); }

std::optional<std::size_t> ScreenWidth() {
  if (!OutputIsTerminal()) {
    return std::nullopt;
  }
  winsize size{};
  const bool knows_its_size = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0;
  return knows_its_size ? size.ws_col : LINE_WIDTH;
}

bool ConsoleIsRedirected() { return !InputIsTerminal() || !OutputIsTerminal(); }

}  // namespace vezra
