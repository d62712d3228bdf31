#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The game as a blind player hears it with Debian's real Orca, in a private X session under
# openbox with its own session and accessibility buses, speech going to speech-dispatcher's
# dummy module and read back from Orca's debug log: STARTS starts in a row, each heard, then a
# whole game played through Orca alone (orca_play.py), with nothing on the game's stderr.
# Where Orca cannot run, the test says so in one line and is skipped (status 77).
# Usage: orca_e2e.sh EXECUTABLE [STARTS]
set -euo pipefail
exe=$1
starts=${2:-40}
here=$(dirname "$0")
source "$here/../harness/xsession.sh"
source "$here/../harness/accessibility.sh"
for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || DoesNotApply "Orca cannot run: $tool is not installed"
done
# What Orca says and how its flat review walks a window change from one series to the next: the
# test reads Orca 43's (Debian 12's). Newer Orca names the window without its role and begins
# review at the window's title.
orca_version=$(orca --version 2>/dev/null) || orca_version=unknown
[[ $orca_version == 43.* ]] ||
    DoesNotApply "this test reads Orca 43's speech and review, and this is Orca $orca_version"
# Orca refuses to start beside another Orca of the same user, whatever session each serves: the
# suites that run at once on one machine take turns, and a user's own Orca rules the test out.
exec {orca_turn}>"${TMPDIR:-/tmp}/mavrilo-orca-$(id -u).lock"
flock -w 900 "$orca_turn" || Fail "another suite's Orca test kept its turn for 15 minutes"
! pgrep -u "$(id -u)" -x orca >/dev/null || DoesNotApply "Orca cannot run: another Orca runs as this user"
LoadGeometry "$exe"

# speech-dispatcher with the dummy module alone, its sound going nowhere, on a socket of the
# session's own; Orca finds it through SPEECHD_ADDRESS.
StartSpeech() {
    local dir=$XSESSION_DIR/speech
    mkdir -p "$dir"
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    cat >"$dir/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
LogDir "$dir"
CONF
    Background speech/out.log speech-dispatcher --run-single --timeout 0 --config-dir "$dir" \
        --module-dir /usr/lib/speech-dispatcher-modules --communication-method unix_socket \
        --socket-path "$dir/socket"
    AwaitStart speech-dispatcher "$LAST_PID" test -S "$dir/socket"
    export SPEECHD_ADDRESS=unix_socket:$dir/socket
}

# Orca with settings of the session's own, its debug log in $ORCA_LOG.
StartOrca() {
    ORCA_LOG=$XSESSION_DIR/orca.log
    GSETTINGS_BACKEND=memory Background orca-output.log /usr/bin/python3 "$here/orca_line_log.py" \
        "$ORCA_LOG" --user-prefs "$XSESSION_DIR/orca-settings"
    AwaitStart Orca "$LAST_PID" grep -q "SPEECH OUTPUT: 'Screen reader on" "$ORCA_LOG"
}

Heard() { grep -c "SPEECH OUTPUT: '$TITLE frame" "$ORCA_LOG" || true; }
# Orca has named the window more often than the $before times it had.
HeardAgain() { [ "$(Heard)" -gt "$before" ]; }

export HOME=$XSESSION_DIR/home
mkdir -p "$HOME"
StartAccessibilityBus
StartXSession
StartSpeech
StartOrca

# Every start is heard: Orca names the window as it comes.
for ((i = 1; i <= starts; i++)); do
    before=$(Heard)
    StartApp "$exe"
    WaitFor HeardAgain || Fail "start $i of $starts was not heard"
    CloseApp
    AppSaidNothing "at start $i"
done
echo "$starts starts in a row, each heard"

before=$(Heard)
StartApp "$exe"
WaitFor HeardAgain || Fail "the game's start was not heard"
/usr/bin/python3 "$here/orca_play.py" "$ORCA_LOG" || Fail "the game played through Orca failed"
AppSaidNothing "during play"
CloseApp
