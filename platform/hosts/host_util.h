// Pieces the hosts share: the machine's clock, PNG output of the screen, and
// the safe answer of a message box nobody answered.
#pragma once

#include <string>

#include "internal.h"

namespace lf::hosts {

// Milliseconds since the machine booted, wrapping at 2^32 like GetTickCount.
DWORD BootMillis();
// Blocks the calling thread for `ms` milliseconds of real time.
void RealSleep(DWORD ms);

// Writes the surface as an 8-bit RGB PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const Surface& surface);

// The answer a box takes when nobody answers it: No where the box offers it,
// otherwise OK.
int SafeAnswer(UINT type);

// "CAPTION | TEXT" with line breaks written as \n, for one-line logs.
std::string BoxLine(LPCWSTR caption, LPCWSTR text);

}  // namespace lf::hosts
