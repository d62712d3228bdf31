#pragma once

#include "ControlOperations.h"

namespace mavrilo {

// Slides the tile in cell k into its blank neighbour, if it has one; otherwise changes nothing.
void MoveTile(ControlOperations& controls, int k);

} // namespace mavrilo
