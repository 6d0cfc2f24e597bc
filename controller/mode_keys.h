// Where the function keys of the three modes can lead, and F9, which they all share.
#pragma once

namespace vezra {

/// Unwinds to the running mode's question.
struct NewEntry {};

/// Unwinds out of the running mode, to the address prompt.
struct LeaveMode {};

/// F9: switches every key off, closes the link, and leaves the mode.
[[noreturn]] void OnLeaveModeKey();

}  // namespace vezra
