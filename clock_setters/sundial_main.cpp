/*
 * Sends the computer's time once, in 12-hour form, to all units.
 */
#include "clock_setters/time_senders.h"
#include "platform/program.h"

int main() { return vezra::RunProgram(vezra::SendTime12H); }
