// What the reading tests share: texts as 16-bit strings and the two pieces
// that stand between the parts of a composition.
#pragma once

#include <string>

#include "creaseway.h"
#include "readings.h"

namespace cwtest {

using Text = std::u16string;
inline const Text LB = u"\r\n";      // a line break
inline const Text EL = u"\r\n\r\n";  // an empty line

}  // namespace cwtest
