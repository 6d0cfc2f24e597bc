// All twenty executables: each opens its own port, and names itself when it cannot.
#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

// One program in its com1 and com2 forms, with the answers piped to it and the frame it must send
// first.
struct Row {
  const char* name_for_com1;
  const char* name_for_com2;
  const char* answers;
  std::string_view first_frame;
  // False where text is printed before the port is opened, so that the output holds more than the
  // failure report.
  bool opens_the_port_first = true;
};

constexpr const char* ZEROS = "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";

constexpr Row PROGRAMS[] = {
    {"pilot", "pilot", "3\n9\n", "00 00 11 03 04 31 34 30 35 30 39 00 0D", false},
    {"meridian", "meridian", ZEROS, "11 01 04 01 04 00 05 00 09 00 0D"},
    {"compass", "compass", ZEROS, "11 01 04 01 04 00 05 00 09 00 0D"},
    {"sextant1", "sextant2", ZEROS, "11 04 03 00 02 00 05 00 09 00 0D"},
    {"gnomon1", "gnomon2", "", "00 00 11 00 04 31 34 30 35 30 39 00 0D"},
    {"sundial1", "sundial", "", "00 00 11 00 03 20 32 30 35 30 39 00 0D"},
    {"hourglass1", "hourglass2", "013000\n", "11 00 05 30 31 33 30 30 30 00"},
    {"almanac", "almanac", "XXX123\n", "11 00 07 58 58 58 31 32 33 00", false},
    {"beacon1", "beacon2", "", "00 00 11 00 00 41 44 20 30 00 00 00"},
    {"muster1", "muster2", "", "00 00 11 00 00 41 44 20 30 00 0D"},
};

void CheckExecutable(const Row& row, const std::string& port, const std::string& name) {
  const std::string command = "bin/" + port + "/" + name + " < answers > output";
  SCOPED_TRACE(command);
  // A new desk for each run, so a port removed here is still there for the next.
  Desk desk;
  desk.WriteFile("answers", row.answers);
  {
    // This Program is destroyed at the end of the block, before its port is removed and the same
    // output file is written again.
    const Program program = desk.Start(command);
    Line& own_line = port == "com1" ? desk.line : desk.second_line;
    // Each byte but the last takes three characters, so a frame of 13 bytes has 38, and 38 / 3 + 1
    // gives 13 again.
    EXPECT_EQ(own_line.Await(row.first_frame.size() / 3 + 1), row.first_frame);
  }
  // Only the link goes, so the same command now fails at its opening.
  std::filesystem::remove(desk.folder / port);
  EXPECT_EQ(desk.Start(command).AwaitExit(), 255);
  const std::string report = "Device unavailable in module " + name + " at address " + port +
                             ": No such file or directory (COM" + port.back() + ":2400,N,8,1)\n";
  const std::string output = desk.ReadFile("output");
  EXPECT_THAT(output, EndsWith(report));
  // Output that equals the report proves that nothing was printed before the opening was tried.
  // The other programs must show more than that.
  EXPECT_EQ(output == report, row.opens_the_port_first) << output;
}

TEST(Executables, EachSendsOnItsOwnPortAndNamesItself) {
  for (const Row& row : PROGRAMS) {
    CheckExecutable(row, "com1", row.name_for_com1);
    CheckExecutable(row, "com2", row.name_for_com2);
  }
}

}  // namespace
}  // namespace vezra::rig
