// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "StartUp.h"

int main(int argc, char* argv[]) {
    return quartigiro::runGame(argc, argv);
}
