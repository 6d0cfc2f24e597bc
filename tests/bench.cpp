// Measures speed and memory on the tests' rig, with a stand-in UART so that the line's pace counts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "tests/rig/desk.h"

namespace vezra::rig {
namespace {

// About 4.17 ms, so 13 bytes need some 54 ms and 165 bytes 687.5 ms.
constexpr double BYTE_MILLISECONDS = 10'000.0 / 2400;

double Milliseconds(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Takes the middle figure of an odd number of runs: with 5 runs, index 2 after sorting. `runs`
// must not be 0.
double Median(std::size_t runs, const std::function<double()>& measure) {
  std::vector<double> figures(runs);
  std::ranges::generate(figures, measure);
  std::ranges::sort(figures);
  return figures[runs / 2];
}

void Report(const char* figure, double median, const char* unit, const char* bound) {
  std::printf("%-40s %8.3f %-4s %s\n", figure, median, unit, bound);
}

// The first number in `schedstat` is the time spent on the processor in nanoseconds, and `stod`
// stops at the space after it. The sleep is timed as well, since it may last longer than a second:
// 10 ms busy in 1000 ms passed is 1 percent.
double PercentOfACore(const Program& program) {
  return Median(5, [&] {
    const auto busy_milliseconds = [&] {
      return std::stod(program.ProcessFile("schedstat")) / 1e6;
    };
    const double before = busy_milliseconds();
    const double passed = Milliseconds([] { std::this_thread::sleep_for(1s); });
    return 100 * (busy_milliseconds() - before) / passed;
  });
}

void MeasureController(Desk& desk) {
  const Program pilot = desk.Start("pilot", "3\r2\r013000\r");
  desk.line.Await(10);
  const double key_to_byte = Median(51, [&] {
    std::this_thread::sleep_for(50ms);  // The previous frame has left by then.
    return Milliseconds([&] {
      pilot.Press(F3);
      desk.line.Await(10);
    });
  });
  Report("function key to the frame's first byte", key_to_byte, "ms", "at most 2");
  Report("processor while waiting", PercentOfACore(pilot), "%", "under 1");

  pilot.Press(F9);
  pilot.Type("3\r3\rHELLO\r");
  // The first frame is taken before timing starts, so that each run below spans one step, from one
  // frame to the next.
  desk.line.Await(10);
  const double step = Median(21, [&] { return Milliseconds([&] { desk.line.Await(10); }); });
  Report("scroll step", step / 1000, "s", "above 0.25, at most 0.27");
  Report("processor while scrolling", PercentOfACore(pilot), "%", "under 1");
  Report("peak resident memory", static_cast<double>(pilot.Kilobytes("VmHWM")) * 1024 / 1e6, "MB",
         "at most 5");
  desk.line.Rest();
}

void MeasureClockSetters(Desk& desk) {
  // `gnomon1` sends 13 bytes, so a ratio of 1 would mean that the whole run took no longer than
  // its bytes on the line.
  const double one_shot = Median(21, [&] {
    return Milliseconds(
        [&] { Require(desk.Start("bin/com1/gnomon1").AwaitExit() == 0, "gnomon1"); });
  });
  Report("one-shot run, in line times", one_shot / (13 * BYTE_MILLISECONDS), "", "at most 1.2");

  const double fifteen_zones = Median(5, [&] {
    // Bytes left from the run before would satisfy the wait for the first byte too early.
    desk.line.Rest();
    // Fifteen empty answers, one for each zone, lead to fifteen frames of 11 bytes.
    Program meridian = desk.Start("meridian", std::string(15, '\r'));
    // Timing starts at the first byte, which keeps the program's start and its questions out of
    // the figure.
    desk.line.Await(1);
    return Milliseconds([&] { Require(meridian.AwaitExit() == 0, "meridian"); });
  });
  Report("meridian's 165 bytes, in line times", fifteen_zones / (165 * BYTE_MILLISECONDS), "",
         "at most 1.1");
}

}  // namespace
}  // namespace vezra::rig

int main() {
  vezra::rig::Desk desk;
  desk.PlugInUart();
  desk.UseRealClock();
  std::printf("%-40s %8s %-4s %s\n", "figure", "median", "", "bound");
  vezra::rig::MeasureController(desk);
  vezra::rig::MeasureClockSetters(desk);
}
