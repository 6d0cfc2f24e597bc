// The controller's count-down mode: send a time, then steer the count with the function keys.
#pragma once

#include "controller/selected_address.h"

namespace vezra {

/// Runs until F9 throws `LeaveMode`.
[[noreturn]] void RunCountDownMode(SelectedAddress address);

}  // namespace vezra
