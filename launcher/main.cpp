/*
 * Opens a window for depart and runs the launcher in it.
 */
#include "launcher/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("depart", preau::launcher::InitProgram); }
