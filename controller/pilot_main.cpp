/*
 * Runs the interactive controller as a program.
 */
#include "controller/controller.h"
#include "platform/program.h"

int main() { return vezra::RunProgram(vezra::RunController); }
