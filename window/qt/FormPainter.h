// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "FontBook.h"
#include "Form.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QString>

namespace mavrilo {

// Draws the window's client area within the region: the background, then every visible control
// that reaches into the region, from the bottom of the stacking order to the top.
void PaintForm(QPainter& painter, const Form& form, const FontBook& fonts,
               const QImage& startPicture, const QRegion& region);

// The pixels a control covers when drawn with the text; nothing it draws falls outside them.
[[nodiscard]] QRect DrawnRect(const ControlLayout& control, const QFont& font, const QString& text);

} // namespace mavrilo
