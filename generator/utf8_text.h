// Run-time conversion of UTF-8 text (system messages, paths) into code page
// 437 bytes for the screen.
#pragma once

#include <string>
#include <string_view>

// The code page 437 bytes of text. Characters without a code page 437 form,
// control characters and malformed UTF-8 sequences are dropped.
std::string utf8_to_cp437(std::string_view text);
