// The keyboard: ordinary keys wait in the type-ahead until they are read, and presses of trapped
// function keys run their handlers at poll points.
#pragma once

#include <optional>

#include "platform/key.h"
#include "platform/key_traps.h"
#include "platform/waiting.h"

namespace vezra {

/// Takes the next key if there is one. Does not wait.
std::optional<Key> PollKeyboard();

/// Waits for the next key; nothing once the input has ended. No handler runs meanwhile.
std::optional<Key> AwaitKey();

/// Judges the presses made so far by the state that their keys have now. Called before output that
/// may have had to wait, because a flow switches keys on right after its output. No handler runs,
/// and a program that has never asked for a key reads nothing.
void TakeUpPresses();

/// Registers the handler and switches the key on. A press latched while it was held acts at once.
void TrapKey(FunctionKey key, KeyHandler handler);

/// Makes every function key an ordinary key again, and drops the latched presses.
void SwitchKeysOff();

/// Stands between two steps of a flow, and runs the handler of the earliest press that is due.
/// Each handler begins and ends with a poll point of its own, so a later press can act inside it.
/// A handler that leaves (platform/unwinding.h) leaves its key held, and the keys of the handlers
/// that it interrupted.
void EventPollPoint();

/// A poll point that sleeps first, until a key arrives or `longest` is over.
void IdleAtMost(Duration longest);

/// A poll point that sleeps first, until a press is due. Fails with "End of input" if none can be.
void IdleUntilPress();

}  // namespace vezra
