// The key decoder: what the terminal delivers (bytes and ncurses key codes,
// as wgetch returns them, or whole characters) into the platform's key codes
// (a code page 437 character 1..255, or 0 and then a PC scan code).
//
// It does no I/O and reads no clock: the host feeds it each input and tells
// it when the Esc delay ran out with nothing (timeout). After an Esc it waits
// for one more input: a character with an Alt meaning makes Alt+key
// (0, scan), anything else makes Esc followed by that input's own codes.
//
// Bytes are put together into characters in the locale's encoding
// (mbrtowc). A byte that cannot start or go on a character is dropped; a
// sequence cut short by a byte that does not belong to it is dropped and
// that byte counts by itself. So a stray byte never costs more than itself.
#pragma once

#include <cwchar>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace gridwright::platform {

struct TermInput {
    enum class Kind { byte, character, key, timeout };
    Kind kind;
    int value;  // the byte, the character (Unicode) or the ncurses key code

    static TermInput byte(unsigned char b) { return {Kind::byte, b}; }
    static TermInput character(char32_t c) { return {Kind::character, static_cast<int>(c)}; }
    static TermInput key(int code) { return {Kind::key, code}; }
    static TermInput timeout() { return {Kind::timeout, 0}; }
};

// ncurses key code -> PC scan code, for keys whose codes ncurses assigns at
// run time (built from the terminfo names in key_table.h).
using RuntimeKeys = std::map<int, int>;

class KeyDecoder {
public:
    explicit KeyDecoder(RuntimeKeys runtime = {}) : runtime_(std::move(runtime)) {}

    // Takes one input; returns the platform codes it completes (possibly none).
    std::vector<int> feed(TermInput in);
    // True while an Esc waits for its follow-up: read the next input with
    // the Esc delay, and feed TermInput::timeout() if none comes.
    bool pending() const { return escape_pending_; }

private:
    std::optional<char32_t> assemble(unsigned char b);
    void decode(TermInput in, std::vector<int>& out) const;

    RuntimeKeys runtime_;
    bool escape_pending_ = false;
    std::mbstate_t bytes_{};   // a character's bytes so far
    bool partial_ = false;     // bytes_ holds the start of a character
};

// Runs a fresh decoder over a whole sequence of inputs.
std::vector<int> decode_keys(std::span<const TermInput> inputs, const RuntimeKeys& runtime = {});

}  // namespace gridwright::platform
