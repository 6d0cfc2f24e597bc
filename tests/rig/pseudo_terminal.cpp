/*
 * Keeps a list of the living pseudo-terminals and reads them all whenever a test waits for
 * anything. `Await` alternates between its condition and `ReceiveAll`, which hands output to each
 * terminal's callback, so a program is not held up by output that the test is not asking about.
 * The list has no lock: terminals and waits belong on one thread.
 */
#include "tests/rig/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace vezra::rig {
namespace {

constexpr std::chrono::seconds DEADLINE{60};
// O_CLOEXEC keeps the far end out of spawned programs; a copy there would put off the hang-up that
// `Close` is to cause.
constexpr int OPEN_FLAGS = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

std::vector<PseudoTerminal*> all_terminals;

std::string UnlockedPath(int far_end) {
  Require(far_end >= 0 && unlockpt(far_end) == 0, "posix_openpt");
  return ptsname(far_end);
}

}  // namespace

void Await(const std::function<bool()>& has_happened,
           const std::function<std::string()>& describe) {
  const auto deadline = std::chrono::steady_clock::now() + DEADLINE;
  // The condition is first judged on output that is already there. Each later round waits at most
  // a millisecond for more, so conditions that no output announces are also seen soon.
  for (PseudoTerminal::ReceiveAll(0); !has_happened(); PseudoTerminal::ReceiveAll(1)) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("waited in vain for " + describe());
    }
  }
}

void Require(bool has_succeeded, const char* call) {
  if (!has_succeeded) {
    throw std::system_error(errno, std::generic_category(), call);
  }
}

PseudoTerminal::PseudoTerminal(std::function<void(std::string_view)> receive)
    : receive_(std::move(receive)),
      far_end_(posix_openpt(OPEN_FLAGS)),
      path_(UnlockedPath(FarEnd())),
      near_end_(open(path_.c_str(), OPEN_FLAGS)) {
  Require(near_end_.IsOpen(), "open");
  all_terminals.push_back(this);
}

PseudoTerminal::~PseudoTerminal() { std::erase(all_terminals, this); }

termios PseudoTerminal::Mode() const {
  termios mode{};
  Require(tcgetattr(near_end_.Number(), &mode) == 0, "tcgetattr");
  return mode;
}

void PseudoTerminal::Resize(int rows, int columns) const {
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  Require(ioctl(FarEnd(), TIOCSWINSZ, &size) == 0, "TIOCSWINSZ");
}

void PseudoTerminal::SetOutputFlow(int action) const {
  Require(tcflow(near_end_.Number(), action) == 0, "tcflow");
}

// A write may take only some of the bytes, or none when the terminal is full. The rest is tried
// again between readings, which lets a program that is stuck in its own output get on to its keys.
void PseudoTerminal::Send(std::string_view bytes) const {
  const auto all_are_sent = [&] {
    const ssize_t sent = write(FarEnd(), bytes.data(), bytes.size());
    Require(sent >= 0 || errno == EAGAIN, "write");
    bytes.remove_prefix(sent < 0 ? 0 : static_cast<std::size_t>(sent));
    return bytes.empty();
  };
  Await(all_are_sent, [] { return "the program to read its keys"; });
}

void PseudoTerminal::ReceiveAll(int milliseconds) {
  std::vector<pollfd> watched;
  watched.reserve(all_terminals.size());
  // A closed terminal gives -1 here, which poll passes over; the read below then fails and ends
  // its loop at once.
  for (const PseudoTerminal* terminal : all_terminals) {
    watched.push_back({terminal->FarEnd(), POLLIN, 0});
  }
  Require(poll(watched.data(), watched.size(), milliseconds) >= 0 || errno == EINTR, "poll");

  std::array<char, 4096> bytes{};
  for (const PseudoTerminal* terminal : all_terminals) {
    ssize_t count = 0;
    while ((count = read(terminal->FarEnd(), bytes.data(), bytes.size())) > 0) {
      terminal->receive_({bytes.data(), static_cast<std::size_t>(count)});
    }
  }
}

}  // namespace vezra::rig
