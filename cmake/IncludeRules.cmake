# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Mavrilo developers
# Who may include whom. Each target sees only the headers of what it links, but a system header
# (Qt's, libxcb's) is on every target's path; so each folder's sources are read here as well,
# and the configuration fails where one includes what its layer must not. Editing a source
# configures again, so the rules hold on every build.
#
# CheckIncludes(FOLDER [USES FOLDER...] [FORBIDS REGEX] [SHUNS REGEX]): a quoted include in
# FOLDER names a header of FOLDER itself or of a folder it USES; an angled one never matches
# FORBIDS; no line at all matches SHUNS, for what a header allowed there declares too.
function(CheckIncludes folder)
    cmake_parse_arguments(PARSE_ARGV 1 rule "" "FORBIDS;SHUNS" "USES")
    set(known)
    foreach(dir IN ITEMS ${folder} ${rule_USES})
        file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND known ${headers})
    endforeach()
    file(GLOB sources ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include ")
        foreach(include IN LISTS includes)
            if(include MATCHES "^#include \"(.*)\"" AND NOT CMAKE_MATCH_1 IN_LIST known)
                message(FATAL_ERROR "${source}: ${folder}/ may not include \"${CMAKE_MATCH_1}\"")
            endif()
            if(rule_FORBIDS AND include MATCHES "^#include <((${rule_FORBIDS}).*)>")
                message(FATAL_ERROR "${source}: ${folder}/ may not include <${CMAKE_MATCH_1}>")
            endif()
        endforeach()
        if(rule_SHUNS)
            file(STRINGS ${source} shunned REGEX "${rule_SHUNS}")
            if(shunned)
                list(GET shunned 0 first)
                message(FATAL_ERROR "${source}: ${folder}/ may not use ${rule_SHUNS}: ${first}")
            endif()
        endif()
    endforeach()
endfunction()

# No toolkit and no window system below the binding; X11 calls only in their own folder. Start-up
# never asks Qt for its connection to the display (<QGuiApplication> declares the native
# interfaces that would give it): it watches that connection by its socket alone, and reaches
# the X server only through a connection of its own that asks why a start failed. Nothing names
# app/ as a folder it uses.
set(TOOLKIT "Q|xcb/|X11/|wayland")
set(X11 "xcb/|X11/|QtGui/qguiapplication_platform.h")
CheckIncludes(logic FORBIDS ${TOOLKIT})
CheckIncludes(window USES logic FORBIDS ${TOOLKIT})
CheckIncludes(window/desktop FORBIDS ${TOOLKIT})
CheckIncludes(window/qt USES window logic window/desktop window/qt/x11 FORBIDS ${X11})
CheckIncludes(window/qt/x11)
CheckIncludes(app USES window/qt window/desktop SHUNS "nativeInterface|QNativeInterface")
