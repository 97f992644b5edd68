// Rounding to the nearest whole number: the same result as std::lround on
// halves, near-halves, page sizes at 300 dpi and the pHYs chunk's value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/nearest_whole.h"

namespace {

TEST(NearestWhole, HalvesGoAwayFromZero) {
    EXPECT_EQ(render::nearest_whole(0.5), 1);
    EXPECT_EQ(render::nearest_whole(1.5), 2);
    EXPECT_EQ(render::nearest_whole(2.5), 3);
    EXPECT_EQ(render::nearest_whole(-0.5), -1);
    EXPECT_EQ(render::nearest_whole(-2.5), -3);
    EXPECT_EQ(render::nearest_whole(0.0), 0);
    EXPECT_EQ(render::nearest_whole(2.4999), 2);
    EXPECT_EQ(render::nearest_whole(-2.4999), -2);
}

TEST(NearestWhole, AsLroundNextToEveryHalf) {
    // The largest double below 0.5 would round up if 0.5 were added first.
    const double below_half = std::nextafter(0.5, 0.0);
    EXPECT_EQ(render::nearest_whole(below_half), std::lround(below_half));
    for (long n = -3000; n <= 3000; ++n) {
        for (double x : {n + 0.5, static_cast<double>(n), n + 0.25, n + 0.75}) {
            for (double y : {std::nextafter(x, -1e9), x, std::nextafter(x, 1e9)})
                ASSERT_EQ(render::nearest_whole(y), std::lround(y)) << y;
        }
    }
}

TEST(NearestWhole, AsLroundOnPageSizesAndResolutions) {
    // Paper widths and heights in points at 300 dpi, and dots per metre.
    for (double points : {595.276, 841.89, 612.0, 792.0, 1008.0, 419.528, 297.638, 1190.55}) {
        double pixels = points * (300.0 / 72);
        EXPECT_EQ(render::nearest_whole(pixels), std::lround(pixels)) << points;
    }
    for (double dpi : {72.0, 96.0, 150.0, 300.0, 600.0})
        EXPECT_EQ(render::nearest_whole(dpi / 0.0254), std::lround(dpi / 0.0254)) << dpi;
    const double large = std::ldexp(1.0, 51) + 0.5;
    EXPECT_EQ(render::nearest_whole(large), std::lround(large));
}

}  // namespace
