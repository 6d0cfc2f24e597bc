// The one channel to the display units. It only sends; the units never answer.
#pragma once

#include <vector>

#include "display_link/display_frame.h"

namespace vezra {

/// Opens the build's port, and waits up to 10 s for DSR. The link must be closed.
/// Fails with "Device unavailable" or "Device timeout".
void OpenDisplayLink();

/// Returns once the frame is queued, which is before it has left.
/// Fails with "Device timeout" if CTS or DSR stays down for 1000 ms.
void WriteDisplayFrame(Preamble preamble, DisplayAddress address, FrameCommand command,
                       std::vector<FrameItem> data, FrameControl control, LineEnd line_end);

/// Returns once every frame has left, with the port released; does nothing on a closed link.
/// Fails with "Device timeout", the port released too, if it had to drop bytes.
void CloseDisplayLink();

}  // namespace vezra
