// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "FontBook.h"
#include "Form.h"

#include <QImage>
#include <QPainter>

namespace mavrilo {

// Draws the window's client area: the background, then every visible control from the bottom
// of the stacking order to the top.
void PaintForm(QPainter& painter, const Form& form, const FontBook& fonts,
               const QImage& startPicture);

} // namespace mavrilo
