// The settings of the terminal that the keys come from. While a program runs, keys arrive one by
// one and unechoed, and none of them raises a signal or stops the output.
#pragma once

namespace vezra {

bool InputIsTerminal();

/// Puts the terminal into that mode, unless it is in it already or the input is no terminal.
/// Gives false, and touches nothing, while the program is a background job of the terminal.
bool HoldTerminal();

/// Gives the terminal the settings that it was found with. Safe in a signal handler.
void RestoreTerminal();

/// Holds the terminal for as long as it lives.
class TerminalLease {
 public:
  TerminalLease() { HoldTerminal(); }
  ~TerminalLease() { RestoreTerminal(); }
  TerminalLease(const TerminalLease&) = delete;
  TerminalLease& operator=(const TerminalLease&) = delete;
};

}  // namespace vezra
