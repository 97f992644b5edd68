// The free-field distribution: random cells of a copy of the main field
// become spaces until exactly n different cells are free.
#include "free_fields.h"

#include <cstring>

#include "main_field.h"
#include "gridwright/platform/platform.h"
#include "gridwright/random/random.h"

namespace {

// A digit 1 to 9 from zuf, seeded with the millisecond field of a fresh clock reading.
int draw() {
    timeb_ms now;
    _ftime(&now);
    return zuf(now.millitm);
}

}  // namespace

void distribute_free_fields(unsigned n, bool letters) {
    std::memcpy(g, f, sizeof g);

    for (unsigned made = 0; made < n;) {
        int r = draw();
        int c = draw();
        unsigned char& cell = g[r - 1][c - 1];
        if (cell != ' ') ++made;
        cell = ' ';
    }

    if (!letters)
        for (auto& row : g)
            for (unsigned char& cell : row)
                if (cell != ' ') cell = static_cast<unsigned char>('0' + cell);
}
