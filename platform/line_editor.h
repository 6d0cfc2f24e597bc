// A line while it is typed behind its prompt. Each change gives what to print to show it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vezra {

class LineEditor {
 public:
  explicit LineEditor(std::string_view prompt) : prompt_(prompt) {}

  /// Gives the bell, and takes nothing, if the line would grow beyond 255 bytes.
  std::string Append(std::string_view character);

  /// Takes the last character away. With no `screen_width` the output is no terminal.
  std::string Backspace(std::optional<std::size_t> screen_width);

  const std::string& Line() const { return line_; }

 private:
  std::string prompt_;
  std::string line_;
};

}  // namespace vezra
