// The program's one serial port, which only sends: 2400 baud, no parity, 8 data bits, 1 stop bit.
// A port that is missing, in use or unplugged fails with "Device unavailable".
#pragma once

#include <string_view>

namespace vezra {

/// Switches DTR and RTS on, and waits up to 10 s for DSR ("Device timeout"). The port is closed.
void OpenSerialPort(std::string_view device, std::string_view settings_text);

/// Waits up to 1000 ms for CTS and DSR ("Device timeout") and queues the bytes, which leave while
/// the program goes on. Fails with "Bad file name or number" if the port is closed.
void WriteSerialPort(std::string_view bytes);

/// Waits until every byte has left, switches DTR and RTS off and releases the port. If bytes are
/// held back for 1000 ms it drops them, releases the port all the same, and fails with
/// "Device timeout". Does nothing if the port is closed.
void CloseSerialPort();

/// For a program that is about to die of a signal: hangs up promptly, dropping what is queued.
void AbandonSerialPort();

}  // namespace vezra
