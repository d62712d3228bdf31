# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# `cpack` builds a Debian package of what `cmake --install` installs, laid out as Debian lays
# out its games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mavrilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Mavrilo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-tile puzzle of fifteen numbered tiles")
# CPack puts the summary above it and indents every line by one space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Mavrilo is the classic fifteen puzzle in one small window: fifteen numbered
tiles and one blank cell on a four by four board. A click on the start
picture deals the tiles and starts the clock; put them back in order and a
banner shows your time. Every deal can be solved.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Mavrilo developers <developers@mavrilo.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://mavrilo.org/")
# The libraries come from the executable itself. The David face comes from culmus, but without
# it the game draws in a serif face, so it is only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS culmus)
# Qt's Wayland plugin matters only where a compositor offers no X11 (XWayland), which the game
# prefers: most Wayland desktops do, so it is suggested rather than pulled into every install.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
set(CPACK_MAVRILO_CHANGELOG_GZ ${MAVRILO_CHANGELOG_GZ})
set(CPACK_MAVRILO_STRIP ${CMAKE_STRIP})
include(CPack)
