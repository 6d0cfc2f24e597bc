// The address tools: each unit on the line is shown "AD" and the address that it answers to.
#pragma once

namespace vezra {

/// Walks the addresses for ever, slowly enough to read each unit. Only a signal stops it.
[[noreturn]] void AddressTestCycle();

/// Sends to each address once.
void AddressShowPass();

}  // namespace vezra
