// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "FontBook.h"
#include "Form.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace mavrilo {

// Draws the window's client area within the region: the background, then every visible control
// that reaches into the region, from the bottom of the stacking order to the top.
void PaintForm(QPainter& painter, const Form& form, const FontBook& fonts,
               const QImage& startPicture, const QRegion& region);

} // namespace mavrilo
