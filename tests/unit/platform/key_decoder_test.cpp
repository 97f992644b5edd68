// The key decoder: terminal input (wide characters, ncurses key codes, the
// end of the Esc delay) to the platform's key codes.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/key_decoder.h"

// Last: curses.h defines macros with everyday names.
#include <curses.h>

namespace platform = gridwright::platform;
#undef timeout

namespace {

using platform::RuntimeKeys;
using platform::TermInput;

// Feeds the decoder made-up terminal input and compares the key codes that come out. Input is a
// list of decoded characters, ncurses keys, raw bytes or timeouts, and the short helpers build one
// item each, so that a table row reads like a key sequence. Most rows go through decode_keys,
// which takes a whole list at once; the decoder object is fed item by item where the state between
// two items matters. Rows made of bytes need a UTF-8 locale in force, which their test sets for
// its own scope.
TermInput ch(char32_t c) { return TermInput::character(c); }
TermInput key(int k) { return TermInput::key(k); }
TermInput none() { return TermInput::timeout(); }

// One row: the input in order of arrival and all codes expected from it together. A row therefore
// does not show which item produced which code, and an empty list means that everything was
// dropped.
struct Case {
    const char* name;
    std::vector<TermInput> input;
    std::vector<int> codes;
};

// Codes that ncurses might give modified keys at run time, for the table.
constexpr int kCtrlUp = KEY_MAX + 10;
constexpr int kAltLeft = KEY_MAX + 11;
// Left out of kRuntime on purpose: a key code that neither ncurses' fixed names nor the run-time
// table knows must yield nothing.
constexpr int kUnmapped = KEY_MAX + 12;

// Pairs an ncurses key code with the scan code it stands for. The leading 0 is not part of the
// entry: kCtrlUp comes out as 0, 141.
const RuntimeKeys kRuntime = {{kCtrlUp, 141}, {kAltLeft, 155}};

// A 0 announces a scan code, so Up gives 0, 72. Function keys come in blocks of twelve: KEY_F(13)
// to KEY_F(24) are the Shift keys, 25 to 36 Ctrl and 49 to 60 Alt, while 37 to 48 give nothing.
// Within a block F11 and F12 do not continue the numbers of F1 to F10: with Shift, F1 and F10 are
// 84 and 93, but F11 and F12 are 135 and 136.
const Case kCases[] = {
    {"plain letters and digits", {ch(U'a'), ch(U'Z'), ch(U'7')}, {'a', 'Z', '7'}},
    {"umlauts as code page 437", {ch(U'ä'), ch(U'Ö'), ch(U'ß'), ch(U'ü')}, {132, 153, 225, 129}},
    {"box and other CP437 glyphs", {ch(U'╔'), ch(U'½'), ch(U'☺')}, {201, 171, 1}},
    {"characters without CP437 form are dropped", {ch(U'€'), ch(U'x'), ch(U'\u0085'), ch(U'中')}, {'x'}},
    {"control codes pass as themselves", {ch(3), ch(1), ch(26), ch(9)}, {3, 1, 26, 9}},
    {"Enter as CR and KEY_ENTER; LF is Ctrl+J", {ch(13), key(KEY_ENTER), ch(10)}, {13, 13, 10}},
    {"Backspace as KEY_BACKSPACE, DEL and BS", {key(KEY_BACKSPACE), ch(127), ch(8)}, {8, 8, 8}},
    {"NUL is Ctrl+@ with its scan code", {ch(0)}, {0, 3}},
    {"cursor keys",
     {key(KEY_UP), key(KEY_DOWN), key(KEY_LEFT), key(KEY_RIGHT)},
     {0, 72, 0, 80, 0, 75, 0, 77}},
    {"editing keys",
     {key(KEY_HOME), key(KEY_END), key(KEY_PPAGE), key(KEY_NPAGE), key(KEY_IC), key(KEY_DC)},
     {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
    {"keypad corners", {key(KEY_A1), key(KEY_C3)}, {0, 71, 0, 81}},
    {"shifted cursor keys are the plain keys", {key(KEY_SLEFT), key(KEY_SR), key(KEY_SDC)}, {0, 75, 0, 72, 0, 83}},
    {"Shift+Tab", {key(KEY_BTAB)}, {0, 15}},
    {"F1, F10, F11, F12", {key(KEY_F(1)), key(KEY_F(10)), key(KEY_F(11)), key(KEY_F(12))}, {0, 59, 0, 68, 0, 133, 0, 134}},
    {"Shift F1, F10, F11, F12", {key(KEY_F(13)), key(KEY_F(22)), key(KEY_F(23)), key(KEY_F(24))}, {0, 84, 0, 93, 0, 135, 0, 136}},
    {"Ctrl F1, F10, F11, F12", {key(KEY_F(25)), key(KEY_F(34)), key(KEY_F(35)), key(KEY_F(36))}, {0, 94, 0, 103, 0, 137, 0, 138}},
    {"Alt F1, F10, F11, F12", {key(KEY_F(49)), key(KEY_F(58)), key(KEY_F(59)), key(KEY_F(60))}, {0, 104, 0, 113, 0, 139, 0, 140}},
    {"Ctrl+Shift function keys have no PC code", {key(KEY_F(37)), key(KEY_F(48))}, {}},
    {"run-time codes of modified keys", {key(kCtrlUp), key(kAltLeft)}, {0, 141, 0, 155}},
    {"unknown keys and resize are dropped", {key(kUnmapped), key(KEY_RESIZE), key(KEY_MOUSE), ch(U'k')}, {'k'}},
    {"lone Esc after the delay", {ch(27), none()}, {27}},
    {"Alt+letter, either case", {ch(27), ch(U'q'), ch(27), ch(U'M'), ch(27), ch(U'l')}, {0, 16, 0, 50, 0, 38}},
    {"Alt+digits", {ch(27), ch(U'1'), ch(27), ch(U'0'), ch(27), ch(U'9')}, {0, 120, 0, 129, 0, 128}},
    {"Esc then a character without Alt meaning", {ch(27), ch(U'ä'), ch(27), ch(13)}, {27, 132, 27, 13}},
    {"Esc then a key", {ch(27), key(KEY_UP)}, {27, 0, 72}},
    {"Esc twice: the second waits for its own follow-up", {ch(27), ch(27), none()}, {27, 27}},
    {"Esc Esc letter: the first stands alone, the second makes Alt", {ch(27), ch(27), ch(U'x')}, {27, 0, 45}},
    {"a timeout with nothing pending gives nothing", {none(), ch(U'a'), none()}, {'a'}},
};

TEST(KeyDecoder, TerminalInputToPlatformCodes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::decode_keys(c.input, kRuntime), c.codes);
    }
}

// Bytes as the terminal sends them, put together in a UTF-8 locale.
TermInput b(unsigned char c) { return TermInput::byte(c); }

// A literal passed here ends at its first NUL, so a NUL byte has to be given as b(0). The cast
// keeps bytes above 0x7F positive where char is signed.
std::vector<TermInput> bytes(std::string_view s) {
    std::vector<TermInput> in;
    for (char c : s) in.push_back(b(static_cast<unsigned char>(c)));
    return in;
}

std::vector<TermInput> operator+(std::vector<TermInput> a, const std::vector<TermInput>& rest) {
    a.insert(a.end(), rest.begin(), rest.end());
    return a;
}

class Utf8Locale {
public:
    // The old name is copied before the second setlocale, which may overwrite the string that the
    // first call returned.
    Utf8Locale() : old_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C.UTF-8"); }
    ~Utf8Locale() { std::setlocale(LC_ALL, old_.c_str()); }

private:
    std::string old_;
};

TEST(KeyDecoder, BytesMakeCharactersAndABadByteCostsOnlyItself) {
    Utf8Locale utf8;
    // An unfinished sequence is given up as soon as something arrives that cannot continue it, and
    // that something is then decoded afresh: of C3 C3 A4 the first byte is lost and the other two
    // make ä, code 132. A timeout is the exception, as it settles only a waiting Esc and leaves
    // the half character in place.
    const Case cases[] = {
        {"ASCII, control bytes and UTF-8 sequences", bytes("a\x03\r\n\xc3\xa4\xe2\x95\x94"), {'a', 3, 13, 10, 132, 201}},
        {"NUL is Ctrl+@", {b(0)}, {0, 3}},
        {"0xFF and a lone continuation byte are dropped", bytes("\xff" "a" "\x80" "b"), {'a', 'b'}},
        {"a sequence cut by ASCII: the ASCII counts", bytes("\xc3" "a" "\xe2\x95" "b"), {'a', 'b'}},
        {"a sequence cut by a new one: the new one counts", bytes("\xc3\xc3\xa4"), {132}},
        {"a sequence cut by Esc: the Esc counts", bytes("\xc3\x1b") + std::vector{none()}, {27}},
        {"a sequence cut by a key: the rest is stray", bytes("\xc3") + std::vector{key(KEY_UP)} + bytes("\xa4" "c"),
         {0, 72, 'c'}},
        {"overlong and surrogate forms are dropped", bytes("\xc0\xaf" "\xed\xa0\x80" "d"), {'d'}},
        {"a character without a code page 437 form is dropped", bytes("\xf0\x9f\x98\x80" "e"), {'e'}},
        {"Alt+letter from bytes", bytes("\x1bq"), {0, 16}},
        // The Esc delay ends while the character is half there: Esc stands
        // alone, the character follows when it is complete.
        {"Alt+\xc3\xa4 whose last byte arrives late", bytes("\x1b\xc3") + std::vector{none()} + bytes("\xa4" "f"),
         {27, 132, 'f'}},
        {"a timeout does not cut a character", bytes("\xc3") + std::vector{none()} + bytes("\xa4"), {132}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::decode_keys(c.input, kRuntime), c.codes);
    }
}

TEST(KeyDecoder, EscWaitsForTheDelayBeforeItCounts) {
    platform::KeyDecoder d;
    EXPECT_TRUE(d.feed(ch(27)).empty());
    EXPECT_TRUE(d.pending());
    // The timeout, not the Esc itself, releases the 27. Until then the decoder cannot tell a lone
    // Esc from the start of an Alt key.
    EXPECT_EQ(d.feed(none()), std::vector<int>{27});
    EXPECT_FALSE(d.pending());
    EXPECT_EQ(d.feed(ch(U'q')), std::vector<int>{'q'});  // no Esc before it: a plain q
}

TEST(KeyDecoder, RuntimeCodesAreOnlyThoseGiven) {
    // Without a table the same code that gives 0, 141 above gives nothing.
    EXPECT_TRUE(platform::decode_keys(std::vector<TermInput>{key(kCtrlUp)}).empty());
}

}  // namespace
