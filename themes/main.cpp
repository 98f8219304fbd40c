/*
 * Runs the program in a window under the name bruzprog.
 */
#include "themes/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("bruzprog", preau::themes::InitProgram); }
