// The random digit source: an additive (lagged) generator modulo 100 over a
// table of 55 entries, re-seeded by every draw while its position j carries
// on from draw to draw.
#pragma once

#include <cstdint>

namespace gridwright {

// p * q modulo 100, worked out on the decimal digits.
unsigned char mult(unsigned char p, unsigned char q);
// Refills randtab from seed; j is left alone.
void randinit(unsigned long seed);
// Advances j and returns a value from 1 to 9r/10 (r at least 2).
int randomint(int r);
// randinit(seed), then randomint(10): a digit from 1 to 9.
int zuf(int seed);

// The generator's position, the index of the entry written last.
extern std::uint32_t j;
// The generator's table; entry 0 holds the seed.
extern std::uint32_t randtab[55];

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::mult;
using gridwright::randinit;
using gridwright::randomint;
using gridwright::zuf;
using gridwright::j;
using gridwright::randtab;
#endif
