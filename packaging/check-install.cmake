# Installs the build into a scratch root, as a package build does, and checks that a desktop would
# find everything: the program on PATH, the menu entry, the software-centre data, an icon at every
# size a theme looks up, and nothing stray beside them.
#
#   cmake -DBUILD_DIR=<build> -DDESTDIR=<scratch root> -DPREFIX=<absolute prefix>
#         -DAPP_ID=<reverse-DNS id> -DPACKAGE_NAME=<package> [-DCONFIG=<config>]
#         -P check-install.cmake
#
# The scratch root is emptied first and left in place for the checks that run after this one.

foreach(required BUILD_DIR DESTDIR PREFIX APP_ID PACKAGE_NAME)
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
set(program bin/quartigiro)
set(desktop_entry share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(scalable_icon share/icons/hicolor/scalable/apps/${APP_ID}.svg)
set(icon_sizes 16 32 48 64 128 256)
set(expected
    ${program} ${desktop_entry} ${metainfo} ${scalable_icon} share/doc/${PACKAGE_NAME}/copyright)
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

if(EXISTS "${root}/${desktop_entry}")
    desktop_key("${root}/${desktop_entry}" Exec exec_line)
    # The command is the first word; the rest may be arguments or field codes such as %U.
    string(REGEX REPLACE "[ \t].*" "" exec_command "${exec_line}")
    if(NOT EXISTS "${root}/bin/${exec_command}")
        problem("${desktop_entry} runs '${exec_command}', which is not installed in bin")
    endif()
    desktop_key("${root}/${desktop_entry}" Icon icon_name)
    if(NOT icon_name STREQUAL APP_ID)
        problem("${desktop_entry} names the icon '${icon_name}', but it is installed as ${APP_ID}")
    endif()
endif()

if(EXISTS "${root}/${metainfo}")
    file(READ "${root}/${metainfo}" xml)
    set(references
        "<id>${APP_ID}</id>"
        "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
        "<icon type=\"stock\">${APP_ID}</icon>")
    if(exec_command)
        list(APPEND references "<binary>${exec_command}</binary>")
    endif()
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
