#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The game as a blind player hears it with Debian's real Orca, in a private X session under
# openbox with its own session and accessibility buses, speech going to speech-dispatcher's
# dummy module and read back from Orca's debug log: STARTS starts in a row, each heard unless
# Orca logs that it took the new window for a closed one, then a whole game played through Orca
# alone (orca_play.py), with nothing on the game's stderr. Orca runs in a pid namespace of its
# own, so that it meets no other Orca. Where Orca cannot run, or is an Orca that
# orca_readings.py has no row for, the test says so in one line and is skipped (status 77), or
# under CI fails.
# READER says when Orca comes: "first", before the game, as above; or switched on once the game
# shows, with no starts before: "status", where the accessibility bus runs with its status off
# (a desktop session before its screen reader is switched on), or "bus", where Orca starts the
# bus too. DESKTOP is the session's: "openbox"; "gnome", GNOME Shell on X11, or on Wayland
# without XWayland where the Shell has no X11 mode; or "gnome-wayland", GNOME's Wayland session,
# the Shell on Wayland with XWayland. The Shell starts the accessibility bus itself as it
# starts, with its status off, as in a GNOME session before its screen reader is switched on;
# there the bus never comes after the game. GAME says what Orca finds: "unplayed", the game as it starts, or
# "dealt", where Orca comes late to a game dealt and two tiles moved with the mouse, its clock
# running, as a player who switches the screen reader on mid-game finds it.
# Usage: orca_e2e.sh EXECUTABLE [STARTS [READER [DESKTOP [GAME]]]]
set -euo pipefail
exe=$1
starts=${2:-40}
reader=${3:-first}
desktop=${4:-openbox}
game=${5:-unplayed}
case $reader in first | status | bus) ;; *) Fail "no such time for Orca to come: $reader" ;; esac
case $desktop in openbox | gnome | gnome-wayland) ;; *) Fail "no such desktop: $desktop" ;; esac
case $reader:$game in *:unplayed | status:dealt | bus:dealt) ;; *) Fail "Orca, $reader, cannot find the game $game" ;; esac
here=$(dirname "$0")
source "$here/../harness/desktopsession.sh"
source "$here/../harness/accessibility.sh"
for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || CannotRun "Orca cannot run: $tool is not installed"
done
NeedOwnPidNamespace
LoadGeometry "$exe"
# What this Orca says and how its review walks the window, from its row in orca_readings.py.
# Read from Orca's module, not by running `orca --version`, whose process, named orca, a user's
# Orca starting just then would take for another Orca, and refuse to start.
orca_version=$(/usr/bin/python3 -c 'from orca.orca_platform import version; print(version)')
reading=$(/usr/bin/python3 "$here/orca_readings.py" "$orca_version" "$TITLE") || {
    [ $? -eq 77 ] && CannotRun "$reading"
    Fail "orca_readings.py failed: $reading"
}
eval "$reading"
export ORCA_VERSION=$orca_version
# Orca 43 under GNOME Shell 43 on Wayland gets the keys that orca_play.py presses through
# Mutter's remote desktop out of order, a release before its press, as it makes its keymap
# again at each (Debian 12, 2 January 2027); that pairing is left out, and says so.
if [ "$desktop" = gnome-wayland ] && [ "${orca_version%%.*}" = 43 ]; then
    echo "left out: Orca $orca_version under GNOME Shell on Wayland gets this test's keys out of order"
    exit 77
fi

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

# Orca with settings of the session's own, its debug log in $ORCA_LOG. An Orca whose review
# follows the focus is told not to, as a player who reviews a window without focus tells it:
# its review then stays on the object it reads when that object's text changes.
StartOrca() {
    ORCA_LOG=$XSESSION_DIR/orca.log
    local backend=memory
    if [ "$ORCA_REVIEW_FOLLOWS" = 1 ]; then
        backend=keyfile
        local settings=${XDG_CONFIG_HOME:-$HOME/.config}/glib-2.0/settings
        mkdir -p "$settings"
        printf '[org/gnome/orca/default/flat-review]\nfocus-tracking=%s\n' "'off'" \
            >"$settings/keyfile"
    fi
    GSETTINGS_BACKEND=$backend Background orca-output.log InOwnPidNamespace /usr/bin/python3 \
        "$here/orca_line_log.py" "$ORCA_LOG" --user-prefs "$XSESSION_DIR/orca-settings"
    AwaitStart Orca "$LAST_PID" grep -q "SPEECH OUTPUT: 'Screen reader on" "$ORCA_LOG"
}

Heard() { grep -cE "SPEECH OUTPUT: '$ORCA_WINDOW_SPOKEN\.?'" "$ORCA_LOG" || true; }
# The window activations that Orca ignored, taking the new window for a dead one.
Mistaken() {
    grep -A1 -F "OBJECT EVENT WINDOW:ACTIVATE" "$ORCA_LOG" | grep -c "Ignoring defunct object" ||
        true
}
# Orca has named the window more often than the $before times it had, or, where this Orca may
# take a new window for the last one that closed, ignored more of its activations than the
# $mistaken times it had.
HeardAgain() { [ "$(Heard)" -gt "$before" ]; }
HeardOrMistaken() {
    HeardAgain || { [ "$ORCA_MISTAKES_RESTART" = 1 ] && [ "$(Mistaken)" -gt "$mistaken" ]; }
}
# What Orca has spoken, an utterance a line.
Said() { sed -nE "s/.*SPEECH OUTPUT: '([^']*)' ?[[{].*/\1/p" "$ORCA_LOG"; }
NamedTwiceInARow() {
    Said | awk -v named="^${ORCA_WINDOW_SPOKEN}[.]?\$" \
        '$0 ~ named { if (last) twice = 1; last = 1; next } { last = 0 } END { exit !twice }'
}
# How often Orca has forgotten the objects it knew dead, which it does each minute.
Forgot() { grep -c "AXObject: Clearing local cache" "$ORCA_LOG" || true; }
ForgotAgain() { [ "$(Forgot)" -gt "$forgot" ]; }

export HOME=$XSESSION_DIR/home
mkdir -p "$HOME"
# GNOME Shell starts the accessibility bus itself as it starts, before any program, with its
# status off: there the bus is only offered, and comes before the game.
case $reader:$desktop in
first:*) StartAccessibilityBus ;;
status:openbox) StartAccessibilityBusSwitchedOff ;;
status:gnome* | bus:openbox) OfferAccessibilityBus ;;
bus:gnome*) Fail "GNOME Shell starts the accessibility bus before any program" ;;
esac
# The player holds each key until Orca has answered it, as a hand does, and the X server repeats
# no key held.
if [ "$desktop" = gnome ] && ShellHasX11Mode; then
    StartGnomeShell -r
    WaitFor AccessibilityBusRuns || Fail "GNOME Shell did not start the accessibility bus"
elif [ "$desktop" = gnome ] || [ "$desktop" = gnome-wayland ]; then
    # A Shell with no X11 mode runs here as a headless Wayland compositor without XWayland, and
    # GNOME's Wayland session as one with it: Orca hears the player's keys through the Shell's
    # keyboard monitor, which orca_play.py presses through a remote desktop session of Mutter's,
    # and the window is closed by a signal, as the game may be a Wayland client.
    StartGnomeShellOnWayland "$([ "$desktop" = gnome-wayland ] && echo xwayland)"
    WaitFor AccessibilityBusRuns || Fail "GNOME Shell did not start the accessibility bus"
    CloseApp() { TerminateApp; }
else
    StartXSession -r
fi
StartSpeech
# Where Orca comes late, the game shows before any screen reader runs; Orca, switched on then,
# turns the status on, and names the window once the game has joined; that game is played.
if [ "$reader" != first ]; then
    starts=0
    StartApp "$exe"
fi
# The deal leaves the blank in the last cell: the tile left of it moves right, and the one above
# the blank's new place down. The clock then runs into its second second, as Orca comes.
if [ "$game" = dealt ]; then
    [ -z "${WAYLAND_DISPLAY:-}" ] || Fail "the mouse that deals the game is an X client's"
    ClickAt "$StartPictureX" "$StartPictureY"
    ClickCell 15
    ClickCell 11
    sleep 2
fi
export GAME_DEALT=$([ "$game" = dealt ] && echo 1 || echo 0)
StartOrca

# Every start is heard: Orca names the window as it comes, unless this Orca itself logs that it
# ignored the window's activation as a dead object's.
heard=0
for ((i = 1; i <= starts; i++)); do
    before=$(Heard)
    mistaken=$(Mistaken)
    StartApp "$exe"
    WaitFor HeardOrMistaken || Fail "start $i of $starts was not heard"
    HeardAgain && heard=$((heard + 1))
    CloseApp
    AppSaidNothing "at start $i"
done
if [ "$starts" -eq 0 ]; then
    true
elif [ "$heard" -eq "$starts" ]; then
    echo "$starts starts in a row, each heard"
else
    echo "$starts starts in a row, $heard heard; Orca $orca_version ignored the others'" \
        "activation as a dead window's"
fi

# The game played starts once such an Orca has forgotten the windows that closed, as a game
# started a minute after the last would, so that Orca hears all of it. Orca forgets once a
# minute, whatever the machine's load: this one wait is bound a minute later than the others.
if [ "$ORCA_MISTAKES_RESTART" = 1 ] && [ "$starts" -gt 0 ]; then
    forgot=$(Forgot)
    WAIT_SECONDS=$((WAIT_SECONDS + 60)) WaitFor ForgotAgain || Fail "Orca never forgot the closed windows"
fi
if [ "$reader" = first ]; then
    before=$(Heard)
    StartApp "$exe"
    WaitFor HeardAgain || Fail "the game's start was not heard"
else
    before=0
    WaitFor HeardAgain || Fail "the window was not heard when Orca came after the game"
    # A reader that came late hears of the window once, however many ways the game joined: a
    # second report of its activation would follow the first within the second. Only once Orca
    # has been drawn to another object, as GNOME Shell's own claims draw Orca 43 while it
    # starts, is the window named again, as Orca comes back to it.
    sleep 2
    ! NamedTwiceInARow || Fail "Orca named the window twice in a row when it came after the game:
$(Said)"
    echo "Orca, switched on after the game showed ($reader), said:"
    Said | sed 's/^/  /'
fi
/usr/bin/python3 "$here/orca_play.py" "$ORCA_LOG" || Fail "the game played through Orca failed"
AppSaidNothing "during play"
CloseApp
