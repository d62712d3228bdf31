// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <QImage>

namespace mavrilo {

// The pictures the executable carries, drawn from its own pages or inflated when first asked
// for.

// The start picture drawn for the smallest scale at or above the device pixel ratio (the largest
// beyond it), so that Qt at most scales it down; its own ratio makes it paint at its logical
// size.
[[nodiscard]] QImage StartPictureFor(qreal devicePixelRatio);

[[nodiscard]] QImage IconPicture();

} // namespace mavrilo
