// The play screen's message in its two rows: broken at blanks, and when it
// still does not fit, shortened in the middle ("...") so that its start and
// its end show.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace play {

// The rows (code page 437, a byte a column) for width columns each; whole
// says whether nothing was left out.
std::array<std::string, 2> message_rows(std::string_view text, std::size_t width, bool* whole = nullptr);

}  // namespace play
