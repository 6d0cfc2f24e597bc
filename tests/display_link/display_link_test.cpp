// What no program's dialogue can bring about: the link is driven directly.
#include "display_link/display_link.h"

#include "display_link/serial_settings.h"
#include "platform/failure.h"
#include "platform/terminal_mode.h"
#include "tests/rig/visit.h"

const vezra::SerialSettings vezra::SERIAL_SETTINGS = {COM1_SETTINGS, "com1"};

namespace vezra::rig {
namespace {

class DisplayLink : public Visit {
 protected:
  // The settings name the port by the relative path com1, which leads to the desk's line only from
  // inside its folder.
  void SetUp() override { std::filesystem::current_path(folder); }
  void TearDown() override { std::filesystem::current_path(first_folder_); }

  /// Gives the failure's message, if there is one.
  static std::string_view Write(DisplayAddress address, const std::vector<FrameItem>& data) {
    try {
      WriteDisplayFrame(Preamble::No, address, CMD_TEXT, data, PLAIN_CONTROL, LineEnd::No);
      return "";
    } catch (const Failure& failure) {
      return failure.message;
    }
  }

 private:
  // Set while the fixture is constructed, so it is taken before SetUp changes the folder.
  std::filesystem::path first_folder_ = std::filesystem::current_path();
  TerminalLease terminal_;
};

TEST_F(DisplayLink, RoundsNumbersHalvesToEvenAndSendsEveryByteAsItIs) {
  OpenDisplayLink();
  // Halves go to the even neighbour: 2.5 becomes 02 and 3.5 becomes 04, but 14.5 becomes 0E.
  Write(2.5F, {3.5F, 0.5F, -0.5F, 14.5F, 15.49F, 255.0F});
  Write(0, {std::string("\0\t\n", 3), "", "\r\x11\x1A"});
  CloseDisplayLink();
  EXPECT_EQ(line.Rest(), "11 02 00 04 00 00 0E 0F FF 00 11 00 00 00 09 0A 0D 11 1A 00");
}

TEST_F(DisplayLink, StopsAtANumberThatIsNoByteAndRefusesAClosedLink) {
  OpenDisplayLink();
  // 255.5 rounds to 256, which no byte holds. By then 11 01 00 41 has gone out, and no closing 00
  // follows. The address -1 stops the next frame sooner, after its 11.
  EXPECT_EQ(Write(1, {"A", 255.5F, "B"}), "Illegal function call");
  EXPECT_EQ(Write(-1, {"A"}), "Illegal function call");
  CloseDisplayLink();
  // A second close does nothing further, and the write after it is refused before its first byte.
  CloseDisplayLink();
  EXPECT_EQ(Write(1, {"A"}), "Bad file name or number");
  EXPECT_EQ(line.Rest(), "11 01 00 41 11");
}

}  // namespace
}  // namespace vezra::rig
