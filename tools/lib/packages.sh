# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The Debian packages the project's commands need, how they get installed, and how many jobs
# the builds run. Meant to be sourced by the commands.

# Installs what is missing of the packages named, after saying what that takes. A name may offer
# alternatives, "new|old", as Debian's fields do: one of them installed will do, and apt installs
# the first that the release has, so that a package renamed between releases gets its real name.
EnsurePackages() {
    local missing=()
    local package
    for package in "$@"; do
        IsInstalled "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Reading apt's package lists to install what is missing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -q
    local chosen=()
    for package in "${missing[@]}"; do chosen+=("$(FirstAvailable "$package")"); done
    SayInstallCost "${chosen[@]}"
    # apt-get's own lines show the progress: each download, unpacking and setting up.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o Dpkg::Use-Pty=0 "${chosen[@]}"
    # A font package set up after fontconfig (culmus rewrites a font folder's index) leaves the
    # system's font cache stale, and the first program to draw text would rewrite it.
    if command -v fc-cache >/dev/null; then "${sudo[@]}" fc-cache -s; fi
}

# Whether one of the alternatives in $1 ("new|old") is installed.
IsInstalled() {
    local name
    for name in ${1//|/ }; do
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' && return 0
    done
    return 1
}

# The first of the alternatives in $1 that apt can install here; the first of all where none
# can, so that apt names what is missing.
FirstAvailable() {
    local name
    for name in ${1//|/ }; do
        LC_ALL=C apt-cache policy "$name" 2>/dev/null | grep -q '^  Candidate: [^(]' &&
            { echo "$name"; return 0; }
    done
    echo "${1%%|*}"
}

# One line, before anything is installed, of what installing the packages named takes: how many
# packages with what they need, what apt downloads and what they fill once unpacked.
SayInstallCost() {
    local names count download disk
    names=$(LC_ALL=C apt-get install -s -q --no-install-recommends "$@" 2>/dev/null |
        awk '$1 == "Inst" { print $2 }')
    count=$(grep -c . <<<"$names" || true)
    download=$(LC_ALL=C apt-get install -qq --print-uris --no-install-recommends "$@" 2>/dev/null |
        awk '{ bytes += $3 } END { printf "%.0f", bytes / 1e6 }')
    # shellcheck disable=SC2086 # one package name a line
    disk=$( [ -z "$names" ] || apt-cache show --no-all-versions $names 2>/dev/null |
        awk '/^Installed-Size:/ { kibibytes += $2 } END { printf "%.0f", kibibytes * 1024 / 1e6 }')
    echo "Installing $count packages: ${download:-0} MB to download, ${disk:-0} MB on disk" >&2
}

# What building the game needs.
# culmus, which gives the game's David CLM face, is fonts-culmus from Debian 13 on, where culmus
# is left as a transitional package.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core
    'fonts-culmus|culmus')

# What building the Debian packages needs on top: the rest of debian/control's Build-Depends,
# and fakeroot, as Debian 12's dpkg builds the binary packages as root where debian/control
# does not say otherwise.
PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper libxcb1-dev qt6-base-dev cmake fakeroot)

# What tools/make-assets needs, beside the build's packages for the geometry writer, to draw the
# pictures: Python's imaging library and the culmus face the start picture's word is drawn in.
ASSET_PACKAGES=(python3 python3-pil 'fonts-culmus|culmus')

# What checking the Debian packages as Debian does needs: mmdebstrap to make a minimal Debian
# root, sbuild to build in it, autopkgtest to test the installed package in it, all three in a
# user namespace (uidmap); reprotest, with faketime and disorderfs for its variations of the
# time and the order of files, and diffoscope to show a difference; and iproute2, whose ip
# sbuild runs but only recommends from Debian 13 on.
DEBIAN_CHECK_PACKAGES=(mmdebstrap sbuild autopkgtest uidmap reprotest faketime disorderfs
    diffoscope-minimal iproute2)

# What tools/test-in-root needs: mmdebstrap to make the root, git to clone into it,
# slirp4netns to give its network namespace a way out, ip to bring up its loopback, and
# pivot_root, which unstable's util-linux leaves to util-linux-extra.
ROOT_PACKAGES=(mmdebstrap git slirp4netns iproute2 util-linux-extra)

# What running the game in a private X session needs (tests/harness/xsession.sh): a real X server
# with a window manager and a session bus, and tools to click on it, read its screen and query
# its windows.
X_SESSION_PACKAGES=(xvfb openbox dbus-daemon xdotool x11-utils wmctrl imagemagick)

# What apt brings with the game's libraries where recommends are installed, as on every desktop,
# and that changes what the game does: Qt's GTK platform theme (recommended by libqt6gui6), which
# Qt loads under GNOME and the other GTK desktops unless the game keeps it out. The rest of those
# recommends (Qt's translations, GTK's tools, GLib's data) change nothing the game does.
RECOMMENDED_PACKAGES=(qt6-gtk-platformtheme)

# What hearing the game as a blind player does needs (tests/e2e/orca_e2e.sh): Debian's screen
# reader, speech-dispatcher, whose dummy module takes its speech, and the X libraries whose test
# keyboard the player's keys are pressed on.
SCREEN_READER_PACKAGES=(orca speech-dispatcher libx11-6 libxtst6)

# What the tests need on top: the unit-test framework; the X session, xauth for a display that
# asks for a cookie and fontconfig to ready the font cache; a Wayland compositor that can take
# screenshots, and Qt's plugin for it; the desktop files' validators; the packaging tools and
# Debian's checkers of packages and licences; strace; Qt's private platform API, which switches
# accessibility on offscreen; a private session bus with at-spi's accessibility bus, and Python's
# AT-SPI client to read the game as a screen reader does; and the real desktops of
# tests/harness/desktopsession.sh: GNOME Shell with a system bus of its own too and Python's GLib
# binding to ask it for its windows, and XWayland, through which GNOME's Wayland session runs its
# X clients, the game among them, sway with grim to take its screenshots.
TEST_PACKAGES=(libgtest-dev "${X_SESSION_PACKAGES[@]}" xauth fontconfig
    weston qt6-wayland desktop-file-utils appstream strace binutils "${PACKAGE_PACKAGES[@]}"
    lintian licensecheck qt6-base-private-dev dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    gir1.2-atspi-2.0 gnome-shell python3-gi xwayland sway grim "${DEBIAN_CHECK_PACKAGES[@]}"
    "${RECOMMENDED_PACKAGES[@]}" "${SCREEN_READER_PACKAGES[@]}")

# Parallel jobs for builds and ctest, one a core unless MAVRILO_JOBS caps them on a shared
# machine.
if [ -n "${MAVRILO_JOBS:-}" ] && ! [[ $MAVRILO_JOBS =~ ^[1-9][0-9]*$ ]]; then
    echo "MAVRILO_JOBS must be a whole number of jobs, 1 or more." >&2
    exit 2
fi
Jobs() { echo "${MAVRILO_JOBS:-$(nproc)}"; }
