# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The private session is the tests' harness, tests/harness/xsession.sh; this keeps tools/bench
# working until it sources that itself.
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/harness/xsession.sh"
