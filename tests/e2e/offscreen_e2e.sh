#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Headless, on Qt's offscreen platform, the game starts, shows its window and waits for events
# like anywhere else, with no display at all and nothing to say; SIGTERM ends it. A probe
# plugin (PLUGIN_DIR/generic) reports the windows shown once the event loop runs.
# Usage: offscreen_e2e.sh EXECUTABLE PLUGIN_DIR
set -euo pipefail
exe=$1
source "$(dirname "$0")/../harness/waylandsession.sh"
LoadGeometry "$exe"
UseOffscreen "$2"
StartApp "$exe"
[ "$(ProbeReport)" = "$TITLE $(ClientSize)" ] ||
    Fail "in its event loop, $TITLE shows not just its $(ClientSize) window: $(ProbeReport)"
TerminateApp
AppSaidNothing
echo "offscreen end-to-end: all checks passed"
