/*
 * Hands the program's parameters to the shell and returns its exit code.
 */
#include "skyloom.h"

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
    return RunProgram(&skyloom::Parameters, instance, showCommand);
}
