/*
 * Hands `InitProgram` to the window runner and returns its result as exit code.
 */
#include "cabinet/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("tolveprog", preau::cabinet::InitProgram); }
