/*
 * Opens a window for sorbaprog and runs the contest in it.
 */
#include "information/contest/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("sorbaprog", preau::contest::InitProgram); }
