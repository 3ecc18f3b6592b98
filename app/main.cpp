/*
 * Prints one line with the program's version string and exits with zero.
 */
#include <cstdio>

int main() {
    std::printf("Fretwyn %s\n", FRETWYN_VERSION);
    return 0;
}
