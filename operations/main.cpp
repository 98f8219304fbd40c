/*
 * Opens the window and runs the program that InitProgram sets up.
 */
#include "operations/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("voltiprog", preau::operations::InitProgram); }
