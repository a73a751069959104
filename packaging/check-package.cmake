# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT

# Debian's own checks on the package of this build, as `make package` makes it.
#
#   cmake -DPACKAGE_DIR=<scratch folder> -DCPACK=<cpack> -DCPACK_CONFIG=<CPackConfig.cmake>
#         -DAPP_ID=<reverse-DNS id> -DCHECK=<check> -P check-package.cmake
#
# CHECK is one of:
#   build          empties the folder, builds the package into it and unpacks it under root/
#   lintian        lintian --pedantic --info: fails on any error (E:) or warning (W:)
#   desktop_entry  desktop-file-validate on the packaged menu entry: fails on any error, warning
#                  or hint
#   metainfo       appstreamcli validate --no-net --pedantic on the packaged AppStream data, and
#                  validate-tree on the whole unpacked package: fails on any error or warning
#                  (and, for validate, any other issue but a pedantic one)
#   homepage       the package's Homepage, the AppStream data's home page and the address the
#                  program's link opens are all HOMEPAGE, and the copyright file's Source is
#                  UPSTREAM_SOURCE: the one setting QUARTIGIRO_HOMEPAGE names them all
#
# A check whose tool is not installed prints "SKIPPED: ..." and ends, which CTest reports as a
# skip (SKIP_REGULAR_EXPRESSION).

foreach(required PACKAGE_DIR CHECK)
    if(NOT ${required})
        message(FATAL_ERROR "check-package.cmake needs -D${required}=...")
    endif()
endforeach()
set(root "${PACKAGE_DIR}/root")

if(CHECK STREQUAL "build")
    file(REMOVE_RECURSE "${PACKAGE_DIR}")
    execute_process(
        COMMAND "${CPACK}" --config "${CPACK_CONFIG}" -G DEB -B "${PACKAGE_DIR}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cpack failed (${result}):\n${output}")
    endif()
    file(GLOB packages "${PACKAGE_DIR}/*.deb")
    list(LENGTH packages count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "cpack made ${count} packages, wanted one:\n${output}")
    endif()
    execute_process(COMMAND dpkg-deb --extract ${packages} "${root}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb cannot unpack ${packages}")
    endif()
    message(STATUS "Built and unpacked ${packages}")
    return()
endif()

file(GLOB package "${PACKAGE_DIR}/*.deb")
if(NOT package)
    message(FATAL_ERROR "No package in ${PACKAGE_DIR}: the packaging.package_builds test makes it")
endif()

# Runs a checker, shows all it said, and fails when it exits with an error or says a line that
# matches `bad_lines` (a regular expression for one line).
function(run_checker bad_lines)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    list(JOIN ARGN " " command)
    message("$ ${command}\n${output}")
    string(REPLACE "\n" ";" lines "${output}")
    set(bad)
    foreach(line IN LISTS lines)
        if(line MATCHES "${bad_lines}")
            list(APPEND bad "${line}")
        endif()
    endforeach()
    if(bad)
        list(JOIN bad "\n  " report)
        message(FATAL_ERROR "${command} found:\n  ${report}")
    endif()
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${command} failed (${result})")
    endif()
endfunction()

function(need tool variable)
    find_program(${variable} ${tool})
    if(NOT ${variable})
        message("SKIPPED: ${tool} is not installed (tools/install-deps installs it)")
        set(missing TRUE PARENT_SCOPE)
    endif()
endfunction()

if(CHECK STREQUAL "lintian")
    need(lintian LINTIAN)
    if(missing)
        return()
    endif()
    run_checker("^[EW]: " "${LINTIAN}" --pedantic --info --fail-on error,warning ${package})
elseif(CHECK STREQUAL "desktop_entry")
    need(desktop-file-validate DESKTOP_FILE_VALIDATE)
    if(missing)
        return()
    endif()
    # desktop-file-validate exits 0 on warnings and hints; every one of them is about what a menu
    # shows (a hint of several main categories means the game shows twice), so all of them fail.
    run_checker("(error|warning|hint): " "${DESKTOP_FILE_VALIDATE}"
        "${root}/usr/share/applications/${APP_ID}.desktop")
elseif(CHECK STREQUAL "metainfo")
    need(appstreamcli APPSTREAMCLI)
    if(missing)
        return()
    endif()
    run_checker("^[EWI]: " "${APPSTREAMCLI}" validate --no-net --strict --pedantic
        "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml")
    # The whole tree: the metainfo against the desktop entry and icons it names.
    run_checker("^[EW]: " "${APPSTREAMCLI}" validate-tree --no-net --strict --pedantic "${root}")
elseif(CHECK STREQUAL "homepage")
    set(wrong)
    execute_process(COMMAND dpkg-deb --field ${package} Homepage OUTPUT_VARIABLE field
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT field STREQUAL HOMEPAGE)
        list(APPEND wrong "the package's Homepage is '${field}'")
    endif()
    file(READ "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml" xml)
    if(NOT xml MATCHES "<url type=\"homepage\">([^<]*)</url>" OR NOT CMAKE_MATCH_1 STREQUAL HOMEPAGE)
        list(APPEND wrong "the AppStream data's home page is '${CMAKE_MATCH_1}'")
    endif()
    file(STRINGS "${root}/usr/share/doc/quartigiro/copyright" source REGEX "^Source: ")
    if(NOT source STREQUAL "Source: ${UPSTREAM_SOURCE}")
        list(APPEND wrong "the copyright file says '${source}'")
    endif()
    # The program's link holds the address as a string of its own.
    file(STRINGS "${root}/usr/games/quartigiro" addresses REGEX "^https?://")
    list(FIND addresses "${HOMEPAGE}" found)
    if(found EQUAL -1)
        list(APPEND wrong "the program's link opens none of: ${addresses}")
    endif()
    if(wrong)
        list(JOIN wrong "\n  " report)
        message(FATAL_ERROR "The home page is ${HOMEPAGE}, but:\n  ${report}")
    endif()
    message(STATUS "The package, its copyright file, its AppStream data and the link name ${HOMEPAGE}")
else()
    message(FATAL_ERROR "check-package.cmake: unknown CHECK '${CHECK}'")
endif()
