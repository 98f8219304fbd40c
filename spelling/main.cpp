/*
 * Runs the spelling program in a window and returns RunInWindow's result as the exit code.
 */
#include "spelling/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("mezkaprog", preau::spelling::InitProgram); }
