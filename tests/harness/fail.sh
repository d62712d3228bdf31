# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# How every test fails and waits. Meant to be sourced, by the session helpers and by any test
# that has no session.

# A test that stops with a reason shows every log kept in $HARNESS_LOGS (the session's folder,
# where there is one), the game's output among them: its own words, or a sanitizer's report,
# say why. It writes to stderr, or inside a wait to the stderr that the wait was given
# (FAIL_OUTPUT), since the polled command's own goes to /dev/null.
Fail() {
    {
        echo "FAIL: $*"
        HarnessLogs
    } >&"${FAIL_OUTPUT:-2}"
    exit 1
}

# A scratch folder, $scratch, for a test without a session; it goes when the shell ends. The
# test keeps its tools' output there as *.log files, which Fail shows and a pass does not.
MakeScratch() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    HARNESS_LOGS=$scratch
}

# A test whose machine lacks what it needs says so at once, in one line.
Lacks() {
    echo "FAIL: this machine lacks $*" >&2
    exit 1
}

# A test that does not apply to this machine: one line, and ctest's status for a skip
# (SKIP_RETURN_CODE in tests/CMakeLists.txt).
DoesNotApply() {
    echo "does not apply here: $*"
    exit 77
}

# A test that cannot run where something it needs, and a developer's machine may lack, is
# missing: skipped there, in one line; under CI (CI=true), which must run every test, it fails
# with that line, so that a suite never passes without having run it.
CannotRun() {
    [ "${CI:-}" = true ] && { echo "FAIL: cannot run under CI: $*" >&2; exit 1; }
    DoesNotApply "$*"
}

# User namespaces, which the kernel refuses inside a plain chroot, for the tools named: without
# them they would fail deep inside, or leave an unpacking hung.
NeedUserNamespaces() {
    timeout "$WAIT_SECONDS" unshare --user --map-root-user --mount --pid --fork true 2>/dev/null ||
        Lacks "user namespaces (a plain chroot refuses them), which $* need"
}

# The commands named, each of which the test needs.
NeedCommands() {
    local command
    for command in "$@"; do
        command -v "$command" >/dev/null || Lacks "the command $command (tools/lib/packages.sh lists its package)"
    done
}

# Each log's last lines: a desktop that loops on an error would bury the reason in thousands.
HarnessLogs() {
    [ -n "${HARNESS_LOGS:-}" ] && [ -d "$HARNESS_LOGS" ] || return 0
    local log lines
    while IFS= read -r -d '' log; do
        lines=$(wc -l <"$log")
        printf -- '--- %s' "${log#"$HARNESS_LOGS"/}"
        [ "$lines" -le 200 ] && echo ":" || echo " ($((lines - 200)) lines before these left out):"
        tail -n 200 "$log"
    done < <(find "$HARNESS_LOGS" -name '*.log' -type f -size +0 -print0 | sort -z)
}

# The one bound of every wait for an event or a state, in seconds: what a loaded machine may
# take, and short of every test's own time limit.
WAIT_SECONDS=${MAVRILO_WAIT_SECONDS:-60}

# The processes, other than this shell and the one that looks, whose environment holds $1, a
# NAME=VALUE that every process started from one that had it inherits. Builtins only, so that
# no helper of its own, marked too, is found.
ProcessesMarked() {
    local entry pid vars var
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
        mapfile -t -d '' vars 2>/dev/null <"$entry/environ" || continue
        for var in "${vars[@]}"; do
            [ "$var" != "$1" ] || { echo "$pid" && break; }
        done
    done
}

# Polls the command until it succeeds, for at most WAIT_SECONDS.
WaitFor() {
    local end=$((SECONDS + WAIT_SECONDS)) output status=0
    exec {output}>&2
    until FAIL_OUTPUT=$output "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || { status=1 && break; }
        sleep 0.1
    done
    exec {output}>&-
    return "$status"
}

# Waits until the command after $2 succeeds while the process $2 lives: a program that ends
# before it is ready fails the test at once, named $1, with every log.
AwaitStart() {
    local name=$1 pid=$2
    shift 2
    WaitFor ReadyOrEnded "$pid" "$@" && kill -0 "$pid" 2>/dev/null || {
        kill -0 "$pid" 2>/dev/null && Fail "$name did not start" || Fail "$name ended before it was ready"
    }
}
ReadyOrEnded() {
    local pid=$1
    shift
    ! kill -0 "$pid" 2>/dev/null || "$@"
}
