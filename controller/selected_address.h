// The unit that every function of the controller talks to.
#pragma once

#include "display_link/display_frame.h"

namespace vezra {

/// The answer to the address prompt, from 0 to 15. A fraction is kept as it was typed.
using SelectedAddress = DisplayAddress;

}  // namespace vezra
