# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The release's facts, each written once: the version in project(), the date in the newest entry
# of debian/changelog.in. Sets MAVRILO_RELEASE_DATE (2026-12-22) and MAVRILO_RELEASE_MONTH
# (December 2026) for the files that show them, and writes the Debian changelog.
set(MAVRILO_CHANGELOG_SOURCE ${PROJECT_SOURCE_DIR}/debian/changelog.in)

function(mavrilo_read_release_date changelog)
    file(STRINGS ${changelog} trailers REGEX "^ -- ")
    list(GET trailers 0 newest)
    if(NOT newest MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "The newest entry of ${changelog} has no date: ${newest}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(numbers 01 02 03 04 05 06 07 08 09 10 11 12)
    set(names January February March April May June July August September October November December)
    list(FIND abbreviations ${CMAKE_MATCH_2} index)
    if(index EQUAL -1)
        message(FATAL_ERROR "No such month in ${changelog}: ${CMAKE_MATCH_2}")
    endif()
    list(GET numbers ${index} month)
    list(GET names ${index} month_name)
    set(MAVRILO_RELEASE_DATE ${year}-${month}-${day} PARENT_SCOPE)
    set(MAVRILO_RELEASE_MONTH "${month_name} ${year}" PARENT_SCOPE)
endfunction()
mavrilo_read_release_date(${MAVRILO_CHANGELOG_SOURCE})

# configure_file also reruns the configuration when the changelog changes. Debian wants it
# compressed without a name or time stamp, so that builds repeat.
configure_file(${MAVRILO_CHANGELOG_SOURCE} ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
set(MAVRILO_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${MAVRILO_CHANGELOG_GZ}
    COMMAND ${GZIP} -9 -n -c ${PROJECT_BINARY_DIR}/debian/changelog > ${MAVRILO_CHANGELOG_GZ}
    DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
    VERBATIM)
add_custom_target(mavrilo_changelog ALL DEPENDS ${MAVRILO_CHANGELOG_GZ})
