// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlOperations.h"

namespace mavrilo {

// Slides the tile in cell k into its blank neighbour, if it has one, and returns that cell;
// otherwise changes nothing and returns 0.
int MoveTile(ControlOperations& controls, int k);

} // namespace mavrilo
