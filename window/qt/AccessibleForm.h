// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "FormEvents.h"

namespace mavrilo {

class FormWidget;

// Lets Qt build the form's accessible tree (window/AccessibleParts.*): the window's own node
// whenever Qt asks for it, which it does as the window shows, and its parts once, when assistive
// technology first asks for more than the window; without assistive technology no part exists.
// Also tells a screen reader of the window's activation once Qt's bridge is up, and keeps the
// bridge's key timeouts off stderr.
void InstallAccessibleForm();

// Tells assistive technology what the last event reported it did; nothing at all when none is
// listening.
void AnnounceReport(FormWidget& widget, const FormReport& report);

} // namespace mavrilo
