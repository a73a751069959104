# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT

# Software centres show the newest <release> of the metainfo as the installed version, and Debian
# tools the newest entry of the changelog; a version bump in CMake without a new entry in both
# would show the old number next to the new package.
#
#   cmake -DMETAINFO=<file> -DCHANGELOG=<file> -DVERSION=<project version> -P check-release.cmake

foreach(required METAINFO CHANGELOG VERSION)
    if(NOT ${required})
        message(FATAL_ERROR "check-release.cmake needs -D${required}=...")
    endif()
endforeach()

file(READ "${METAINFO}" xml)
# AppStream lists releases newest first.
if(NOT xml MATCHES "<release [^>]*>")
    message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_0 MATCHES "version=\"([^\"]*)\"")
    message(FATAL_ERROR "The newest release in ${METAINFO} has no version")
endif()
set(newest "${CMAKE_MATCH_1}")
if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR
        "The project is version ${VERSION}, but the newest release in ${METAINFO} is ${newest}: "
        "add a <release> entry for ${VERSION} at the top of <releases>.")
endif()

# A Debian changelog starts with its newest entry: "quartigiro (VERSION) DISTRIBUTION; ...".
file(STRINGS "${CHANGELOG}" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^[a-z0-9.+-]+ \\(([^)]*)\\) ")
    message(FATAL_ERROR "${CHANGELOG} does not start with a Debian changelog entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR
        "The project is version ${VERSION}, but the newest entry in ${CHANGELOG} is "
        "${CMAKE_MATCH_1}: add an entry for ${VERSION} at the top.")
endif()
