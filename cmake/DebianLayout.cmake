# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Run by cpack on its staging tree, before it builds the Debian package: Debian's games live in
# /usr/games, where `cmake --install` keeps bin/; Debian strips the compiler's notes too, as
# dh_strip does; and a Debian package carries its changelog.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(RENAME ${usr}/bin ${usr}/games)
execute_process(COMMAND ${CPACK_MAVRILO_STRIP} --remove-section=.comment ${usr}/games/mavrilo
    COMMAND_ERROR_IS_FATAL ANY)

set(changelog ${usr}/share/doc/mavrilo/changelog.gz)
file(COPY_FILE ${CPACK_MAVRILO_CHANGELOG_GZ} ${changelog})
# The copy would take the builder's umask.
file(CHMOD ${changelog} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
