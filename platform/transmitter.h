// The queue in front of a serial device. The kernel would send whatever it is given with DSR down,
// so messages wait here, and each goes to the device whole, while CTS and DSR are up, and no
// sooner than it fits into a UART's FIFO. A line that drops thus stops the sending within 16 bytes,
// and between two messages.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/serial_device.h"
#include "platform/waiting.h"

namespace vezra {

/// Its waits fail with "Device timeout" once nothing has left for 1000 ms.
class Transmitter {
 public:
  Transmitter(std::string_view path, std::string_view settings_text);

  /// Waits up to 10 s.
  void AwaitDsr() const;

  /// Waits until both handshake lines are up and the queue is moving and has room.
  void AwaitReady();

  /// Does not wait: what cannot go at once goes during the program's later waits.
  void Queue(std::string_view message);

  /// Waits until the last byte has left the line.
  void Drain();

  /// Lets the FIFO run out and hangs up, without the queued messages. Safe in a signal handler.
  void Abandon();

 private:
  void Feed();
  Instant FeedInBackground();
  bool IsEmpty() const { return queue_.empty() && unsent_ == 0; }
  bool IsStalled() const;
  bool FifoHasRoomFor(std::size_t bytes) const;
  bool LinesAreUp() const;
  void AwaitWhileFeeding(const std::function<bool()>& is_done);

  SerialDevice device_;
  std::deque<std::string> queue_;
  std::size_t unsent_ = 0;    ///< Bytes in the driver's queue, as last seen or handed over.
  Instant moved_at_ = Now();  ///< When bytes last left, or began to wait.
  /// When the bytes in the device can have left at the earliest. Only kept for a port with modem
  /// lines: the others have no line whose pace must be kept.
  Instant line_free_at_;
  BackgroundWork feeding_{[this] { return FeedInBackground(); }};
};

}  // namespace vezra
