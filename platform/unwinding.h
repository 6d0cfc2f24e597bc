// How a key handler leaves for another part of the program: it throws an empty struct that names
// the move, and the part that it leaves for is waiting in `RunUntil`.
#pragma once

namespace vezra {

/// Runs `flow` until it returns or something inside it throws `Move`.
template <typename Move, typename Flow>
void RunUntil(const Flow& flow) {
  try {
    flow();
  } catch (const Move&) {
    return;
  }
}

/// Runs `flow`, and runs it afresh each time that something inside it throws `Move`.
template <typename Move, typename Flow>
[[noreturn]] void RestartOn(const Flow& flow) {
  for (;;) {
    RunUntil<Move>(flow);
  }
}

}  // namespace vezra
