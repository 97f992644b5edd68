// Writing a step as one line: the language's pattern for the technique,
// its fields filled from the step's record.
#include "solver/logic/explanation.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>

#include "solver/logic/explanation_texts.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// A language other than german gets the English table, so there is no failing case. Both tables
// are constants that live as long as the program, which is why technique_name and level_word can
// hand out bare pointers into them.
const ExplanationTexts& texts(Language language) {
    return language == Language::german ? kGermanTexts : kEnglishTexts;
}

// Units are numbered in runs of nine: unit 23 has kind 23 / 9 = 2 and number 23 % 9 + 1 = 6, which
// unit_name writes as "box 6". The kind indexes the three words of a table directly, so a unit
// above 26 would read past them.
int kind_of(int unit) { return unit / 9; }  // 0 row, 1 column, 2 box
int number_of(int unit) { return unit % 9 + 1; }

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        // The separator goes in before a part, and only once something is written, so an empty
        // list gives an empty string and no comma trails.
        if (!out.empty()) out += ", ";
        out += p;
    }
    return out;
}

// A from at or past the end gives an empty string. The fields for "all but the first cells" rely
// on this when a step has fewer cells than they skip.
std::string cells(const std::vector<std::uint8_t>& list, std::size_t from = 0) {
    std::vector<std::string> parts;
    for (std::size_t k = from; k < list.size(); ++k) parts.push_back(cell_name(list[k]));
    return join(parts);
}

std::string digits(Mask m, Symbols symbols) {
    std::string out;
    // m & (m - 1) clears the lowest set bit, so the loop runs once per digit: 0110 becomes 0100,
    // then 0. This needs first_digit to name that same lowest bit; otherwise a digit would be
    // written twice and another lost.
    for (; m != 0; m &= m - 1) {
        if (!out.empty()) out += '/';
        out += symbol(first_digit(m), symbols);
    }
    return out;
}

// The relation brings its own blanks, " = " or " <> ", since nothing is added around it here.
std::string cell_digits(const std::vector<CellDigit>& list, const char* relation, Symbols symbols) {
    std::vector<std::string> parts;
    for (const CellDigit& x : list) parts.push_back(cell_name(x.cell) + relation + symbol(x.digit, symbols));
    return join(parts);
}

std::string unit_name(int unit, const ExplanationTexts& t) {
    return std::string(t.unit[kind_of(unit)]) + " " + std::to_string(number_of(unit));
}

// "rows 2, 7" when the units are of one kind, else each with its own word.
std::string unit_names(const std::vector<std::uint8_t>& units, std::size_t from, std::size_t to,
                       const ExplanationTexts& t) {
    // The last line reads units[from] even for an empty range, so this guard has to come first. A
    // step with no units, or the base half of a step with a single unit (1 / 2 = 0), ends here.
    if (from >= to) return "";
    bool one_kind = true;
    // Comparing each unit with the first is enough to tell whether they share a kind. Units 1 and
    // 6 give "rows 2, 7"; units 1 and 10 differ in kind and give "row 2, column 2".
    for (std::size_t k = from; k < to; ++k) one_kind = one_kind && kind_of(units[k]) == kind_of(units[from]);
    std::vector<std::string> parts;
    for (std::size_t k = from; k < to; ++k)
        parts.push_back(one_kind ? std::to_string(number_of(units[k])) : unit_name(units[k], t));
    return one_kind ? std::string(t.units[kind_of(units[from])]) + " " + join(parts) : join(parts);
}

std::string chain(const std::vector<CellDigit>& links, Symbols symbols) {
    std::string out;
    for (std::size_t k = 0; k < links.size(); ++k) {
        // The sign stands for the link from entry k - 1 to entry k. Odd k is strong, so a chain
        // has to be recorded starting with a strong link and alternating from there; four entries
        // read "=", "-", "=".
        if (k > 0) out += k % 2 == 1 ? '=' : '-';
        // The test for k == 0 must stay in front, as it keeps links[k - 1] from being read before
        // the start.
        if (k == 0 || links[k].digit != links[k - 1].digit) {
            out += '(';
            out += symbol(links[k].digit, symbols);
            out += ')';
        }
        out += cell_name(links[k].cell);
    }
    return out;
}

// A group of cells in one row or one column, "r1c78" or "r78c1"; a single
// cell, "r1c7".
std::string group_name(const CellDigit* cells, std::size_t n) {
    // Cells that are not all in one row are taken to share a column, and then only the first
    // cell's column is written. r1c7 and r1c8 give rows "1" and columns "78"; r7c1 and r8c1 give
    // rows "78" and column "1". A group lying in neither one row nor one column would lose its
    // other columns.
    bool one_row = true;
    for (std::size_t k = 1; k < n; ++k) one_row = one_row && row_of(cells[k].cell) == row_of(cells[0].cell);
    std::string rows, columns;
    for (std::size_t k = 0; k < n; ++k) {
        char r = static_cast<char>('1' + row_of(cells[k].cell)), c = static_cast<char>('1' + column_of(cells[k].cell));
        if (k == 0 || !one_row) rows += r;
        if (k == 0 || one_row) columns += c;
    }
    return "r" + rows + "c" + columns;
}

// A chain with groups: its nodes are the parts of the chain, each written
// as one cell or one group, the links between them as in chain().
std::string grouped_chain(const Step& step, Symbols symbols) {
    std::string out;
    std::size_t from = 0;
    // 0 is no digit, so the first node always gets its digit written.
    int previous_digit = 0;
    for (std::size_t k = 0; k < step.parts.size() && from < step.chain.size(); ++k) {
        // Cut to what is left of the chain, so that part sizes adding up to more than the chain do
        // not lead past its end.
        std::size_t n = std::min<std::size_t>(step.parts[k].size, step.chain.size() - from);
        // k counts nodes here, not chain entries: a group of three cells is one node and takes one
        // link sign, which keeps strong and weak alternating.
        if (k > 0) out += k % 2 == 1 ? '=' : '-';
        // Only the node's first entry is asked for its digit, so the cells of a group must all
        // carry the same one.
        if (step.chain[from].digit != previous_digit) {
            out += '(';
            out += symbol(step.chain[from].digit, symbols);
            out += ')';
        }
        previous_digit = step.chain[from].digit;
        out += group_name(&step.chain[from], n);
        from += n;
    }
    return out;
}

bool grouped(const Step& step) {
    return step.technique == Technique::grouped_x_chain || step.technique == Technique::grouped_alternating_chain;
}

// A finned fish's fins: its cells outside its cover units (the second half
// of its units).
std::string fins(const Step& step) {
    std::vector<std::uint8_t> outside;
    for (std::uint8_t cell : step.cells) {
        bool covered = false;
        // The split at size() / 2 is the same as for the base and cover fields. With four units,
        // indices 2 and 3 are the covers, and a cell in neither of them is a fin.
        for (std::size_t k = step.units.size() / 2; k < step.units.size(); ++k)
            covered = covered || std::find(kUnits[step.units[k]].begin(), kUnits[step.units[k]].end(), cell) !=
                                     kUnits[step.units[k]].end();
        if (!covered) outside.push_back(cell);
    }
    return cells(outside);
}

// The chain's cells, each once, in order; its digits as a set.
std::string chain_cells(const std::vector<CellDigit>& links) {
    // A cell that appears in the chain with two digits is listed once, at its first place: r1c1
    // with 3, r1c1 with 7, r2c5 with 3 gives "r1c1, r2c5".
    std::vector<std::uint8_t> list;
    for (const CellDigit& link : links)
        if (std::find(list.begin(), list.end(), link.cell) == list.end()) list.push_back(link.cell);
    return cells(list);
}
Mask chain_digits(const std::vector<CellDigit>& links) {
    Mask m = 0;
    for (const CellDigit& link : links) m |= bit(link.digit);
    return m;
}
Mask eliminated_digits(const Step& step) {
    Mask m = 0;
    for (const CellDigit& e : step.eliminations) m |= bit(e.digit);
    return m;
}

// The cells of a chain of strong links only: "r1c2=r5c2=r5c7".
std::string path(const std::vector<CellDigit>& links) {
    std::string out;
    for (const CellDigit& link : links) {
        if (!out.empty()) out += '=';
        out += cell_name(link.cell);
    }
    return out;
}

// Each part's cells and digits, "r1c1, r1c2 (1/2/3)", the last behind
// "and"; from the part first on.
std::string sets(const Step& step, const ExplanationTexts& t, Symbols symbols, std::size_t first = 0) {
    std::string out;
    std::size_t from = 0;
    // The cells of all parts lie one after another in step.cells, so the parts left out still have
    // to move the offset on.
    for (std::size_t k = 0; k < first && k < step.parts.size(); ++k) from += step.parts[k].size;
    for (std::size_t k = first; k < step.parts.size(); ++k) {
        std::size_t to = std::min(step.cells.size(), from + step.parts[k].size);
        std::vector<std::uint8_t> part(step.cells.begin() + static_cast<std::ptrdiff_t>(from),
                                       step.cells.begin() + static_cast<std::ptrdiff_t>(to));
        if (k > first) out += k + 1 == step.parts.size() ? std::string(" ") + t.and_word + " " : std::string(", ");
        out += cells(part) + " (" + digits(step.parts[k].digits, symbols) + ")";
        from = to;
    }
    return out;
}

// A forcing chain's branches: each part of the chain from its assumption,
// its candidates true and false in turn (a forcing net's as chain_false
// says).
std::string branches(const Step& step, Symbols symbols) {
    std::string out;
    std::size_t from = 0;
    for (const Part& part : step.parts) {
        if (!out.empty()) out += "; ";
        // k starts again at 0 in each part, so each branch opens with its assumption as true when
        // the values alternate. chain_false runs along the whole chain instead, hence from + k
        // there, and it counts only when it is as long as the chain.
        for (std::size_t k = 0; k < part.size && from + k < step.chain.size(); ++k) {
            const CellDigit& c = step.chain[from + k];
            if (k > 0) out += " -> ";
            // A forcing net says which are false; a chain alternates.
            bool is_false = step.chain_false.size() == step.chain.size() ? step.chain_false[from + k] : k % 2 == 1;
            out += cell_name(c.cell) + (is_false ? "<>" : "=") + symbol(c.digit, symbols);
        }
        from += part.size;
    }
    return out;
}

// A unique loop's cells in its order, "r1c1-r1c5-r4c5-...": the first
// part's cells.
std::string loop(const Step& step) {
    std::string out;
    // Without parts, all the step's cells are taken as the loop. With parts, cells after the first
    // part are left out here and appear under the rest field.
    std::size_t n = step.parts.empty() ? step.cells.size() : std::min<std::size_t>(step.parts[0].size, step.cells.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0) out += '-';
        out += cell_name(step.cells[k]);
    }
    return out;
}

// Turns one field name of a pattern into text. Keys are compared letter for letter. Where the step
// lacks the cell, unit or chain a field needs, the result is an empty string, so a pattern used
// with the wrong step shows a gap instead of reading out of range.
std::string field(std::string_view key, const Step& step, const ExplanationTexts& t, Symbols symbols) {
    if (key == "name") return t.names[static_cast<int>(step.technique)];
    if (key == "placed") return cell_digits(step.placements, " = ", symbols);
    if (key == "removed") return cell_digits(step.eliminations, " <> ", symbols);
    if (key == "changes") {
        std::string placed = cell_digits(step.placements, " = ", symbols),
                    removed = cell_digits(step.eliminations, " <> ", symbols);
        // The comma is wanted only between two non-empty lists; with one of them empty, plain
        // joining gives the other alone.
        return placed.empty() || removed.empty() ? placed + removed : placed + ", " + removed;
    }
    if (key == "digits") return digits(step.digits, symbols);
    if (key == "cells") return cells(step.cells);
    if (key == "pivot") return step.cells.empty() ? "" : cell_name(step.cells[0]);
    if (key == "pincers") return cells(step.cells, 1);
    if (key == "unit") return step.units.empty() ? "" : unit_name(step.units[0], t);
    if (key == "unit2") return step.units.size() < 2 ? "" : unit_name(step.units[1], t);
    if (key == "unit3") return step.units.size() < 3 ? "" : unit_name(step.units[2], t);
    if (key == "unit4") return step.units.size() < 4 ? "" : unit_name(step.units[3], t);
    // With an odd number of units the extra one goes to the cover: three units give one base and
    // two covers.
    if (key == "base") return unit_names(step.units, 0, step.units.size() / 2, t);
    if (key == "cover") return unit_names(step.units, step.units.size() / 2, step.units.size(), t);
    if (key == "chain") return grouped(step) ? grouped_chain(step, symbols) : chain(step.chain, symbols);
    if (key == "pattern") return step.chain.empty() ? cells(step.cells) : chain(step.chain, symbols);
    if (key == "tried") return step.chain.empty() ? "" : cell_digits({step.chain[0]}, " = ", symbols);
    if (key == "first") return step.cells.empty() ? "" : cell_name(step.cells[0]);
    if (key == "second") return step.cells.size() < 2 ? "" : cell_name(step.cells[1]);
    if (key == "path") return path(step.chain);
    if (key == "sets") return sets(step, t, symbols);
    // Starts at part 1, so part 0 is not shown, but its size still counts towards where the
    // petals' cells begin.
    if (key == "petals") return sets(step, t, symbols, 1);
    if (key == "branches") return branches(step, symbols);
    if (key == "fins") return fins(step);
    if (key == "corners") return cells(std::vector<std::uint8_t>(step.cells.begin(), step.cells.begin() +
                                                                   std::min<std::size_t>(4, step.cells.size())));
    // Without parts the first four cells are the corners, so the rest starts at index 4, just
    // where the corners field stops.
    if (key == "rest") return cells(step.cells, step.parts.empty() ? 4 : step.parts[0].size);
    if (key == "loop") return loop(step);
    if (key == "guardians") return chain_cells(step.chain);
    if (key == "extra") return digits(chain_digits(step.chain), symbols);
    if (key == "gone") return digits(eliminated_digits(step), symbols);
    // The complement widens to int and sets high bits; the AND with step.digits drops them again
    // before the cast. Digits 1/2 with only 2 eliminated leave "1".
    if (key == "kept") return digits(static_cast<Mask>(step.digits & ~eliminated_digits(step)), symbols);
    std::string unknown = "{";  // a field of no name: left as it stands
    unknown += key;
    unknown += '}';
    return unknown;
}

}  // namespace

// Digits count from 1, so the letters start from the character before 'A': 3 becomes 'C', or '3'
// in digits. A digit outside 1 to 9 gives some other character, unchecked.
char symbol(int digit, Symbols symbols) {
    return static_cast<char>((symbols == Symbols::letters ? 'A' - 1 : '0') + digit);
}

std::string explain(const Step& step, Language language, Symbols symbols) {
    const ExplanationTexts& t = texts(language);
    // A placing trial, and a colour wrap (the colouring step that names
    // the unit its two cells of one colour share), have lines of their own.
    std::string_view pattern = t.lines[static_cast<int>(step.technique)];
    // The trial's line in the table speaks of a contradiction and a removed digit, which does not
    // fit a step that places one.
    if (step.technique == Technique::trial && !step.placements.empty()) pattern = t.trial_placing;
    if (step.technique == Technique::simple_colouring && !step.units.empty()) pattern = t.colour_wrap;
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        std::size_t open = pattern.find('{', i);
        // When there is no opening brace, npos is passed on, so the one test below covers both a
        // missing field and a brace that is never closed. In both cases the rest of the pattern is
        // copied as it is.
        std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        // For "{name}: {placed}" the first round has open 0 and close 5 and fills in the name; the
        // second starts at 6, copies ": ", and takes the six letters between 8 and 15. Filled-in
        // text goes straight to out and is not searched for braces again.
        out += pattern.substr(i, open - i);
        out += field(pattern.substr(open + 1, close - open - 1), step, t, symbols);
        i = close + 1;
    }
    return out;
}

std::string unit_name(int unit, Language language) { return unit_name(unit, texts(language)); }

const char* technique_name(Technique technique, Language language) {
    return texts(language).names[static_cast<int>(technique)];
}

std::string technique_key(Technique technique, Language language) {
    std::string key = technique_name(technique, language);
    // tolower is undefined for negative values other than EOF, and bytes beyond ASCII, as in
    // German names, can be negative in a plain char; hence the cast to unsigned char.
    for (char& c : key) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::optional<Technique> technique_from_key(std::string_view word, Language language) {
    std::string folded(word);
    // Only case is folded. Blanks stay, so "Hidden-Single" is found but "hidden single" is not, as
    // the key has a hyphen there.
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int t = 0; t < kTechniques; ++t)
        if (technique_key(static_cast<Technique>(t), language) == folded) return static_cast<Technique>(t);
    return std::nullopt;
}

const char* level_word(Level level, Language language) { return texts(language).levels[static_cast<int>(level)]; }

std::optional<Level> level_from_word(std::string_view word, Language language) {
    // Compared exactly, unlike technique keys: "easy" is found, "Easy" is not. The position in the
    // table is the level's number, so the words must stand in the order of Level.
    for (int k = 0; k < kLevels; ++k)
        if (word == texts(language).levels[k]) return static_cast<Level>(k);
    return std::nullopt;
}

}  // namespace solver::logic
