// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

namespace mavrilo {

// Opens /dev/null on each of descriptors 0 to 2 that whoever started us left closed: the next
// file opened, the display's connection say, would take it, and a warning meant for stderr
// would then go into that file. Ends the process with status 1 where even that fails.
void OpenStandardDescriptors();

} // namespace mavrilo
