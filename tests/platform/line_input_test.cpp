/*
 * Tests the editing of an answer while it is typed, in LineEditor alone and then through programs
 * on a terminal or a pipe. What Append and Backspace return is played to a Screen, so the cases
 * compare the visible result and the line that is kept, not the control codes in between.
 */
#include "platform/line_editor.h"
#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

TEST(LineEditor, BackspaceLeavesTheScreenAsIfTheCharacterHadNeverBeenTyped) {
  // The prompt takes four of the eight columns, so a fifth narrow character starts a new row.
  constexpr int WIDTH = 8;
  struct Case {
    std::vector<std::string_view> typed;
    int backspaces;
    const char* line;
    const char* screen;
  };
  // Backspaces beyond the first character stop at the prompt. A combining accent goes on its own:
  // after e and U+0301, one backspace leaves the e. ^Q takes two columns but is one character.
  const Case cases[] = {
      {{"a", "b"}, 5, "!", "ask>!"},
      {{"a", "b", "c", "d"}, 1, "abc!", "ask>abc!"},
      {{"a", "b", "c", "d", "e"}, 1, "abcd!", "ask>abcd\n!"},
      {{"a", "b", "c", "d", "e", "f"}, 4, "ab!", "ask>ab!"},
      {{"é", "é"}, 1, "é!", "ask>é!"},
      {{"a", "b", "c", "漢"}, 1, "abc!", "ask>abc!"},
      {{"漢", "e", "\u0301"}, 1, "漢e!", "ask>漢e!"},
      {{"\x11", "\t"}, 1, "\x11!", "ask>^Q!"},
  };
  for (const Case& test : cases) {
    Screen screen(WIDTH);
    screen.Show("above\r\nask>");
    LineEditor editor("ask>");
    for (const std::string_view character : test.typed) {
      screen.Show(editor.Append(character));
    }
    for (int i = 0; i < test.backspaces; ++i) {
      screen.Show(editor.Backspace(WIDTH));
    }
    screen.Show(editor.Append("!"));
    EXPECT_EQ(editor.Line(), test.line);
    std::string text = screen.Text();
    // Erased cells may remain as blanks, which look like untouched ones, so trailing blanks are
    // cut before the comparison.
    EXPECT_EQ(text.erase(text.find_last_not_of(' ') + 1), std::string("above\n") + test.screen);
  }
}

using LineInput = Visit;

TEST_F(LineInput, EditsRefusesAndIgnoresKeysWithoutACharacter) {
  constexpr int NARROW_SCREEN = 50;
  Program demo = Start("hourglass1", "", NARROW_SCREEN);
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  // The prompt takes 32 columns, so sixty x's run past the edge at 50 and the erasing has to come
  // back over it. Fifty-nine DELs and one \b remove them all. The arrow and F12 add nothing, which
  // leaves a, 13 and the two bytes of é.
  demo.Type("1,2\r\n" + std::string(60, 'x') + std::string(59, '\x7f') +
            "\b\033[A\033[24~a\x13é\n");
  EXPECT_EQ(line.Await(8), "11 00 05 61 13 C3 A9 00");
  demo.AwaitScreen("PRESS F1 ");
  EXPECT_THAT(demo.ScreenText(), testing::ContainsRegex("^ENTER COUNT DOWN TIME HHMMSS    1,2\n"
                                                        "\n"
                                                        "Redo from start\n"
                                                        "ENTER COUNT DOWN TIME HHMMSS    a\\^Sé *\n"
                                                        " PRESS F1 "));
  EXPECT_EQ(demo.Bells(), 0);
}

TEST_F(LineInput, RingsForEachKeyBeyond255) {
  Program demo = Start("hourglass1");
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  // The limit counts bytes: after 254 blanks the two bytes of é do not fit, but the 1 does. So é,
  // 2 and 3 ring, and only the 1 is sent.
  demo.Type(std::string(254, ' ') + "é123\r");
  EXPECT_EQ(line.Await(5), "11 00 05 31 00");
  demo.AwaitScreen("PRESS F1 ");
  EXPECT_EQ(demo.Bells(), 3);
}

TEST_F(LineInput, TakesPipedAnswersOfAnyLengthWithoutALastLineEnd) {
  // The final 9 has no line end and must still be taken as an answer when the pipe closes.
  WriteFile("answers", "3\n" + Repeated("6\r\n", 3000) + "1\n9");
  Program pilot = Start("pilot < <(cat answers) > output");
  EXPECT_EQ(pilot.AwaitExit(), 0);
  EXPECT_EQ(line.Rest(),
            "00 00 11 03 04 31 34 30 35 30 39 00 0D 00 00 11 03 04 31 34 30 35 30 39 00 0D");
  const std::string output = ReadFile("output");
  EXPECT_THAT(output, EndsWith("THEN HIT RETURN.  9\n14:05:09\n"));
  // With a file for output, no escape sequence may be written.
  EXPECT_EQ(output.find('\033'), std::string::npos);
}

}  // namespace
}  // namespace vezra::rig
