/*
 * Starts the program by handing Creaseway's parameters to the shell's RunProgram.
 */
#include "creaseway.h"

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
    return RunProgram(&creaseway::Parameters, instance, showCommand);
}
