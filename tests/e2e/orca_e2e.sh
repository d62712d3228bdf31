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
Skip() {
    echo "SKIPPED: $*"
    exit 77
}
for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || Skip "Orca cannot run here: $tool is not installed"
done
# Orca refuses to start beside another Orca of the same user.
! pgrep -u "$(id -u)" -x orca >/dev/null || Skip "Orca cannot run here: another Orca runs as this user"
source "$here/../../tools/lib/xsession.sh"
source "$here/../../tools/lib/accessibility.sh"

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
    speech-dispatcher --run-single --timeout 0 --config-dir "$dir" \
        --module-dir /usr/lib/speech-dispatcher-modules --communication-method unix_socket \
        --socket-path "$dir/socket" >"$dir/out.log" 2>&1 &
    XSESSION_PIDS+=($!)
    WaitFor 300 test -S "$dir/socket" || Fail "speech-dispatcher did not start: $(cat "$dir"/*.log)"
    export SPEECHD_ADDRESS=unix_socket:$dir/socket
}

# Orca with settings of the session's own, its debug log in $ORCA_LOG.
StartOrca() {
    ORCA_LOG=$XSESSION_DIR/orca.log
    GSETTINGS_BACKEND=memory /usr/bin/python3 "$here/orca_line_log.py" "$ORCA_LOG" \
        --user-prefs "$XSESSION_DIR/orca-settings" >"$XSESSION_DIR/orca.out" 2>&1 &
    XSESSION_PIDS+=($!)
    WaitFor 600 grep -q "SPEECH OUTPUT: 'Screen reader on" "$ORCA_LOG" ||
        Fail "Orca did not start: $(tail -n 20 "$XSESSION_DIR/orca.out")"
}

Heard() { grep -c "SPEECH OUTPUT: 'Mavrilo frame" "$ORCA_LOG" || true; }

# Closes the window as its close button does and expects status 0, showing the game's output
# otherwise: a sanitizer's report at exit says what went wrong.
CloseGame() {
    wmctrl -c Mavrilo || Fail "wmctrl could not close the window"
    timeout 30 tail --pid="$APP_PID" -f /dev/null || Fail "Mavrilo did not end after closing"
    local status=0
    wait "$APP_PID" || status=$?
    [ "$status" -eq 0 ] || Fail "Mavrilo ended with status $status: $(cat "$XSESSION_DIR/app.log")"
}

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
    WaitFor 300 test "$(Heard)" -gt "$before" || Fail "start $i of $starts was not heard"
    CloseGame
    [ ! -s "$XSESSION_DIR/app.log" ] || Fail "start $i wrote: $(cat "$XSESSION_DIR/app.log")"
done
echo "$starts starts in a row, each heard"

before=$(Heard)
StartApp "$exe"
WaitFor 300 test "$(Heard)" -gt "$before" || Fail "the game's start was not heard"
/usr/bin/python3 "$here/orca_play.py" "$ORCA_LOG" || Fail "the game played through Orca failed"
[ ! -s "$XSESSION_DIR/app.log" ] || Fail "the game wrote during play: $(cat "$XSESSION_DIR/app.log")"
CloseGame
