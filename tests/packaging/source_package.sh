#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Makes the source and binary packages with tools/package into PACKAGE_DIR, for the tests that
# check them.
# Usage: source_package.sh SOURCE_DIR PACKAGE_DIR
set -euo pipefail
source "$(dirname "$0")/../harness/fail.sh"
MakeScratch
MAVRILO_PACKAGE_DIR=$2 "$1/tools/package" >"$scratch/package.log" 2>&1 || Fail "tools/package failed"
