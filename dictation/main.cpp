/*
 * Opens the window and lets InitProgram run the whole program inside it.
 */
#include "dictation/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("miradprog", preau::dictation::InitProgram); }
