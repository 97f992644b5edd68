// The key table as data: ncurses key codes, terminfo names of modified keys
// and the Alt+character keys, each with its platform code.
#include "key_table.h"

#include <curses.h>

namespace gridwright::platform {

namespace {

constexpr KeyMeaning kFixed[] = {
    {KEY_ENTER, 13, false},
    {KEY_BACKSPACE, 8, false},
    {KEY_UP, 72, true},
    {KEY_DOWN, 80, true},
    {KEY_LEFT, 75, true},
    {KEY_RIGHT, 77, true},
    {KEY_HOME, 71, true},
    {KEY_END, 79, true},
    {KEY_PPAGE, 73, true},
    {KEY_NPAGE, 81, true},
    {KEY_IC, 82, true},
    {KEY_DC, 83, true},
    {KEY_BTAB, 15, true},
    // The keypad's own codes, where a terminal sends them.
    {KEY_A1, 71, true},
    {KEY_A3, 73, true},
    {KEY_B2, 76, true},
    {KEY_C1, 79, true},
    {KEY_C3, 81, true},
    // Shifted cursor keys give the plain key's code, as on the PC.
    {KEY_SR, 72, true},
    {KEY_SF, 80, true},
    {KEY_SLEFT, 75, true},
    {KEY_SRIGHT, 77, true},
    {KEY_SHOME, 71, true},
    {KEY_SEND, 79, true},
    {KEY_SPREVIOUS, 73, true},
    {KEY_SNEXT, 81, true},
    {KEY_SIC, 82, true},
    {KEY_SDC, 83, true},
    // F1..F12, then xterm's numbering of the modified forms: +12 Shift,
    // +24 Ctrl, +48 Alt.
    {KEY_F(1), 59, true},
    {KEY_F(2), 60, true},
    {KEY_F(3), 61, true},
    {KEY_F(4), 62, true},
    {KEY_F(5), 63, true},
    {KEY_F(6), 64, true},
    {KEY_F(7), 65, true},
    {KEY_F(8), 66, true},
    {KEY_F(9), 67, true},
    {KEY_F(10), 68, true},
    {KEY_F(11), 133, true},
    {KEY_F(12), 134, true},
    {KEY_F(13), 84, true},
    {KEY_F(14), 85, true},
    {KEY_F(15), 86, true},
    {KEY_F(16), 87, true},
    {KEY_F(17), 88, true},
    {KEY_F(18), 89, true},
    {KEY_F(19), 90, true},
    {KEY_F(20), 91, true},
    {KEY_F(21), 92, true},
    {KEY_F(22), 93, true},
    {KEY_F(23), 135, true},
    {KEY_F(24), 136, true},
    {KEY_F(25), 94, true},
    {KEY_F(26), 95, true},
    {KEY_F(27), 96, true},
    {KEY_F(28), 97, true},
    {KEY_F(29), 98, true},
    {KEY_F(30), 99, true},
    {KEY_F(31), 100, true},
    {KEY_F(32), 101, true},
    {KEY_F(33), 102, true},
    {KEY_F(34), 103, true},
    {KEY_F(35), 137, true},
    {KEY_F(36), 138, true},
    {KEY_F(49), 104, true},
    {KEY_F(50), 105, true},
    {KEY_F(51), 106, true},
    {KEY_F(52), 107, true},
    {KEY_F(53), 108, true},
    {KEY_F(54), 109, true},
    {KEY_F(55), 110, true},
    {KEY_F(56), 111, true},
    {KEY_F(57), 112, true},
    {KEY_F(58), 113, true},
    {KEY_F(59), 139, true},
    {KEY_F(60), 140, true},
};

// Suffix 5 is Ctrl, 3 is Alt; kUP and kDN (Shift) give the plain keys.
constexpr NamedKey kModified[] = {
    {"kLFT5", 115}, {"kRIT5", 116}, {"kEND5", 117}, {"kNXT5", 118}, {"kHOM5", 119},
    {"kPRV5", 132}, {"kUP5", 141},  {"kDN5", 145},  {"kIC5", 146},  {"kDC5", 147},
    {"kHOM3", 151}, {"kUP3", 152},  {"kPRV3", 153}, {"kLFT3", 155}, {"kRIT3", 157},
    {"kEND3", 159}, {"kDN3", 160},  {"kNXT3", 161}, {"kIC3", 162},  {"kDC3", 163},
    {"kUP", 72},    {"kDN", 80},
};

// The PC scan codes of the keys under Alt: the letter rows and the digit row.
constexpr AltKey kAlt[] = {
    {U'q', 16}, {U'w', 17}, {U'e', 18}, {U'r', 19}, {U't', 20}, {U'y', 21}, {U'u', 22},
    {U'i', 23}, {U'o', 24}, {U'p', 25}, {U'a', 30}, {U's', 31}, {U'd', 32}, {U'f', 33},
    {U'g', 34}, {U'h', 35}, {U'j', 36}, {U'k', 37}, {U'l', 38}, {U'z', 44}, {U'x', 45},
    {U'c', 46}, {U'v', 47}, {U'b', 48}, {U'n', 49}, {U'm', 50}, {U'1', 120}, {U'2', 121},
    {U'3', 122}, {U'4', 123}, {U'5', 124}, {U'6', 125}, {U'7', 126}, {U'8', 127}, {U'9', 128},
    {U'0', 129}, {U'-', 130}, {U'=', 131},
};

}  // namespace

std::span<const KeyMeaning> fixed_keys() { return kFixed; }
std::span<const NamedKey> modified_keys() { return kModified; }
std::span<const AltKey> alt_keys() { return kAlt; }

}  // namespace gridwright::platform
