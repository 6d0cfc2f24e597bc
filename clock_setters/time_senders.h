// The one-shot time senders: the computer's time goes once to all units, with no dialogue.
#pragma once

namespace vezra {

/// Shows nothing.
void SendTime24H();

/// Shows the hour that it read, an afternoon hour's conversion, and the time.
void SendTime12H();

}  // namespace vezra
