// A step of the logical solver as one line a person can check, in English
// or German: "hidden single: r4c7 = 5 (only place in box 6)". Also the
// techniques' and levels' names per language.
//
// The line is made from the step's record (see step.h for which fields a
// technique fills): cells as "r4c7", units as "row 4", "column 7", "box 6",
// digit sets as "1/2", placements as "r4c7 = 5", eliminations as
// "r2c5 <> 5". A chain is written link by link, each candidate as its cell
// with its digit in parentheses before it when the digit differs from the
// previous candidate's, "=" for a strong link and "-" for a weak one:
// "(5)r1c2=r1c7-r3c9=(3)r3c9"; a group of a grouped chain as its row and
// columns, or rows and column, "(5)r1c2=r1c78-r3c9".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solver/logic/step.h"

namespace solver::logic {

enum class Language { english, german };

// How a line writes digits: 1 to 9, or A to I for a puzzle shown in letters.
enum class Symbols { digits, letters };
char symbol(int digit, Symbols symbols);

std::string explain(const Step& step, Language language, Symbols symbols = Symbols::digits);

// "box 6", "Block 6": a unit (0 to 26, see units.h) as the explanations
// name it.
std::string unit_name(int unit, Language language);
// "hidden single", "versteckter Einer".
const char* technique_name(Technique technique, Language language);
// "x-wing", "versteckter-einer": a technique's name as one word, the way
// an option takes it (lower case, a hyphen for each blank).
std::string technique_key(Technique technique, Language language);
// The technique whose key in that language is word, in any case; or nothing.
std::optional<Technique> technique_from_key(std::string_view word, Language language);
// "easy" .. "extreme", "leicht" .. "extrem".
const char* level_word(Level level, Language language);
// The level of a level word of that language, or nothing.
std::optional<Level> level_from_word(std::string_view word, Language language);

}  // namespace solver::logic
