/*
 * Sends frames to the display units through the serial port that the build's settings name: open
 * first, then write frames, then close.
 */
#include "display_link/display_link.h"

#include <utility>

#include "display_link/serial_settings.h"
#include "platform/failure.h"
#include "platform/serial_port.h"

namespace vezra {

void OpenDisplayLink() { OpenSerialPort(SERIAL_SETTINGS.device, SERIAL_SETTINGS.text); }

void WriteDisplayFrame(Preamble preamble, DisplayAddress address, FrameCommand command,
                       std::vector<FrameItem> data, FrameControl control, LineEnd line_end) {
  const EncodedFrame frame =
      Encode({preamble, address, command, std::move(data), control, line_end});
  WriteSerialPort(frame.bytes);
  // Tested after the write, so the encoded bytes are already queued when this failure is thrown.
  if (!frame.is_whole) {
    throw Failure{ILLEGAL_FUNCTION_CALL, "a display frame: a number is outside 0 to 255"};
  }
}

void CloseDisplayLink() { CloseSerialPort(); }

}  // namespace vezra
