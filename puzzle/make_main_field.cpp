// Making a main field: the base pattern relabelled by nine random exchanges
// of two symbols, each pair drawn with zuf seeded from the clock.
#include "main_field.h"

#include <cstring>

#include "gridwright/platform/platform.h"
#include "gridwright/random/random.h"

unsigned char f[9][9];
unsigned char g[9][9];
const char* cell_format = "%d";

const unsigned char base_pattern[9][9] = {
    {8, 7, 5, 1, 9, 6, 3, 4, 2},
    {2, 3, 1, 7, 8, 4, 5, 9, 6},
    {9, 4, 6, 2, 3, 5, 1, 8, 7},
    {1, 2, 9, 3, 6, 8, 7, 5, 4},
    {5, 6, 3, 4, 2, 7, 9, 1, 8},
    {4, 8, 7, 5, 1, 9, 6, 2, 3},
    {3, 5, 4, 8, 7, 1, 2, 6, 9},
    {6, 1, 2, 9, 4, 3, 8, 7, 5},
    {7, 9, 8, 6, 5, 2, 4, 3, 1},
};

namespace {

// Every cell holding a receives b and every cell holding b receives a.
void exchange(unsigned char a, unsigned char b) {
    for (auto& row : f)
        for (unsigned char& cell : row) {
            if (cell == a)
                cell = b;
            else if (cell == b)
                cell = a;
        }
}

}  // namespace

void make_main_field(bool letters) {
    std::memcpy(f, base_pattern, sizeof f);

    for (int k = 1; k <= 9;) {
        timeb_ms now;
        _ftime(&now);
        // Both draws take the same seed; zuf's position moves on between them.
        int a = zuf(now.millitm);
        int b = zuf(now.millitm);
        if (a == b) continue;  // no exchange, and it does not count
        exchange(static_cast<unsigned char>(a), static_cast<unsigned char>(b));
        ++k;
    }

    if (letters) {
        for (auto& row : f)
            for (unsigned char& cell : row) cell = static_cast<unsigned char>('A' - 1 + cell);
        cell_format = "%c";
    } else {
        cell_format = "%d";
    }
}
