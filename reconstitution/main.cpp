/*
 * Starts the program by handing InitProgram to the shared window runner.
 */
#include "reconstitution/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("plovprog", preau::reconstitution::InitProgram); }
