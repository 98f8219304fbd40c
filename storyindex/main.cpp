/*
 * Starts the story game in a window and returns the window runner's result.
 */
#include "storyindex/program.h"
#include "toolkit/window/window.h"

int main() { return preau::RunInWindow("vunkprog", preau::storyindex::InitProgram); }
