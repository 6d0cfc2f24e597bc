/*
 * Lets libvterm interpret a program's output and reads the resulting cells back as text, so that
 * tests compare what an operator would see and not the escape sequences.
 */
#include "tests/rig/screen.h"

#include <array>

namespace vezra::rig {

Screen::Screen(int columns) : columns_(columns), terminal_(vterm_new(ROWS, columns), vterm_free) {
  vterm_set_utf8(terminal_.get(), 1);
  vterm_screen_reset(vterm_obtain_screen(terminal_.get()), 1);
}

void Screen::Show(std::string_view output) {
  vterm_input_write(terminal_.get(), output.data(), output.size());
}

std::string Screen::Text() const {
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &cursor);
  std::string text;
  std::size_t end = 0;
  std::array<char, 4096> bytes{};
  for (int row = 0; row < ROWS; ++row) {
    const std::size_t length =
        vterm_screen_get_text(vterm_obtain_screen(terminal_.get()), bytes.data(), bytes.size(),
                              {row, row + 1, 0, columns_});
    text.append(bytes.data(), length);
    // With text on row 0 alone and the cursor on row 2, the result is that text and two line ends;
    // the empty rows below are cut.
    if (length > 0 || row <= cursor.row) {
      end = text.size();
    }
    text += '\n';
  }
  return text.substr(0, end);
}

}  // namespace vezra::rig
