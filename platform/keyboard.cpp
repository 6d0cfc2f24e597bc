#include "platform/keyboard.h"

#include <deque>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/key_source.h"
#include "platform/terminal_mode.h"

namespace vezra {
namespace {

constexpr std::size_t TYPE_AHEAD_SIZE = 4096;

/// Enough to empty a terminal's buffers, yet an endless flood cannot keep the program from acting.
constexpr int MAX_READS_AT_ONCE = 128;

/// What becomes of further keys when the type-ahead is full.
enum class Overflow { StaysUnread, IsDropped };

struct Keyboard {
  KeySource source;
  std::deque<Key> type_ahead;
  KeyTraps traps;
  bool is_in_use = false;
};

Keyboard keyboard;

bool TypeAheadIsFull() { return keyboard.type_ahead.size() >= TYPE_AHEAD_SIZE; }

bool MayRead(Overflow overflow) {
  return !keyboard.source.HasEnded() && (overflow == Overflow::IsDropped || !TypeAheadIsFull());
}

/// An operator's press must get past a flood, whereas a pipe's answers must all be kept.
Overflow OverflowBetweenSteps() {
  return InputIsTerminal() ? Overflow::IsDropped : Overflow::StaysUnread;
}

/// Sorts the keys that have arrived into the traps and the type-ahead.
void TakeUp(Activity activity, Overflow overflow) {
  keyboard.is_in_use = true;
  std::vector<FunctionKey> presses;
  for (int reads = 0; reads < MAX_READS_AT_ONCE && MayRead(overflow); ++reads) {
    std::vector<Key> keys = keyboard.source.Read();
    if (keys.empty()) {
      break;
    }
    for (Key& key : keys) {
      if (key.kind == Key::Kind::Function && keyboard.traps.IsTrapped(key.function)) {
        presses.push_back(key.function);
        if (!TypeAheadIsFull()) {
          overflow = Overflow::StaysUnread;  // What follows may be answers for where it leads.
        }
        continue;
      }
      // Presses with typing between them were not made together.
      keyboard.traps.Latch(std::exchange(presses, {}), activity);
      if (overflow == Overflow::StaysUnread || !TypeAheadIsFull()) {
        keyboard.type_ahead.push_back(std::move(key));
      }
    }
  }
  keyboard.traps.Latch(std::move(presses), activity);
}

void AwaitAndTakeUp(Instant deadline, Activity activity, Overflow overflow) {
  if (MayRead(overflow)) {
    keyboard.source.Await(deadline);
    TakeUp(activity, overflow);
  } else {
    SleepUntil(deadline);
  }
}

std::optional<Key> TakeTypedKey() {
  if (keyboard.type_ahead.empty()) {
    return std::nullopt;
  }
  Key key = std::move(keyboard.type_ahead.front());
  keyboard.type_ahead.pop_front();
  return key;
}

/// A running handler's key is held, so handlers nest no deeper than there are keys.
void DispatchDuePress() {
  if (const auto key = keyboard.traps.DuePress()) {
    const KeyHandler handler = keyboard.traps.BeginAction(*key);
    EventPollPoint();
    handler();
    DispatchDuePress();  // Of the presses made up to its frame; later ones find it ended.
    keyboard.traps.EndAction(*key);
  }
}

}  // namespace

std::optional<Key> PollKeyboard() {
  if (keyboard.type_ahead.empty()) {
    TakeUp(Activity::Reading, Overflow::StaysUnread);
  }
  return TakeTypedKey();
}

std::optional<Key> AwaitKey() {
  while (keyboard.type_ahead.empty() && !keyboard.source.HasEnded()) {
    AwaitAndTakeUp(NEVER, Activity::Reading, Overflow::StaysUnread);
  }
  return TakeTypedKey();
}

void TakeUpPresses() {
  if (keyboard.is_in_use) {
    TakeUp(Activity::Working, Overflow::StaysUnread);
  }
}

void TrapKey(FunctionKey key, KeyHandler handler) {
  // Earlier presses were taken up before the last output, unless a flood was in their way. Looking
  // again without need would lose the press of an operator who answers that output at once.
  if (!keyboard.traps.AnyIsTrapped() && TypeAheadIsFull() && InputIsTerminal()) {
    TakeUp(Activity::Working, Overflow::IsDropped);
  }
  keyboard.traps.SwitchOn(key, std::move(handler));
  DispatchDuePress();
}

void SwitchKeysOff() { keyboard.traps.SwitchAllOff(); }

void EventPollPoint() {
  if (keyboard.traps.AnyIsTrapped()) {
    TakeUp(Activity::Working, OverflowBetweenSteps());
    DispatchDuePress();
  }
}

void IdleAtMost(Duration longest) {
  if (!keyboard.traps.DuePress()) {
    AwaitAndTakeUp(Now() + longest, Activity::Idle, OverflowBetweenSteps());
  }
  DispatchDuePress();
}

void IdleUntilPress() {
  while (!keyboard.traps.DuePress()) {
    if (keyboard.source.HasEnded()) {
      throw Failure{END_OF_INPUT, "standard input: waiting for a function key"};
    }
    // Nothing will make room in the type-ahead until a press has acted.
    AwaitAndTakeUp(NEVER, Activity::Idle, Overflow::IsDropped);
  }
  DispatchDuePress();
}

}  // namespace vezra
