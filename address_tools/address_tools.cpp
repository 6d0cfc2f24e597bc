/*
 * Sends each address from 0 to 15 a text frame holding the label and that address, and echoes the
 * address on the console. The link stays open for the whole walk. The endless cycle pauses after
 * each frame, adds two zero items and leaves out the line end, while the single pass pauses once,
 * after its last frame.
 */
#include "address_tools/address_tools.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "display_link/display_link.h"
#include "platform/console.h"
#include "platform/number_text.h"
#include "platform/waiting.h"

namespace vezra {
namespace {

constexpr const char* ADDRESS_LABEL = "AD";

constexpr std::chrono::microseconds PASS_TIME{100};
constexpr int ADDRESS_TEST_PAUSE = 9000;
constexpr int ADDRESS_SHOW_PAUSE = 1000;

// Each pass counts as 100 microseconds, so 9000 passes make 0.9 seconds and 1000 make 0.1 seconds.
void CountingPause(int passes) { SleepUntil(Now() + passes * PASS_TIME); }

void Echo(DisplayAddress address) {
  Print(NumberText(address));
  AdvanceZone();
}

}  // namespace

// Neither tool fills or cuts its data to six bytes: units may rely on these very lengths.

void AddressTestCycle() {
  OpenDisplayLink();
  for (;;) {
    for (std::uint8_t address = ALL_DISPLAYS; address <= MAX_DISPLAY_ADDRESS; ++address) {
      WriteDisplayFrame(Preamble::Yes, address, CMD_TEXT,
                        {ADDRESS_LABEL, NumberText(address), 0.0F, 0.0F}, PLAIN_CONTROL,
                        LineEnd::No);
      Echo(address);
      CountingPause(ADDRESS_TEST_PAUSE);
    }
  }
}

void AddressShowPass() {
  OpenDisplayLink();
  for (std::uint8_t address = ALL_DISPLAYS; address <= MAX_DISPLAY_ADDRESS; ++address) {
    WriteDisplayFrame(Preamble::Yes, address, CMD_TEXT, {ADDRESS_LABEL, NumberText(address)},
                      PLAIN_CONTROL, LineEnd::Yes);
    Echo(address);
  }
  // The pause comes while the link is still open, between the last frame and the closing.
  CountingPause(ADDRESS_SHOW_PAUSE);
  CloseDisplayLink();
}

}  // namespace vezra
