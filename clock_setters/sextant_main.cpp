/*
 * Runs the zone clock setter for four 12-hour units, addressed in descending order.
 */
#include "clock_setters/zone_clock_setter.h"
#include "platform/program.h"

int main() {
  return vezra::RunProgram([] { vezra::SetZoneClocks(vezra::SEXTANT); });
}
