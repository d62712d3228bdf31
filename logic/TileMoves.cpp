// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "TileMoves.h"

#include "Board.h"

namespace mavrilo {

int MoveTile(ControlOperations& controls, int k) {
    for (const int j : Neighbours(k)) {
        if (controls.LabelText(CellLabel(j)) == kBlank) {
            // Copy before blanking, so the tile's text is never lost.
            controls.SetLabelText(CellLabel(j), controls.LabelText(CellLabel(k)));
            controls.SetLabelText(CellLabel(k), kBlank);
            return j;
        }
    }
    return 0;
}

} // namespace mavrilo
