// The free-field distribution: random cells of a copy of the main field
// become spaces until exactly n different cells are free.
//
// Every draw seeds zuf with the millisecond field of a fresh clock reading.
// A draw is fully decided by that millisecond, the generator's position j
// and whether it draws a row or a column; once such a draw comes round again,
// the draws after it would only repeat earlier ones for as long as the clock
// shows the same millisecond. Then the distribution sleeps until the clock
// moves on instead of drawing the same cells over and over. A clock that
// moves a fixed step with each reading makes clock and generator a closed
// loop that can come round before n cells are free; the wait after a draw
// that came round again shifts the clock out of that loop.
#include "free_fields.h"

#include <bitset>
#include <cstddef>
#include <cstring>

#include "main_field.h"
#include "gridwright/platform/platform.h"
#include "gridwright/random/random.h"

namespace {

enum class Role : std::size_t { row, column };

constexpr std::size_t kMilliseconds = 1000;
constexpr std::size_t kPositions = 55;  // the generator's table

// The draws of one distribution, and which of them have been made.
class Draws {
public:
    // A digit 1 to 9 from zuf, seeded with the millisecond field of a fresh
    // clock reading.
    int draw(Role role) {
        timeb_ms now;
        _ftime(&now);
        std::size_t key =
            (std::size_t{now.millitm} * kPositions + j % kPositions) * 2 + static_cast<std::size_t>(role);
        bool again = made_[key];
        made_.set(key);
        int digit = zuf(now.millitm);
        if (again) _ftime_wait(&now);
        return digit;
    }

private:
    std::bitset<kMilliseconds * kPositions * 2> made_;
};

}  // namespace

void distribute_free_fields(unsigned n, bool letters) {
    std::memcpy(g, f, sizeof g);

    Draws draws;
    for (unsigned made = 0; made < n;) {
        int r = draws.draw(Role::row);
        int c = draws.draw(Role::column);
        unsigned char& cell = g[r - 1][c - 1];
        if (cell != ' ') ++made;
        cell = ' ';
    }

    if (!letters)
        for (auto& row : g)
            for (unsigned char& cell : row)
                if (cell != ' ') cell = static_cast<unsigned char>('0' + cell);
}
