/*
 * Opens the window and runs InitProgram in it.
 */
#include "mentalgames/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("voltial3", preau::mentalgames::InitProgram); }
