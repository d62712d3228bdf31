# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# The release's facts, each written once, in the newest entry of debian/changelog: sets
# MAVRILO_VERSION (1.0.0) for project(), and MAVRILO_RELEASE_DATE (2026-12-22) and
# MAVRILO_RELEASE_MONTH (December 2026) for the files that show them. Included before project(),
# which takes the version from here.
set(MAVRILO_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
# A new entry configures the build afresh.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MAVRILO_CHANGELOG})

function(mavrilo_read_release changelog)
    file(STRINGS ${changelog} heads REGEX "^[a-z0-9][a-z0-9.+-]* \\(")
    list(GET heads 0 newest_head)
    # An epoch and a Debian revision belong to the package, not to the program.
    if(NOT newest_head MATCHES "^[^ ]+ \\(([0-9]+:)?([0-9]+(\\.[0-9]+)*)(-[^)]*)?\\)")
        message(FATAL_ERROR "The newest entry of ${changelog} has no version: ${newest_head}")
    endif()
    set(MAVRILO_VERSION ${CMAKE_MATCH_2} PARENT_SCOPE)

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
mavrilo_read_release(${MAVRILO_CHANGELOG})

# The project's home, once it has one, is the Homepage of debian/control, and the software
# catalogue's description names it too.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/control MAVRILO_HOMEPAGE REGEX "^Homepage:")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/../debian/control)
list(TRANSFORM MAVRILO_HOMEPAGE REPLACE "^Homepage: *" "")
if(MAVRILO_HOMEPAGE)
    set(MAVRILO_METAINFO_HOMEPAGE "  <url type=\"homepage\">${MAVRILO_HOMEPAGE}</url>")
endif()
