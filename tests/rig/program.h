// A running program, as the operator at its terminal meets it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "tests/rig/pseudo_terminal.h"
#include "tests/rig/screen.h"

namespace vezra::rig {

class Program {
 public:
  /// Runs a shell command, which may have redirections, in `folder` and on a terminal of its own.
  /// A program's name means its COM1 build, if it has one of that name. A bare path such as
  /// "bin/com1/gnomon1" is started without a shell, whose start would count in a measurement.
  Program(const std::filesystem::path& folder, const std::string& command,
          std::string_view typed_ahead, int columns);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Type(std::string_view keys) const { terminal_.Send(keys); }
  void Press(FunctionKey key) const { Press({key}); }

  /// The presses arrive together.
  void Press(std::initializer_list<FunctionKey> keys) const;

  /// Waits until the text stands anywhere on the screen.
  void AwaitScreen(std::string_view text) const;

  /// Waits until the text is the last thing on the screen, and gives the whole screen.
  std::string AwaitScreenEnd(std::string_view text) const;

  /// Waits until the bell has sounded that often since the start.
  void AwaitBells(int count) const;

  /// Waits until the process is in a state that /proc names so, such as "sleeping" or "stopped".
  void AwaitState(const std::string& state) const;

  /// The exit code, or the negated number of the signal that the program died of.
  int AwaitExit();

  /// Waits for the end of a failure report or a break, hits a key, and gives the exit code.
  int HitAnyKey();

  std::string ScreenText() const { return screen_.Text(); }
  int Bells() const { return bells_; }
  bool TerminalIsAsFound() const;
  void SetOutputFlow(int action) const { terminal_.SetOutputFlow(action); }
  void CloseTerminal() { terminal_.Close(); }
  void Signal(int signal_number) const;

  /// The text of one of the process's files in /proc, such as "status".
  std::string ProcessFile(std::string_view name) const;

  /// A figure from the process's status, such as "VmHWM".
  long Kilobytes(const std::string& figure) const;

 private:
  void AwaitOrShowScreen(const std::function<bool()>& has_happened, std::string_view what) const;

  Screen screen_;
  int bells_ = 0;
  PseudoTerminal terminal_;
  termios mode_as_found_;
  pid_t process_ = 0;
  std::optional<int> exit_;
};

}  // namespace vezra::rig
