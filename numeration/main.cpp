/*
 * Runs InitProgram in a window and returns that window's result as exit status.
 */
#include "numeration/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("daxilprog", preau::numeration::InitProgram); }
