// The kernel's side of a serial port. Nothing here waits but the hang-up, and whatever the device
// refuses fails with "Device unavailable".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace vezra {

struct Handshake {
  bool cts;
  bool dsr;
};

class SerialDevice {
 public:
  /// Opens and locks the device, sets it to raw 2400 8N1, and switches DTR and RTS on.
  /// `settings_text` names the port in a failure report.
  SerialDevice(std::string_view path, std::string_view settings_text);
  ~SerialDevice() { HangUp(); }
  SerialDevice(const SerialDevice&) = delete;
  SerialDevice& operator=(const SerialDevice&) = delete;

  /// False for a pseudo-terminal or a USB gadget port.
  bool HasModemLines() const { return has_modem_lines_; }

  /// A port without modem lines has both up.
  Handshake ReadHandshake() const;

  /// Gives how many bytes the driver took. They leave whatever the handshake lines do.
  std::size_t Write(std::string_view bytes) const;

  /// The bytes in the driver's queue. There may be more in the UART's FIFO.
  std::size_t UnsentBytes() const;

  /// Only a hint: some drivers never say so, and that of a USB adapter may say so for good.
  bool FifoSeemsBusy() const;

  /// Drops what the driver still holds, switches DTR and RTS off, and closes the device, for which
  /// it waits a quarter of a second at most. Safe in a signal handler.
  void HangUp();

  [[noreturn]] void Fail(std::string_view message, std::string_view cause) const;

 private:
  int Open() const;
  void Configure() const;
  bool Ask(unsigned long request, int& value) const;
  [[noreturn]] void FailWithErrno() const;

  std::string path_;
  std::string settings_text_;
  Descriptor descriptor_;
  bool has_modem_lines_ = false;
};

}  // namespace vezra
