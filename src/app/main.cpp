/*
 * Hands the command line to program_start and returns its exit code.
 */
#include "app/program_start.h"

int main(int argc, char** argv) { return amp::program_start(argc, argv); }
