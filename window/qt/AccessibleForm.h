// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "Form.h"

namespace mavrilo {

class FormWidget;

// Lets Qt build the form's accessible tree (window/AccessibleParts.*) when assistive technology
// first asks for it; until then nothing of it exists.
void InstallAccessibleForm();

// Tells assistive technology what the last event changed, from the form as it was before;
// nothing at all when none is listening.
void AnnounceChanges(FormWidget& widget, const Form& before);

} // namespace mavrilo
