// One operator's computer: a folder of its own, two serial lines, a UART behind the first, and a
// clock that stands at 14:05:09. The programs under test are built for the relative device paths
// "com1" and "com2", so any number of tests can run side by side and none can reach a real port.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/rig/hardware.h"
#include "tests/rig/line.h"
#include "tests/rig/program.h"

namespace vezra::rig {

using namespace std::chrono_literals;

class Desk {
 public:
  Desk();
  ~Desk();
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  Program Start(const std::string& command, std::string_view typed_ahead = {},
                int columns = 80) const {
    return {folder, command, typed_ahead, columns};
  }

  /// The clock stands still, but for one `tick` after each reading.
  void SetClock(std::chrono::milliseconds since_midnight, std::chrono::milliseconds tick = 0ms);

  /// Moves the clock on, once the program has read it after its last frame.
  void AdvanceClock(std::chrono::milliseconds time);

  /// Waits until the program has read the clock that often since its last frame.
  void AwaitClockReadings(int count) const;

  void UseRealClock() { hardware_->clock.now = 0; }

  /// Makes the first line a real port, with CTS and DSR up.
  Uart& PlugInUart();

  /// Waits until the program, looking again, has found a handshake line down or the queue stuck.
  void AwaitRefusal() const;

  void WriteFile(const std::string& name, std::string_view text) const;
  std::string ReadFile(const std::string& name) const;

  const std::filesystem::path folder;
  Line line;
  Line second_line;

 private:
  Hardware* hardware_;
};

}  // namespace vezra::rig
