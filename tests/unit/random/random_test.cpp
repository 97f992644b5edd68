// The random digit source against its golden values.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "gridwright/random/random.h"

namespace {

// Program start: the position back at 0 and the table zero.
void fresh_start() {
    j = 0;
    for (auto& e : randtab) e = 0;
}

}  // namespace

TEST(Random, MultWorksModulo100OnAllBytePairs) {
    EXPECT_EQ(mult(99, 99), 1);
    EXPECT_EQ(mult(255, 255), 25);
    EXPECT_EQ(mult(31, 0), 0);
    for (int p = 0; p < 256; ++p)
        for (int q = 0; q < 256; ++q)
            ASSERT_EQ(mult(static_cast<unsigned char>(p), static_cast<unsigned char>(q)), p * q % 100) << p << " x " << q;
}

TEST(Random, RandinitChains) {
    struct Case {
        unsigned long seed;
        std::array<std::uint32_t, 12> entries;
    } cases[] = {
        {0, {0, 1, 32, 93, 84, 5, 56, 37, 48, 89, 60, 61}},
        {1, {1, 32, 93, 84, 5, 56, 37, 48, 89, 60, 61, 92}},
        {500, {500, 65, 16, 97, 8, 49, 20, 21, 52, 13, 4, 25}},
    };
    for (const Case& c : cases) {
        fresh_start();
        j = 17;
        randinit(c.seed);
        for (std::size_t k = 0; k < c.entries.size(); ++k) EXPECT_EQ(randtab[k], c.entries[k]) << "seed " << c.seed << " entry " << k;
        EXPECT_EQ(j, 17u) << "seeding must not move the position";
    }
}

// Every seed's table follows the seeding rule in all 55 entries, whatever
// its bytes above the lowest: entry 0 the seed, each next entry
// mult(low byte of the one before, 31) + 1, modulo 100.
TEST(Random, RandinitFollowsTheRuleForEveryLowByte) {
    for (unsigned long high : {0ul, 0x100ul, 0xABCD00ul, 0xFFFFFF00ul})
        for (unsigned long low = 0; low < 256; ++low) {
            unsigned long seed = high | low;
            randinit(seed);
            ASSERT_EQ(randtab[0], static_cast<std::uint32_t>(seed));
            for (int k = 1; k < 55; ++k)
                ASSERT_EQ(randtab[k], (mult(static_cast<unsigned char>(randtab[k - 1] & 0xFFu), 31) + 1u) % 100u)
                    << "seed " << seed << " entry " << k;
        }
}

TEST(Random, ZufGoldenRunsFromProgramStart) {
    struct Case {
        int seed;
        std::vector<int> digits;
        std::vector<std::uint32_t> positions;  // j after each call, where known
    } cases[] = {
        {0, {2, 6, 5, 1, 3, 1, 6, 6}, {2, 4, 5, 6, 7, 8, 9, 10}},
        {500, {2, 3, 5, 3, 8, 8, 4, 6}, {}},
        {990, {5, 3, 3, 9, 1, 9, 4, 4}, {}},
        {10, {2, 4, 2, 7, 7, 3, 5, 3}, {}},
    };
    for (const Case& c : cases) {
        fresh_start();
        for (std::size_t i = 0; i < c.digits.size(); ++i) {
            EXPECT_EQ(zuf(c.seed), c.digits[i]) << "seed " << c.seed << " call " << i;
            if (!c.positions.empty()) {
                EXPECT_EQ(j, c.positions[i]) << "seed " << c.seed << " call " << i;
            }
        }
        if (c.seed != 0) {
            EXPECT_EQ(j, 8u) << "seed " << c.seed;
        }
    }
}

// The full seed in entry 0 takes part in the draws at the new indices 1 and
// 32, and the sum wraps as a 32-bit addition: with the seed 2^32 - 1 the new
// entry is partner - 1, where a wider sum would give (partner + 95) mod 100.
TEST(Random, FullSeedTakesPartAndTheSumWrapsAt32Bits) {
    struct Case {
        std::uint32_t start;  // j before the draw
        std::size_t partner;  // the other entry added to entry 0
    } cases[] = {{0, 24}, {31, 31}};
    for (Case c : cases) {
        SCOPED_TRACE("j = " + std::to_string(c.start));
        randinit(0xFFFFFFFFul);
        ASSERT_EQ(randtab[0], 0xFFFFFFFFu);
        std::uint32_t partner = randtab[c.partner];
        ASSERT_GE(partner, 1u);
        j = c.start;
        randomint(10);
        std::uint32_t written = randtab[c.start + 1];
        EXPECT_EQ(written, partner - 1);
    }
}

TEST(Random, RandomintWithRangeSix) {
    fresh_start();
    randinit(123);
    const int expected[] = {2, 3, 3, 1, 4, 1, 5, 5, 3, 1, 1, 5};
    for (int e : expected) EXPECT_EQ(randomint(6), e);
}

TEST(Random, DigitCountsOverClockSeedsAndPositions) {
    // Every seed a clock in steps of 10 ms gives, from every position.
    std::array<int, 10> counts{};
    for (int seed = 0; seed < 1000; seed += 10) {
        for (std::uint32_t start = 0; start < 55; ++start) {
            j = start;
            int d = zuf(seed);
            ASSERT_GE(d, 1);
            ASSERT_LE(d, 9);
            ++counts[static_cast<std::size_t>(d)];
        }
    }
    const std::array<int, 10> expected = {0, 580, 693, 580, 653, 530, 655, 585, 676, 548};
    EXPECT_EQ(counts, expected);
}
