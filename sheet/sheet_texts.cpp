// Filling the placeholders of a text; the version line.
#include "sheet/sheet_texts.h"

// Text templates are expanded in one pass from left to right, so braces inside an inserted value
// are not expanded again.
std::string program_version(const SheetTexts& texts) { return std::string(texts.program) + " " + GRIDWRIGHT_VERSION; }

std::string fill(const SheetTexts& texts, std::string_view text, std::span<const std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char digit = i + 2 < text.size() && text[i] == '{' && text[i + 2] == '}' ? text[i + 1] : 0;
        if (digit == '0') {
            out += texts.program;
        } else if (digit >= '1' && digit <= '9' && static_cast<std::size_t>(digit - '1') < values.size()) {
            out += values[static_cast<std::size_t>(digit - '1')];
        } else {
            // A placeholder without a value stays as written: with two values, "{3}" is copied
            // through character by character.
            out += text[i];
            continue;
        }
        i += 2;
    }
    return out;
}
