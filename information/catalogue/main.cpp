/*
 * Opens the worksheet catalogue in a window, starting from its InitProgram.
 */
#include "information/catalogue/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("pelumari", preau::catalogue::InitProgram); }
