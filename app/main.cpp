/*
 * Passes the arguments to runGame(), with no hooks, and returns its status.
 */
#include "StartUp.h"

int main(int argc, char* argv[]) {
    return quartigiro::runGame(argc, argv);
}
