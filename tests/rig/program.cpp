/*
 * Starts a command on a pseudo-terminal of its own and lets a test act as its operator. Output
 * passes through the terminal's callback into the screen and the bell count whenever a wait reads
 * the terminals, and the waiting methods test that state or the process itself. `AwaitExit`
 * collects the exit status, after which the destructor leaves the process number alone.
 */
#include "tests/rig/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

namespace vezra::rig {
namespace {

constexpr std::array XTERM_KEYS = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",
                                   "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~",
                                   "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~"};

// The pointers lead into `texts`, which must outlive their use. The one extra element stays null
// and marks the end of the list for posix_spawn.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1, nullptr);
  std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
  return pointers;
}

pid_t Spawn(const std::filesystem::path& folder, const std::string& command,
            const std::string& terminal) {
  const bool is_bare_path = command.starts_with("bin/") && command.find(' ') == std::string::npos;
  // With exec the shell gives way to a simple command, so that the process number, and with it
  // signals and /proc figures, belongs to the program and not to bash.
  std::vector<std::string> arguments =
      is_bare_path ? std::vector{command}
                   : std::vector<std::string>{"/bin/bash", "-c", "exec " + command};
  std::vector<std::string> environment = {"PATH=bin/com1:bin/com2:/usr/bin:/bin", "TZ=UTC0",
                                          "LD_PRELOAD=./stand_in_hardware.so",
                                          "ASAN_OPTIONS=verify_asan_link_order=0"};
  sigset_t all_signals;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  pid_t process = 0;
  // The child carries out the file actions in the order in which they were added, so the folder is
  // set before the relative paths are used. As leader of a new session it gains the terminal,
  // opened without O_NOCTTY, as its controlling one. Signals go back to their defaults, since
  // ignored ones would be inherited.
  Require(
      sigfillset(&all_signals) == 0 && posix_spawnattr_init(&attributes) == 0 &&
          posix_spawnattr_setsigdefault(&attributes, &all_signals) == 0 &&
          posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF) == 0 &&
          posix_spawn_file_actions_init(&actions) == 0 &&
          posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
          posix_spawn_file_actions_addopen(&actions, 0, terminal.c_str(), O_RDWR, 0) == 0 &&
          posix_spawn_file_actions_adddup2(&actions, 0, 1) == 0 &&
          posix_spawn_file_actions_adddup2(&actions, 0, 2) == 0 &&
          posix_spawn(&process, arguments.front().c_str(), &actions, &attributes,
                      PointersTo(arguments).data(), PointersTo(environment).data()) == 0,
      "posix_spawn");
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return process;
}

}  // namespace

Program::Program(const std::filesystem::path& folder, const std::string& command,
                 std::string_view typed_ahead, int columns)
    : screen_(columns),
      terminal_([this](std::string_view output) {
        screen_.Show(output);
        bells_ += static_cast<int>(std::ranges::count(output, '\a'));
      }),
      mode_as_found_(terminal_.Mode()) {
  // Size and early keys are in place before the program starts, so that its first look at the
  // terminal finds both.
  terminal_.Resize(Screen::ROWS, columns);
  Type(typed_ahead);
  process_ = Spawn(folder, command, terminal_.Path());
}

Program::~Program() {
  // The negative number means the whole process group, which the program leads since its session
  // began. Once the process has been reaped, its number could be another's, hence the look at
  // `exit_`.
  if (!exit_ && kill(-process_, SIGKILL) == 0) {
    waitpid(process_, nullptr, 0);
  }
}

void Program::Press(std::initializer_list<FunctionKey> keys) const {
  std::string bytes;
  for (const FunctionKey key : keys) {
    bytes += XTERM_KEYS.at(key);
  }
  Type(bytes);
}

void Program::AwaitScreen(std::string_view text) const {
  AwaitOrShowScreen([&] { return ScreenText().find(text) != std::string::npos; }, text);
}

std::string Program::AwaitScreenEnd(std::string_view text) const {
  AwaitOrShowScreen([&] { return ScreenText().ends_with(text); }, text);
  return ScreenText();
}

void Program::AwaitBells(int count) const {
  AwaitOrShowScreen([&] { return bells_ >= count; }, "the bell");
}

void Program::AwaitState(const std::string& state) const {
  AwaitOrShowScreen(
      [&] { return ProcessFile("status").find('(' + state + ')') != std::string::npos; }, state);
}

int Program::AwaitExit() {
  int status = 0;
  // WNOHANG keeps the wait from blocking, so that the terminal is still read and a program with
  // much left to write can come to its end.
  AwaitOrShowScreen([&] { return waitpid(process_, &status, WNOHANG) == process_; }, "the end");
  // Last words may still lie in the terminal after the process has gone.
  PseudoTerminal::ReceiveAll(0);
  // An exit with 3 gives 3; death by SIGKILL, number 9, gives -9.
  exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return *exit_;
}

int Program::HitAnyKey() {
  AwaitScreenEnd("\nHit any key to return to system");
  Type(" ");
  return AwaitExit();
}

bool Program::TerminalIsAsFound() const {
  const termios mode = terminal_.Mode();
  return mode.c_iflag == mode_as_found_.c_iflag && mode.c_oflag == mode_as_found_.c_oflag &&
         mode.c_lflag == mode_as_found_.c_lflag &&
         std::ranges::equal(mode.c_cc, mode_as_found_.c_cc);
}

void Program::Signal(int signal_number) const {
  Require(kill(process_, signal_number) == 0, "kill");
}

std::string Program::ProcessFile(std::string_view name) const {
  std::ostringstream text;
  text << std::ifstream(std::filesystem::path("/proc") / std::to_string(process_) / name).rdbuf();
  return text.str();
}

// From "VmHWM:   5120 kB" the name and colon are cut off, and stol skips the blanks and stops
// before "kB", giving 5120. A figure that is absent makes substr throw.
long Program::Kilobytes(const std::string& figure) const {
  const std::string status = ProcessFile("status");
  return std::stol(status.substr(status.find(figure + ':')).substr(figure.size() + 1));
}

void Program::AwaitOrShowScreen(const std::function<bool()>& has_happened,
                                std::string_view what) const {
  Await(has_happened, [&] { return std::string(what) + "; the screen has:\n" + ScreenText(); });
}

}  // namespace vezra::rig
