/*
 * Writes the count-down frames, with neither preamble nor line end. A count's text goes out as it
 * stands, whereas the zero-flash frame carries six '0' characters under its own command and
 * control.
 */
#include "display_link/count_down_frames.h"

#include "display_link/display_link.h"

namespace vezra {

void WriteCountDownFrame(DisplayAddress address, const CountDownText& text,
                         CountDownControl control) {
  WriteDisplayFrame(Preamble::No, address, CMD_COUNT_DOWN, {text.Characters()}, control,
                    LineEnd::No);
}

void WriteZeroFlashFrame(DisplayAddress address) {
  WriteDisplayFrame(Preamble::No, address, CMD_ZERO_FLASH, {std::string(DISPLAY_WIDTH, '0')},
                    ZERO_FLASH_CONTROL, LineEnd::No);
}

}  // namespace vezra
