/*
 * Runs the day-counter set-up once as a program.
 */
#include "counters/day_counter_setup.h"
#include "platform/program.h"

int main() { return vezra::RunProgram(vezra::DayCounterSetup); }
