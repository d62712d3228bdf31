# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Installing a build under a prefix, and taking it away again with every folder the install
# made and none that was there before. Meant to be sourced by tools/install and its test.

# Installs the build $1 under the prefix $2, stripped, and keeps in the folder $3 what the
# uninstall reads: install_manifest.txt, every file put down, and install_folders.txt, every
# folder made, deepest first. Uses sudo only where the user cannot write. DESTDIR stages the
# files elsewhere, as packagers do.
InstallBuild() {
    local build=$1 prefix=$2 record=$3
    local staging target
    # The folders the install makes are those of a staged install that are missing beforehand.
    staging=$(mktemp -d)
    DESTDIR=$staging cmake --install "$build" --prefix "$prefix" >/dev/null
    (cd "$staging" && find . -mindepth 1 -type d | sed 's|^\.||') | while IFS= read -r folder; do
        [ -e "${DESTDIR:-}$folder" ] || echo "${DESTDIR:-}$folder"
    done | LC_ALL=C sort -r >"$staging.folders"
    rm -rf "$staging"

    # sudo only where the user cannot write: the prefix, or the nearest folder above it that
    # exists already.
    target=$(realpath -m "${DESTDIR:-/}/$prefix")
    while [ ! -e "$target" ]; do target=$(dirname "$target"); done
    local sudo=()
    [ -w "$target" ] || sudo=(sudo)
    "${sudo[@]}" cmake --install "$build" --prefix "$prefix" --strip
    # cmake --install writes its manifest into the build; a root-owned one would stop the next
    # package build, and that build overwrites it.
    [ ${#sudo[@]} -eq 0 ] || sudo chown "$(id -u):$(id -g)" "$build/install_manifest.txt"
    mkdir -p "$record"
    cp "$build/install_manifest.txt" "$record/install_manifest.txt"
    mv "$staging.folders" "$record/install_folders.txt"
}

# Removes what InstallBuild recorded in the folder $1: its files, then each folder it made that
# is empty now. Uses sudo only where the user cannot write.
UninstallBuild() {
    local record=$1
    local manifest=$record/install_manifest.txt folders=$record/install_folders.txt
    [ -f "$manifest" ] || { echo "Nothing to uninstall: $manifest lists no install." >&2; return 1; }
    local sudo=()
    [ -w "$(dirname "$(head -n 1 "$manifest")")" ] || sudo=(sudo)
    xargs -r -d '\n' "${sudo[@]}" rm -f -- <"$manifest"
    [ ! -f "$folders" ] || xargs -r -d '\n' "${sudo[@]}" rmdir --ignore-fail-on-non-empty -- <"$folders"
    # cmake ends its manifest's last line without a newline.
    echo "Removed the $(grep -c '' "$manifest") files installed and the" \
        "$(cat "$folders" 2>/dev/null | wc -l) folders made for them." >&2
    rm -f "$manifest" "$folders"
}
