/*
 * Switches the keys off before the link closes, then unwinds the mode.
 */
#include "controller/mode_keys.h"

#include "display_link/display_link.h"
#include "platform/keyboard.h"

namespace vezra {

void OnLeaveModeKey() {
  SwitchKeysOff();
  CloseDisplayLink();
  throw LeaveMode{};
}

}  // namespace vezra
