/*
 * Starts the program by passing innerscope's parameters on to RunProgram.
 */
#include "innerscope.h"

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int showCommand) {
    return RunProgram(&innerscope::Parameters, instance, showCommand);
}
