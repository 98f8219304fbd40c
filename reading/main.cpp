/*
 * Gives the toolkit the reading program's start function to run.
 */
#include "reading/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("taviprog", preau::reading::InitProgram); }
