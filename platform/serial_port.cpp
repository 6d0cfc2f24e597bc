/*
 * Keeps one transmitter that exists while the port is open: the flow's calls test the optional
 * itself, and the call for a dying program tests the flag.
 */
#include "platform/serial_port.h"

#include <atomic>
#include <optional>

#include "platform/failure.h"
#include "platform/keyboard.h"
#include "platform/transmitter.h"

namespace vezra {
namespace {

std::optional<Transmitter> port;

/// A signal handler must not meet the port while it is being built or taken down.
std::atomic<bool> port_is_whole = false;

void ReleasePort() {
  port_is_whole = false;
  port.reset();
}

}  // namespace

void OpenSerialPort(std::string_view device, std::string_view settings_text) {
  port.emplace(device, settings_text);
  // Set before the wait for DSR, so a signal during that wait still hangs up.
  port_is_whole = true;
  port->AwaitDsr();
}

void WriteSerialPort(std::string_view bytes) {
  if (!port) {
    throw Failure{BAD_FILE_NAME_OR_NUMBER, "the serial port: it is not open"};
  }
  port->AwaitReady();
  TakeUpPresses();
  port->Queue(bytes);
}

void CloseSerialPort() {
  if (!port) {
    return;
  }
  try {
    port->Drain();
  } catch (const Failure&) {
    // Without this, the close in EndAfterReport would drain the stalled port again.
    ReleasePort();
    throw;
  }
  ReleasePort();
}

void AbandonSerialPort() {
  if (port_is_whole) {
    port->Abandon();
  }
}

}  // namespace vezra
