#include "platform/line_editor.h"

#include <limits>

#include "platform/console.h"
#include "platform/utf8.h"

namespace vezra {
namespace {

constexpr std::size_t MAX_LINE_LENGTH = 255;

/// Where a text ends. A terminal wraps only when the next character comes, so after a full row
/// `column` equals the width.
struct Position {
  std::size_t row = 0;
  std::size_t column = 0;
};

/// Control characters go into the answer, but on the screen they must be seen and not obeyed.
std::string Visible(std::string_view text) {
  std::string visible;
  for (const std::string_view character : SplitCharacters(text)) {
    const auto last = static_cast<unsigned char>(character.back());
    const bool is_below_256 = character.size() == 1 || character.starts_with('\xC2');
    if (last < ' ') {
      visible += {'^', static_cast<char>(last + '@')};
    } else if (is_below_256 && last >= 0x80 && last < 0xA0) {
      visible += '?';
    } else {
      visible += character;
    }
  }
  return visible;
}

Position EndOf(std::string_view text, std::size_t width) {
  Position end;
  for (const std::string_view character : SplitCharacters(text)) {
    const std::size_t columns = CharacterColumns(character);
    if (end.column + columns > width) {
      end = {end.row + 1, 0};
    }
    end.column += columns;
  }
  return end;
}

std::string RubOut(std::size_t columns) {
  return std::string(columns, '\b').append(columns, ' ').append(columns, '\b');
}

/// Erases from the beginning of the row that is `rows` above the cursor's.
std::string EraseFromAbove(std::size_t rows) {
  std::string sequence = "\r";
  if (rows > 0) {
    sequence.append("\x1b[").append(std::to_string(rows)).append("A");
  }
  return sequence + "\x1b[J";
}

}  // namespace

std::string LineEditor::Append(std::string_view character) {
  if (line_.size() + character.size() > MAX_LINE_LENGTH) {
    return {BELL};
  }
  line_ += character;
  return Visible(character);
}

std::string LineEditor::Backspace(std::optional<std::size_t> screen_width) {
  if (line_.empty()) {
    return {};
  }
  const std::size_t width = screen_width.value_or(std::numeric_limits<std::size_t>::max());
  const Position old_end = EndOf(prompt_ + Visible(line_), width);
  line_.resize(line_.size() - SplitCharacters(line_).back().size());
  const std::string shown = prompt_ + Visible(line_);
  const Position new_end = EndOf(shown, width);

  // Stepping back does not cross a wrap, is unreliable in the last column, and cannot take a
  // combining mark off its letter.
  const bool can_step_back =
      new_end.row == old_end.row && new_end.column < old_end.column && old_end.column < width;
  if (can_step_back || !screen_width) {
    return RubOut(old_end.column - new_end.column);
  }
  return EraseFromAbove(old_end.row) + shown;
}

}  // namespace vezra
