// What a real terminal emulator makes of a program's output.
#pragma once

#include <vterm.h>

#include <memory>
#include <string>
#include <string_view>

namespace vezra::rig {

class Screen {
 public:
  static constexpr int ROWS = 25;

  explicit Screen(int columns);

  void Show(std::string_view output);

  /// The rows from the top down to the cursor's or the last written one, whichever is lower, with
  /// "\n" between them. Blanks that were written at the end of a row are kept.
  std::string Text() const;

 private:
  int columns_;
  std::unique_ptr<VTerm, void (*)(VTerm*)> terminal_;
};

}  // namespace vezra::rig
