# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT

# Installs the build into a scratch root, as a package build does, and checks that a desktop would
# find everything: the program where Debian keeps games, its sound and voice modules, the menu
# entry and the D-Bus service that start it, the software-centre data, an icon at every size a
# theme looks up and the manual page in English and in each language it is translated into, and
# nothing stray beside them: no Debian changelog either,
# which only this project's own package brings.
#
#   cmake -DBUILD_DIR=<build> -DDESTDIR=<scratch root> -DPREFIX=<absolute prefix>
#         -DAPP_ID=<reverse-DNS id> -DPACKAGE_NAME=<package>
#         -DSOUND_MODULES=<the sound and voice modules, under the prefix>
#         -DMANUAL_LANGUAGES=<the manual page's translations> [-DCONFIG=<config>]
#         -P check-install.cmake
#
# The scratch root is emptied first and left in place for the checks that run after this one.

foreach(required BUILD_DIR DESTDIR PREFIX APP_ID PACKAGE_NAME SOUND_MODULES MANUAL_LANGUAGES)
    if(NOT ${required})
        message(FATAL_ERROR "check-install.cmake needs -D${required}=...")
    endif()
endforeach()

set(problems)
macro(problem text)
    list(APPEND problems "${text}")
endmacro()

file(REMOVE_RECURSE "${DESTDIR}")
set(install_args --install "${BUILD_DIR}" --prefix "${PREFIX}")
if(CONFIG)
    list(APPEND install_args --config "${CONFIG}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${DESTDIR}" "${CMAKE_COMMAND}" ${install_args}
    RESULT_VARIABLE install_result
    OUTPUT_VARIABLE install_output
    ERROR_VARIABLE install_output)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${install_result}):\n${install_output}")
endif()

set(root "${DESTDIR}${PREFIX}")
string(REGEX REPLACE "^/" "" prefix_relative "${PREFIX}")

# The folders are those the XDG base directory and icon theme rules search under a prefix, not
# whatever the GNUInstallDirs variables hold: a desktop looks here and nowhere else.
set(program games/quartigiro)
set(desktop_entry share/applications/${APP_ID}.desktop)
set(dbus_service share/dbus-1/services/${APP_ID}.service)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(scalable_icon share/icons/hicolor/scalable/apps/${APP_ID}.svg)
set(man_page share/man/man6/quartigiro.6.gz)
foreach(language IN LISTS MANUAL_LANGUAGES)
    list(APPEND man_page share/man/${language}/man6/quartigiro.6.gz)
endforeach()
set(icon_sizes 16 32 48 64 128 256)
set(expected
    ${program} ${SOUND_MODULES} ${desktop_entry} ${dbus_service} ${metainfo} ${scalable_icon}
    ${man_page} share/doc/${PACKAGE_NAME}/copyright)
foreach(size IN LISTS icon_sizes)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE everything LIST_DIRECTORIES false RELATIVE "${DESTDIR}" "${DESTDIR}/*")
foreach(file IN LISTS expected)
    list(FIND everything "${prefix_relative}/${file}" found)
    if(found EQUAL -1)
        problem("missing: ${file}")
    endif()
endforeach()
foreach(file IN LISTS everything)
    set(under_prefix)
    string(FIND "${file}" "${prefix_relative}/" at)
    if(at EQUAL 0)
        string(LENGTH "${prefix_relative}/" skip)
        string(SUBSTRING "${file}" ${skip} -1 under_prefix)
    endif()
    list(FIND expected "${under_prefix}" found)
    if(NOT under_prefix OR found EQUAL -1)
        problem("not expected in the install: /${file}")
    endif()
endforeach()

if(EXISTS "${root}/${program}")
    execute_process(COMMAND test -x "${root}/${program}" RESULT_VARIABLE not_executable)
    if(not_executable)
        problem("${program} is not executable")
    endif()
endif()

# A theme picks a PNG by the folder it sits in; one of the wrong size is drawn blurred or cropped,
# and one without an alpha channel shows a square background around the round clock.
foreach(size IN LISTS icon_sizes)
    set(png share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS "${root}/${png}")
        continue()
    endif()
    # Signature, then the IHDR chunk: length, "IHDR", width, height, bit depth, colour type.
    file(READ "${root}/${png}" header LIMIT 26 HEX)
    string(LENGTH "${header}" header_length)
    if(header_length LESS 52)
        problem("${png} is too short to be a PNG image")
        continue()
    endif()
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 24 8 chunk_type)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk_type STREQUAL "49484452")
        problem("${png} is not a PNG image")
        continue()
    endif()
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    string(SUBSTRING "${header}" 50 2 colour_type_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    math(EXPR colour_type "0x${colour_type_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        problem("${png} is ${width}x${height} pixels")
    endif()
    if(NOT colour_type EQUAL 4 AND NOT colour_type EQUAL 6)
        problem("${png} has no alpha channel (PNG colour type ${colour_type})")
    endif()
endforeach()

if(EXISTS "${root}/${scalable_icon}")
    file(STRINGS "${root}/${scalable_icon}" svg_root REGEX "<svg[ >]")
    if(NOT svg_root)
        problem("${scalable_icon} is not an SVG image")
    endif()
endif()

# The three files name each other; a rename that misses one leaves a menu entry with no icon or a
# software-centre page that cannot start the game.
function(desktop_key file key out)
    file(STRINGS "${file}" lines REGEX "^${key}=")
    if(NOT lines)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Both start the program by its full installed path.
set(program_path "${PREFIX}/${program}")
if(EXISTS "${root}/${desktop_entry}")
    desktop_key("${root}/${desktop_entry}" Exec exec_line)
    # The command is the first word; the rest may be arguments or field codes such as %U.
    string(REGEX REPLACE "[ \t].*" "" exec_command "${exec_line}")
    if(NOT exec_command STREQUAL program_path)
        problem("${desktop_entry} runs '${exec_command}', but the program is ${program_path}")
    endif()
    desktop_key("${root}/${desktop_entry}" Icon icon_name)
    if(NOT icon_name STREQUAL APP_ID)
        problem("${desktop_entry} names the icon '${icon_name}', but it is installed as ${APP_ID}")
    endif()
    desktop_key("${root}/${desktop_entry}" DBusActivatable activatable)
    if(NOT activatable STREQUAL "true")
        problem("${desktop_entry} is not DBusActivatable")
    endif()
endif()

# The bus starts the game for a DBusActivatable entry through the service of the same name.
if(EXISTS "${root}/${dbus_service}")
    desktop_key("${root}/${dbus_service}" Name service_name)
    if(NOT service_name STREQUAL APP_ID)
        problem("${dbus_service} is for the name '${service_name}', not ${APP_ID}")
    endif()
    desktop_key("${root}/${dbus_service}" Exec service_exec)
    if(NOT service_exec STREQUAL program_path)
        problem("${dbus_service} runs '${service_exec}', but the program is ${program_path}")
    endif()
endif()

# Debian ships it compressed with gzip -9n: no file name and no time in the header, so that the
# same sources give the same package.
foreach(compressed IN ITEMS ${man_page})
    if(NOT EXISTS "${root}/${compressed}")
        continue()
    endif()
    # ID1 ID2 CM FLG, then MTIME (4 bytes, little-endian).
    file(READ "${root}/${compressed}" header LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 6 magic)
    string(SUBSTRING "${header}" 6 2 flags_hex)
    string(SUBSTRING "${header}" 8 8 mtime)
    math(EXPR has_name "0x${flags_hex} & 8")
    if(NOT magic STREQUAL "1f8b08")
        problem("${compressed} is not gzip data")
    elseif(has_name OR NOT mtime STREQUAL "00000000")
        problem("${compressed} keeps a file name or time in its header (compress with gzip -9n)")
    endif()
endforeach()

if(EXISTS "${root}/${metainfo}")
    file(READ "${root}/${metainfo}" xml)
    set(references
        "<id>${APP_ID}</id>"
        "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
        "<icon type=\"stock\">${APP_ID}</icon>")
    get_filename_component(program_name "${program}" NAME)
    list(APPEND references "<binary>${program_name}</binary>")
    foreach(reference IN LISTS references)
        string(FIND "${xml}" "${reference}" at)
        if(at EQUAL -1)
            problem("${metainfo} lacks ${reference}")
        endif()
    endforeach()
endif()

if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "The install under ${root} is not what a desktop expects:\n  ${report}")
endif()
