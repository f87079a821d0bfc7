// What the game page's files share among themselves: the fields each step
// reads and the teardown of a type's controls.
#pragma once

#include <initializer_list>

#include "games.h"
#include "innerscope_texts.h"

namespace innerscope {

// The fields of an input step: ids firstId, firstId + 1, ... and the entry
// slot of each.
struct StepFields {
    int firstId;
    int count;
    int slots[5];
};
StepFields FieldsOfStep(int type, int step);
// Reads the current step's fields into their slots (no check).
void ReadStepFields(HWND window);
// Reads the current step's option groups into TestAnswers[1] (and [2]).
void ReadStepOptions(HWND window);
// Destroys every control the current type can have, whatever the step.
void DestroyTypeControls(HWND window);

// True when the mode is one of the two portrait modes 1 and 3.

}  // namespace innerscope
