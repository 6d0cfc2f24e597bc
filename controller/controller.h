// The interactive display controller: choose a unit, then run functions on it from a menu.
#pragma once

namespace vezra {

/// Ends only with the program: through the menu's quit function, a failure or a break.
[[noreturn]] void RunController();

}  // namespace vezra
