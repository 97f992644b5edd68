// The random digit source: the table, its seeding and the additive draw.
#include "gridwright/random/random.h"

namespace gridwright {

std::uint32_t randtab[55];
std::uint32_t j = 0;

namespace {

constexpr unsigned char digit_product(unsigned char p, unsigned char q) {
    unsigned p1 = p / 10u, p0 = p % 10u;
    unsigned q1 = q / 10u, q0 = q % 10u;
    return static_cast<unsigned char>((((p0 * q1 + p1 * q0) % 10u) * 10u + p0 * q0) % 100u);
}

// Entries 1 to 54 of a seeded table depend only on the seed's low byte, so
// each of the 256 chains is worked out once, by the seeding rule itself;
// seeding then copies one. The batch mode seeds for every digit it draws.
// The chains are worked out by the compiler: a constant table costs the
// program's start nothing, where one filled at start-up writes 14 kB.
struct Chains {
    unsigned char entry[256][54];
};

constexpr Chains chains = [] {
    Chains c{};
    for (unsigned low = 0; low < 256; ++low) {
        unsigned previous = low;
        for (int k = 0; k < 54; ++k) {
            previous = (digit_product(static_cast<unsigned char>(previous), 31) + 1u) % 100u;
            c.entry[low][k] = static_cast<unsigned char>(previous);
        }
    }
    return c;
}();

}  // namespace

unsigned char mult(unsigned char p, unsigned char q) { return digit_product(p, q); }

void randinit(unsigned long seed) {
    randtab[0] = static_cast<std::uint32_t>(seed);
    const unsigned char* chain = chains.entry[seed & 0xFFu];
    for (int k = 1; k < 55; ++k) randtab[k] = chain[k - 1];
}

int randomint(int r) {
    while (true) {
        j = (j + 1) % 55;
        randtab[j] = (randtab[(j + 23) % 55] + randtab[(j + 54) % 55]) % 100u;
        std::uint32_t t = ((randtab[j] / 10u) * static_cast<std::uint32_t>(r)) / 10u;
        if (t != 0) return static_cast<int>(t);
    }
}

int zuf(int seed) {
    randinit(static_cast<unsigned long>(seed));
    return randomint(10);
}

}  // namespace gridwright
