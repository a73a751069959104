# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT

# Whether the catalogues are in step with the program's texts: lupdate, run as
# update_translations runs it on copies of them but keeping what it would drop, must find no text
# to translate and none gone (ACatalogue's faults, read from the copies).
#
#   cmake -DLUPDATE=... -DSOURCES=<list file> -DCATALOGUES=<folder> -DWORK=<folder>
#         -DCHECK=<translations_tests> -P check-catalogues-current.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB catalogues "${CATALOGUES}/quartigiro_*.ts")
file(COPY ${catalogues} DESTINATION "${WORK}")
file(GLOB copies "${WORK}/quartigiro_*.ts")
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -tr-function-alias translate+=translated
        "@${SOURCES}" -ts ${copies}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "QUARTIGIRO_CATALOGUES=${WORK}"
        "${CHECK}" "--gtest_filter=Shipped/ACatalogue.*"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The catalogues are not in step with the program's texts: run\n"
        "  cmake --build build --target update_translations\n"
        "and translate what it marks unfinished.")
endif()
