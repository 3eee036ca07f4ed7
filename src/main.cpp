/*
 * Passes the command line to Program_Entry and returns its result as exit code.
 */
#include "shell/ProgramEntry.h"

int main(int argc, char** argv) {
    return Program_Entry(argc, argv);
}
