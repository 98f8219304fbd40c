/*
 * Runs the word-quiz program in a window, starting from InitProgram.
 */
#include "toolkit/window/window.h"
#include "wordquiz/program.h"

int main() { return preau::RunInWindow("korvprog", preau::wordquiz::InitProgram); }
