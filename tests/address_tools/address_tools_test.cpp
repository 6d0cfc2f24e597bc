/*
 * Runs `muster1` and `beacon1` as whole programs and compares the bytes on the line, the screen
 * and the exit with what is expected. The byte counts given to `line.Await` step over the frames
 * between those that are spelled out.
 */
#include <csignal>

#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

constexpr std::string_view FULL_ROWS =
    " 0             1             2             3             4\n"
    " 5             6             7             8             9\n"
    " 10            11            12            13            14\n";

using AddressTools = Visit;

TEST_F(AddressTools, MusterShowsEachAddressOnce) {
  const auto start = std::chrono::steady_clock::now();
  Program muster = Start("muster1");
  EXPECT_EQ(muster.AwaitExit(), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_EQ(muster.ScreenText(), std::string(FULL_ROWS) + " 15           ");
  EXPECT_EQ(line.Await(11), "00 00 11 00 00 41 44 20 30 00 0D");
  // Addresses 1 to 8 take 11 bytes each; from 10 on the second digit makes it 12, hence 48 bytes
  // for 11 to 14.
  line.Await(88);
  EXPECT_EQ(line.Await(23), "00 00 11 09 00 41 44 20 39 00 0D 00 00 11 0A 00 41 44 20 31 30 00 0D");
  line.Await(48);
  EXPECT_EQ(line.Rest(), "00 00 11 0F 00 41 44 20 31 35 00 0D");
}

TEST_F(AddressTools, BeaconGoesRoundWithPausesWhateverIsTyped) {
  const auto start = std::chrono::steady_clock::now();
  Program beacon = Start("beacon1");
  EXPECT_EQ(line.Await(12), "00 00 11 00 00 41 44 20 30 00 00 00");
  // Besides q and Return these are Ctrl-C, Ctrl-\, Ctrl-Z and Ctrl-S, none of which may end or
  // halt the round.
  beacon.Type("q\r\003\034\032\023");
  line.Await(9 * 12 + 5 * 13);
  EXPECT_EQ(line.Await(25),
            "00 00 11 0F 00 41 44 20 31 35 00 00 00 00 00 11 00 00 41 44 20 30 00 00 00");
  // Addresses 0 to 15 and then 0 again make 17 frames, with 16 pauses between them.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 16 * 900ms);
  beacon.AwaitScreen(std::string(FULL_ROWS) + " 15            0            ");
}

TEST_F(AddressTools, CtrlCStopsABeaconWhoseInputIsRedirected) {
  Program beacon = Start("beacon1 < /dev/null");
  line.Await(12);
  beacon.Type("\003");
  EXPECT_EQ(beacon.AwaitExit(), -SIGINT);
}

}  // namespace
}  // namespace vezra::rig
