# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT
#
# Whether the manual page's translations are in step with the English page: po4a, run as
# update_manual_translations runs it but on copies, must leave every language's file with each
# text translated and none fuzzy (msgfmt --statistics says which are not).
#
#   cmake -DPO4A=... -DMSGFMT=... -DSOURCE=<packaging folder> -DWORK=<folder>
#         -P check-manual-translations.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SOURCE}/quartigiro.6.in" "${SOURCE}/man" DESTINATION "${WORK}")
execute_process(
    COMMAND "${PO4A}" --no-translations --srcdir "${WORK}" --destdir "${WORK}"
        "${WORK}/man/po4a.cfg"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "po4a failed (${status}):\n${output}")
endif()
file(GLOB translations "${WORK}/man/*.po")
if(NOT translations)
    message(FATAL_ERROR "no translation of the manual page in ${SOURCE}/man")
endif()
set(behind)
foreach(translation IN LISTS translations)
    execute_process(
        COMMAND "${MSGFMT}" --check --statistics -o /dev/null "${translation}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE statistics
        ERROR_VARIABLE statistics)
    get_filename_component(name "${translation}" NAME)
    string(STRIP "${statistics}" statistics)
    if(NOT status EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
        list(APPEND behind "man/${name}: ${statistics}")
    endif()
endforeach()
if(behind)
    list(JOIN behind "\n  " report)
    message(FATAL_ERROR "The manual page's translations are not in step with the English page:\n"
        "  ${report}\nRun\n  cmake --build build --target update_manual_translations\n"
        "and translate what it marks in each file.")
endif()
