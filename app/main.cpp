// The game binary. Until the first screen exists it says so plainly.
#include <cstdio>

int main(int, char**) {
    std::puts("Vorn Tessel Bright Muse: nothing is playable yet; the first screen is still being built.");
    return 0;
}
