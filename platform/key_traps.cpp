/*
 * Keeps a state for each function key and a list of latched presses. A press is latched, becomes
 * due once its key is on, and is used up by `BeginAction`, which holds the key until `EndAction`.
 */
#include "platform/key_traps.h"

#include <algorithm>
#include <utility>

namespace vezra {

using State = KeyTrap::State;

void KeyTraps::SwitchOn(FunctionKey key, KeyHandler handler) {
  traps_.at(key).state = State::On;
  traps_.at(key).handler = std::move(handler);
}

bool KeyTraps::AnyIsTrapped() const {
  return std::ranges::any_of(traps_, [](const KeyTrap& trap) { return trap.state != State::Off; });
}

void KeyTraps::Latch(std::vector<FunctionKey> presses, Activity activity) {
  if (activity != Activity::Reading) {
    std::ranges::sort(presses);
  }
  for (const FunctionKey key : presses) {
    if (std::ranges::count(latched_, key) == 0) {
      latched_.push_back(key);
    } else if (activity == Activity::Idle && traps_.at(key).state == State::On) {
      traps_.at(key).pressed_again = true;
    }
  }
}

std::optional<FunctionKey> KeyTraps::DuePress() const {
  for (const FunctionKey key : latched_) {
    if (traps_.at(key).state == State::On) {
      return key;
    }
  }
  return std::nullopt;
}

KeyHandler KeyTraps::BeginAction(FunctionKey key) {
  KeyTrap& trap = traps_.at(key);
  trap.state = State::Held;
  std::erase(latched_, key);
  // The remembered second press goes behind the presses of other keys and waits until this key is
  // on again.
  if (std::exchange(trap.pressed_again, false)) {
    latched_.push_back(key);
  }
  return trap.handler;
}

void KeyTraps::EndAction(FunctionKey key) {
  // The handler may have switched the keys off meanwhile, and that must stand.
  if (traps_.at(key).state == State::Held) {
    traps_.at(key).state = State::On;
  }
}

}  // namespace vezra
