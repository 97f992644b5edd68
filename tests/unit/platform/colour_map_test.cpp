// PC attributes to terminal styles, for each colour depth, and the choice of depth.
#include <gtest/gtest.h>

#include "platform/terminal/colour_map.h"

namespace {

using platform::ColourDepth;
using platform::TermStyle;

TEST(ColourMap, PcColoursSwapRedAndBlue) {
    // PC order: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey, 8.. bright.
    const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(platform::pc_to_terminal_colour(pc), ansi[pc]) << pc;
}

TEST(ColourMap, StylesByDepth) {
    struct Case {
        int attr;
        ColourDepth depth;
        TermStyle style;
    };
    const Case cases[] = {
        {0x0F, ColourDepth::sixteen, {15, 0, false, false}},   // bright white on black
        {0x1E, ColourDepth::sixteen, {11, 4, false, false}},   // yellow on blue
        {0xC4, ColourDepth::sixteen, {1, 9, false, false}},    // red on light red: bright background kept
        {0x0F, ColourDepth::eight, {7, 0, true, false}},
        {0x1E, ColourDepth::eight, {3, 4, true, false}},
        {0xC4, ColourDepth::eight, {1, 1, false, false}},      // background & 7
        {0x07, ColourDepth::eight, {7, 0, false, false}},
        {0x0F, ColourDepth::none, {-1, -1, true, false}},
        {0x07, ColourDepth::none, {-1, -1, false, false}},
        {0x70, ColourDepth::none, {-1, -1, false, true}},      // an entry field stays visible
        {0x4E, ColourDepth::none, {-1, -1, true, true}},
        {0x80, ColourDepth::none, {-1, -1, false, true}},      // dark grey is not black
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attr " << std::hex << c.attr << " depth " << static_cast<int>(c.depth));
        EXPECT_EQ(platform::style_for(static_cast<std::uint8_t>(c.attr), c.depth), c.style);
    }
}

TEST(ColourMap, DepthFromTerminalAndNoColor) {
    EXPECT_EQ(platform::choose_depth(true, 256, nullptr), ColourDepth::sixteen);
    EXPECT_EQ(platform::choose_depth(true, 16, nullptr), ColourDepth::sixteen);
    EXPECT_EQ(platform::choose_depth(true, 8, nullptr), ColourDepth::eight);
    EXPECT_EQ(platform::choose_depth(true, 8, ""), ColourDepth::eight);  // an empty NO_COLOR does not count
    EXPECT_EQ(platform::choose_depth(true, 256, "1"), ColourDepth::none);
    EXPECT_EQ(platform::choose_depth(false, -1, nullptr), ColourDepth::none);
}

}  // namespace
