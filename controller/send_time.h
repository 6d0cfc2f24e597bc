// The controller's two functions that set a unit to the computer's time.
#pragma once

#include "controller/selected_address.h"

namespace vezra {

/// Returns once the frame has left.
void SendTimeToSelected(SelectedAddress address);

[[noreturn]] void QuitWithTime(SelectedAddress address);

}  // namespace vezra
