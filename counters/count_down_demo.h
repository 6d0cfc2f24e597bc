// The count-down demo: one count-down on all units, steered with the function keys.
#pragma once

namespace vezra {

/// Ends only with the program: through F10, a failure or a break.
[[noreturn]] void CountDownDemo();

}  // namespace vezra
