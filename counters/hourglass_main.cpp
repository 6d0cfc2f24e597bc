/*
 * Runs the count-down demo as a program.
 */
#include "counters/count_down_demo.h"
#include "platform/program.h"

int main() { return vezra::RunProgram(vezra::CountDownDemo); }
