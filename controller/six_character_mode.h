// The controller's six-character mode: exactly six typed characters stand on the unit.
#pragma once

#include "controller/selected_address.h"

namespace vezra {

/// Runs until F9 throws `LeaveMode`.
[[noreturn]] void RunSixCharacterMode(SelectedAddress address);

}  // namespace vezra
