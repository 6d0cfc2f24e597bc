#include "platform/line_input.h"

#include <optional>
#include <utility>

#include "platform/answer.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/keyboard.h"
#include "platform/line_editor.h"
#include "platform/terminal_mode.h"

namespace vezra {
namespace {

constexpr std::string_view CTRL_C = "\x03";
constexpr std::size_t MAX_ECHO_BACKLOG = 1024;

bool IsBreak(const Key& key) { return key.kind == Key::Kind::CtrlBreak || key.character == CTRL_C; }

bool IsBackspace(const Key& key) { return key.character == "\x7f" || key.character == "\b"; }

/// The next key. The echo is printed before any wait, so a paste is echoed in large pieces.
std::optional<Key> NextKey(std::string& echo) {
  std::optional<Key> key = PollKeyboard();
  if (!key || echo.size() >= MAX_ECHO_BACKLOG) {
    Print(std::exchange(echo, {}));
  }
  return key ? key : AwaitKey();
}

std::string InputLine(std::string_view prompt) {
  Print(prompt);
  LineEditor editor(prompt);
  std::string echo;
  std::optional<Key> key = NextKey(echo);
  for (; key && key->character != ENTER; key = NextKey(echo)) {
    if (IsBreak(*key)) {
      Print(echo);
      throw Break{};
    }
    if (IsBackspace(*key)) {
      echo += editor.Backspace(ScreenWidth());
    } else if (key->kind == Key::Kind::Character) {
      echo += editor.Append(key->character);
    }
  }
  // A pipe's last line needs no line end, but what stood on a terminal that closed is no answer.
  if (!key && (editor.Line().empty() || InputIsTerminal())) {
    throw Failure{END_OF_INPUT, "standard input: waiting for an answer"};
  }
  PrintLine(echo);
  return editor.Line();
}

template <typename Value>
Value Input(std::string_view prompt, std::optional<Value> (*read_answer)(std::string_view)) {
  for (;;) {
    if (std::optional<Value> value = read_answer(InputLine(prompt))) {
      return *std::move(value);
    }
    PrintLine();
    PrintLine("Redo from start");
  }
}

}  // namespace

std::string InputText(std::string_view prompt) { return Input(prompt, ReadTextAnswer); }

float InputNumber(std::string_view prompt) { return Input(prompt, ReadNumberAnswer); }

}  // namespace vezra
