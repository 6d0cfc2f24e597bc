// The controller's scrolling-message mode: a typed message runs across the unit, over and over.
#pragma once

#include <array>
#include <cstdint>

#include "controller/selected_address.h"

namespace vezra {

/// The character codes last sent, from left to right. Nothing ever clears it: a new message pushes
/// the end of the old one out, even on a later visit to the mode.
using ScrollWindow = std::array<std::uint8_t, DISPLAY_WIDTH>;

/// Runs until F9 throws `LeaveMode`.
[[noreturn]] void RunScrollMode(SelectedAddress address, ScrollWindow& window);

}  // namespace vezra
