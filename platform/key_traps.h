// The bookkeeping of the function keys: which are trapped, and whose presses are waiting to act.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/key.h"

namespace vezra {

using KeyHandler = std::function<void()>;

struct KeyTrap {
  enum class State {
    Off,   ///< A press is an ordinary key.
    On,    ///< A press is latched, and acts at the next poll point.
    Held,  ///< A press is latched, and acts once the key is on again.
  };

  State state = State::Off;
  KeyHandler handler;
  bool pressed_again = false;  ///< To be latched once more as soon as the latched press acts.
};

/// What the program was doing while some presses were made.
enum class Activity {
  /// It was reading keys: the presses count in the order in which they were made.
  Reading,
  /// It was busy: the presses count in key order.
  Working,
  /// It was waiting for them: they count in key order, and the second press of a key is not lost,
  /// since the first would have acted by then had the terminal not delivered both at once.
  Idle,
};

class KeyTraps {
 public:
  void SwitchOn(FunctionKey key, KeyHandler handler);

  /// Drops the latched presses too.
  void SwitchAllOff() { *this = {}; }

  bool IsTrapped(FunctionKey key) const { return traps_.at(key).state != KeyTrap::State::Off; }
  bool AnyIsTrapped() const;

  /// Latches presses of trapped keys, at most one for each key.
  void Latch(std::vector<FunctionKey> presses, Activity activity);

  /// The earliest latched press whose key is on.
  std::optional<FunctionKey> DuePress() const;

  /// Uses up the key's latched press, holds the key, and gives the handler to run.
  KeyHandler BeginAction(FunctionKey key);

  /// The key's handler has returned.
  void EndAction(FunctionKey key);

 private:
  std::array<KeyTrap, F12 + 1> traps_;
  std::vector<FunctionKey> latched_;
};

}  // namespace vezra
