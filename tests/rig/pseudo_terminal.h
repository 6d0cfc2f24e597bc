// The test's end of a pseudo-terminal, and the one way in which a test waits.
#pragma once

#include <termios.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace vezra::rig {

/// Reads every pseudo-terminal until `has_happened`. After a deadline long enough for a loaded
/// machine it throws, with the text that `describe` then gives.
void Await(const std::function<bool()>& has_happened, const std::function<std::string()>& describe);

/// Throws with the system's reason unless the call has succeeded.
void Require(bool has_succeeded, const char* call);

class PseudoTerminal {
 public:
  /// `receive` gets whatever a program writes, during any `Await`.
  explicit PseudoTerminal(std::function<void(std::string_view)> receive);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& Path() const { return path_; }
  termios Mode() const;
  void Resize(int rows, int columns) const;
  /// TCOOFF holds up whoever writes to it, until TCOON.
  void SetOutputFlow(int action) const;

  void Send(std::string_view bytes) const;

  /// Like a window that is closed or an adapter that is pulled.
  void Close() { far_end_.reset(); }

  /// Hands over all that has been written so far, after waiting that long for anything at all.
  static void ReceiveAll(int milliseconds);

 private:
  int FarEnd() const { return far_end_ ? far_end_->Number() : -1; }

  std::function<void(std::string_view)> receive_;
  std::optional<Descriptor> far_end_;
  std::string path_;
  Descriptor near_end_;  ///< Kept open, so that the terminal outlasts a program's close.
};

}  // namespace vezra::rig
