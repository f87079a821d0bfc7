/*
 * Starts Fatewick by handing its parameters to the shell's RunProgram.
 */
#include "fatewick.h"

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
    return RunProgram(&fatewick::Parameters, instance, showCommand);
}
