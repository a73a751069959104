# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT
#
# A translated manual page, made by po4a from quartigiro.6.in, given the version as the English
# page is (configure_file at configure time):
#
#   cmake -DIN=<page.in> -DOUT=<page> -DPROJECT_VERSION=<version> -P configure-page.cmake
configure_file("${IN}" "${OUT}" @ONLY)
