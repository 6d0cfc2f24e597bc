/*
 * Sets up the place where a test runs programs: a temporary folder with links to the ports and
 * programs, and a file that holds the state of the simulated hardware. That file is mapped as
 * shared memory, so a process that maps it too sees the test's changes to the clock and modem
 * lines, and the test can poll the counters there. Desk owns both the folder and the mapping, and
 * its destructor removes them.
 */
#include "tests/rig/desk.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vezra::rig {
namespace {

namespace fs = std::filesystem;
using std::chrono::nanoseconds;

// Whole days, so adding them leaves the time of day unchanged.
constexpr std::chrono::days SOME_DAY{20'000};

fs::path NewFolder() {
  std::string path = fs::temp_directory_path() / "vezra-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
  // name.
  Require(mkdtemp(path.data()) != nullptr, "mkdtemp");
  return path;
}

Hardware* NewHardware(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  // A new file is empty, and touching mapped memory beyond its end would raise SIGBUS.
  Require(ftruncate(file.Number(), sizeof(Hardware)) == 0, "ftruncate");
  void* const memory =
      mmap(nullptr, sizeof(Hardware), PROT_READ | PROT_WRITE, MAP_SHARED, file.Number(), 0);
  Require(memory != MAP_FAILED, "mmap");
  // The mapping stays valid after the descriptor is closed on return.
  return new (memory) Hardware{};
}

}  // namespace

// The hardware file lies in the folder, so folder has to be initialised first.
Desk::Desk() : folder(NewFolder()), hardware_(NewHardware(folder / HARDWARE_FILE)) {
  fs::create_symlink(PROGRAMS_FOLDER, folder / "bin");
  // LD_PRELOAD would split the library's own path at a blank.
  fs::create_symlink(STAND_IN_HARDWARE, folder / "stand_in_hardware.so");
  fs::create_symlink(line.Path(), folder / "com1");
  fs::create_symlink(second_line.Path(), folder / "com2");
  struct stat status = {};
  Require(stat(line.Path().c_str(), &status) == 0, "stat");
  // The device number identifies the line under whatever path it is opened, including the com1
  // link.
  hardware_->uart.device = status.st_rdev;
  SetClock(14h + 5min + 9s);
}

Desk::~Desk() {
  munmap(hardware_, sizeof(Hardware));
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder, ignored);
}

void Desk::SetClock(std::chrono::milliseconds since_midnight, std::chrono::milliseconds tick) {
  hardware_->clock.now = nanoseconds(SOME_DAY + since_midnight).count();
  hardware_->clock.tick = nanoseconds(tick).count();
}

void Desk::AdvanceClock(std::chrono::milliseconds time) {
  // Waits for a reading since the last frame, so the step cannot overtake a program that has yet
  // to read the old time.
  AwaitClockReadings(1);
  hardware_->clock.now += nanoseconds(time).count();
}

void Desk::AwaitClockReadings(int count) const {
  Await([&] { return hardware_->clock.readings_since_frame >= count; },
        [] { return "a reading of the clock"; });
}

Uart& Desk::PlugInUart() {
  hardware_->uart.has_modem_lines = true;
  hardware_->uart.inputs = TIOCM_CTS | TIOCM_DSR;
  return hardware_->uart;
}

void Desk::AwaitRefusal() const {
  // Only refusals after this call count, so two calls in a row wait for two separate ones.
  const int earlier = hardware_->uart.refusals;
  Await([&] { return hardware_->uart.refusals > earlier; }, [] { return "a look at the port"; });
}

void Desk::WriteFile(const std::string& name, std::string_view text) const {
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // program is started on it.
  std::ofstream(folder / name) << text;
}

std::string Desk::ReadFile(const std::string& name) const {
  std::ostringstream text;
  // A file that is absent or empty gives an empty string, not an error.
  text << std::ifstream(folder / name).rdbuf();
  return text.str();
}

}  // namespace vezra::rig
