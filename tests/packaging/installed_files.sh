# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# What the game installs under /usr besides the executable, one path a line; the install and
# the package tests add where the executable goes. Meant to be sourced.
DataFiles() {
    cat <<'EOF_FILES'
usr/share/applications/org.mavrilo.Mavrilo.desktop
usr/share/doc/mavrilo/copyright
usr/share/icons/hicolor/128x128/apps/mavrilo.png
usr/share/icons/hicolor/32x32/apps/mavrilo.png
usr/share/icons/hicolor/64x64/apps/mavrilo.png
usr/share/man/man6/mavrilo.6.gz
usr/share/metainfo/org.mavrilo.Mavrilo.metainfo.xml
EOF_FILES
}
