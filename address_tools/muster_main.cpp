/*
 * Runs the single pass over the addresses as a program.
 */
#include "address_tools/address_tools.h"
#include "platform/program.h"

int main() { return vezra::RunProgram(vezra::AddressShowPass); }
