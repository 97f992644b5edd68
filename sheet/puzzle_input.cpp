// Reading puzzles: each line classed on its own (a puzzle, a grid row, a
// bar line without cells, a rule, text, or a problem), then the rows put
// together into grids, block by block between the rules.
#include "sheet/puzzle_input.h"

#include <optional>

#include "sheet/sheet_texts.h"
#include "gridwright/platform/cp437.h"

namespace {

// One character of a line and the bytes it came from.
struct Char {
    char32_t c;
    std::size_t begin, end;
};

std::vector<Char> decoded(std::string_view line) {
    std::vector<Char> chars;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t begin = i;
        long c = cp437::decode_utf8(line, i);
        chars.push_back({c < 0 ? U'\uFFFD' : static_cast<char32_t>(c), begin, i});
    }
    return chars;
}

// The bytes of a character in the text it was decoded from.
std::string bytes_of(std::string_view text, const Char& ch) { return std::string(text.substr(ch.begin, ch.end - ch.begin)); }

bool blank(char32_t c) { return c == U' ' || c == U'\t'; }
bool bar(char32_t c) { return c == U'|' || c == U'│' || c == U'║'; }
bool rule_char(char32_t c) { return c == U'-' || c == U'=' || c == U'+' || (c >= 0x2500 && c <= 0x257F); }
bool separator(char32_t c) { return blank(c) || c == U',' || c == U';'; }

// A cell as a character stands for it: a given, or a free field. A blank
// is a free field only in a row of nine characters (fixed_row); a "-" is a
// rule unless the line holds other cells (classify).
struct Cell {
    enum class Kind { digit, letter, free, none };
    Kind kind = Kind::none;
    std::uint8_t value = 0;
};

bool free_mark(char32_t c) {
    return c == U'.' || c == U'0' || c == U'-' || c == U'x' || c == U'X' || c == U'*' || c == U'_' || c == U'?';
}

Cell cell_of(char32_t c) {
    if (c >= U'1' && c <= U'9') return {Cell::Kind::digit, static_cast<std::uint8_t>(c - U'0')};
    if (c >= U'A' && c <= U'I') return {Cell::Kind::letter, static_cast<std::uint8_t>(c - U'A' + 1)};
    if (free_mark(c)) return {Cell::Kind::free, 0};
    return {};
}

// Cells in order, and which kinds of givens they hold.
struct Cells {
    std::vector<std::uint8_t> values;
    bool digits = false;
    bool letters = false;

    void add(Cell cell) {
        values.push_back(cell.value);
        digits |= cell.kind == Cell::Kind::digit;
        letters |= cell.kind == Cell::Kind::letter;
    }
};

// Fewer cells than two rows are meant as a row of a grid; a first field of
// at least as many characters that begins with cells as a puzzle on one line.
constexpr std::size_t kTwoRows = 18;

// Whether a line of nothing but these cells and blanks is meant as cells:
// three or more with a digit among them, nine or more with a letter (a word
// of the letters A to I alone is rarely that long). Free marks alone are
// cells only as a whole row or puzzle.
bool looks_like_cells(const Cells& cells) {
    std::size_t n = cells.values.size();
    return (n >= 3 && cells.digits) || (n >= 9 && cells.letters) || n == 9 || n == 81;
}

struct Line {
    enum class Kind {
        nothing,   // text
        rule,      // a border, a rule between rows, bars without cells
        free_bar,  // a bar line with nine blank cells: a spacer or a row of free fields
        row,       // nine cells
        puzzle,    // 81 cells
        problem,
    };
    Kind kind = Kind::nothing;
    Cells cells{};
    InputProblem problem{};
    // A problem in a line meant as a grid row (it has bars, or fewer than
    // kTwoRows cells): it stands for a row of its grid.
    bool problem_in_row = false;
};

Line problem(InputProblem::Kind kind, unsigned count, std::string text = {}) {
    Line line;
    line.kind = Line::Kind::problem;
    line.problem = {kind, 0, count, std::move(text)};
    return line;
}

Line with_cells(Line::Kind kind, Cells cells) {
    Line line;
    line.kind = kind;
    line.cells = std::move(cells);
    return line;
}

// Nine cells make a row, 81 a puzzle; any other number is a problem.
Line row_or_puzzle(Cells cells) {
    std::size_t n = cells.values.size();
    if (n == 9) return with_cells(Line::Kind::row, std::move(cells));
    if (n == 81) return with_cells(Line::Kind::puzzle, std::move(cells));
    return problem(InputProblem::Kind::cells, static_cast<unsigned>(n));
}

// A field read as a puzzle on one line: 81 cells of 1 to 9, A to I, "." or "0".
Line field_puzzle(std::string_view text, const std::vector<Char>& chars, std::size_t begin, std::size_t end) {
    Cells cells;
    for (std::size_t i = begin; i < end; ++i) {
        Cell cell = cell_of(chars[i].c);
        if (cell.kind == Cell::Kind::none) return problem(InputProblem::Kind::not_a_cell, 0, bytes_of(text, chars[i]));
        cells.add(cell);
    }
    if (cells.values.size() != 81) return problem(InputProblem::Kind::cells, static_cast<unsigned>(cells.values.size()));
    return with_cells(Line::Kind::puzzle, std::move(cells));
}

// A line with bars and nothing but cells and blanks besides.
Line bar_line(const std::vector<Char>& chars) {
    std::vector<std::size_t> bars;
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (bar(chars[i].c)) bars.push_back(i);
    auto blank_between = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (!blank(chars[i].c)) return false;
        return true;
    };
    // Nine spaces between ten bars, each blank or holding one cell.
    if (bars.size() == 10 && blank_between(0, bars.front()) && blank_between(bars.back() + 1, chars.size())) {
        Cells cells;
        bool one_each = true;
        for (std::size_t k = 0; k + 1 < bars.size() && one_each; ++k) {
            Cell cell{Cell::Kind::free, 0};
            unsigned held = 0;
            for (std::size_t i = bars[k] + 1; i < bars[k + 1]; ++i)
                if (!blank(chars[i].c)) {
                    cell = cell_of(chars[i].c);
                    ++held;
                }
            one_each = held <= 1;
            cells.add(cell);
        }
        if (one_each) {
            bool any = cells.digits || cells.letters;
            for (std::size_t k = 0; k + 1 < bars.size() && !any; ++k) any = !blank_between(bars[k] + 1, bars[k + 1]);
            return with_cells(any ? Line::Kind::row : Line::Kind::free_bar, std::move(cells));
        }
    }
    Cells cells;
    for (const Char& ch : chars)
        if (!blank(ch.c) && !bar(ch.c)) cells.add(cell_of(ch.c));
    // Bars that part the boxes of a spacer, as a rule parts the rows.
    if (cells.values.empty()) return {Line::Kind::rule};
    Line line = row_or_puzzle(std::move(cells));
    line.problem_in_row = true;
    return line;
}

// The first character from i on that is no cell, blank or bar.
std::size_t first_foreign(const std::vector<Char>& chars, std::size_t i) {
    while (i < chars.size() && (blank(chars[i].c) || bar(chars[i].c) || cell_of(chars[i].c).kind != Cell::Kind::none))
        ++i;
    return i;
}

Line classify(std::string_view text) {
    std::vector<Char> chars = decoded(text);
    std::size_t first = 0;
    while (first < chars.size() && blank(chars[first].c)) ++first;
    if (first == chars.size()) return {};

    // A puzzle on one line: its first field. A long first field that begins
    // with cells is meant as one; a field of dashes alone is a rule.
    std::size_t field_end = first, leading = 0;
    bool field_of_cells = true, dashes_only = true;
    for (; field_end < chars.size() && !separator(chars[field_end].c); ++field_end) {
        bool cell = cell_of(chars[field_end].c).kind != Cell::Kind::none;
        if (cell && field_of_cells) ++leading;
        field_of_cells &= cell;
        dashes_only &= chars[field_end].c == U'-';
    }
    if (dashes_only) field_of_cells = false, leading = 0;
    std::size_t field_length = field_end - first;
    if (field_of_cells && field_length == 81) return field_puzzle(text, chars, first, field_end);

    // Dashes are free fields among other cells, unless other rule
    // characters make the line a rule.
    bool dashes = false, others_cells = false, other_rules = false;
    for (std::size_t i = first; i < chars.size(); ++i) {
        char32_t c = chars[i].c;
        if (c == U'-')
            dashes = true;
        else if (rule_char(c))
            other_rules = true;
        else if (cell_of(c).kind != Cell::Kind::none)
            others_cells = true;
    }
    bool dash_cells = dashes && others_cells && !other_rules;
    bool bars = false, rules = false, other = false;
    Cells cells;
    for (std::size_t i = first; i < chars.size(); ++i) {
        char32_t c = chars[i].c;
        Cell cell = cell_of(c);
        if (bar(c))
            bars = true;
        else if (rule_char(c) && !(c == U'-' && dash_cells))
            rules = true;
        else if (cell.kind != Cell::Kind::none)
            cells.add(cell);
        else if (!blank(c))
            other = true;
    }
    // A grid row drawn with bars; a border or a rule; a row of cells alone.
    if (!other && !rules && bars) return bar_line(chars);
    if (!other && rules && cells.values.empty()) return {Line::Kind::rule};
    if (!other && !rules) {
        if (!looks_like_cells(cells)) return {};
        Line line = row_or_puzzle(std::move(cells));
        line.problem_in_row = line.problem.count < kTwoRows;
        return line;
    }
    // Text, unless it begins like a puzzle on one line or a row with bars.
    if (field_length >= kTwoRows && leading >= 3) {
        if (field_of_cells) return problem(InputProblem::Kind::cells, static_cast<unsigned>(field_length));
        return problem(InputProblem::Kind::not_a_cell, 0, bytes_of(text, chars[first + leading]));
    }
    if (!bar(chars[first].c)) return {};
    Line line = problem(InputProblem::Kind::not_a_cell, 0, bytes_of(text, chars[first_foreign(chars, first)]));
    line.problem_in_row = true;
    return line;
}

// The beginning of an answer page's heading in a language, as UTF-8.
std::string answer_heading(const SheetTexts& texts) {
    std::string heading = cp437::to_utf8(texts.solution_heading);
    return heading.substr(0, heading.find("{1}"));
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A CSV field without its blanks and quotes.
std::string_view csv_field(std::string_view s) {
    s = trimmed(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

std::vector<std::string_view> csv_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        std::size_t comma = line.find(',', start);
        fields.push_back(csv_field(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// The header names of a puzzle column, in any case.
constexpr std::string_view kPuzzleColumns[] = {"puzzle", "quizzes", "grid", "sudoku", "givens"};

bool names_puzzle(std::string_view field) {
    for (std::string_view name : kPuzzleColumns) {
        if (field.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) same = (field[i] | 0x20) == name[i];
        if (same) return true;
    }
    return false;
}

// A row of nine characters or fewer (an editor drops the blanks at the end
// of a line): every character a cell, a blank a free field, the missing
// cells at the end free. How it was written tells how sure a row it is.
struct FixedRow {
    Cells cells;
    std::size_t givens = 0;
    bool blanks = false;      // a blank or a missing cell among its nine
    bool dashes_only = false;
};

std::optional<FixedRow> fixed_row(std::string_view text) {
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::vector<Char> chars = decoded(text);
    if (chars.empty() || chars.size() > 9) return std::nullopt;
    FixedRow row;
    row.dashes_only = true;
    for (const Char& ch : chars) {
        Cell cell = ch.c == U' ' ? Cell{Cell::Kind::free, 0} : cell_of(ch.c);
        if (cell.kind == Cell::Kind::none) return std::nullopt;
        row.blanks |= ch.c == U' ';
        row.givens += cell.kind == Cell::Kind::digit || cell.kind == Cell::Kind::letter;
        row.dashes_only &= ch.c == U'-';
        row.cells.add(cell);
    }
    row.blanks |= chars.size() < 9;
    while (row.cells.values.size() < 9) row.cells.add({Cell::Kind::free, 0});
    return row;
}

class Reader {
public:
    PuzzleInput read(std::string_view text) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        unsigned number = 0;
        for (std::size_t start = 0; start < text.size() || number == 0;) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            take(++number, text.substr(start, end - start));
            start = end + 1;
        }
        close_block(false);
        end_grid();
        return std::move(out_);
    }

private:
    void take(unsigned number, std::string_view raw) {
        // Form feeds go; a line without them is read where it stands.
        std::string without_feeds;
        std::string_view text = raw;
        if (raw.find('\f') != std::string_view::npos) {
            for (char c : raw)
                if (c != '\f') without_feeds += c;
            text = without_feeds;
        }
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (plain_puzzle(number, text)) return;

        if (text.find(',') != std::string::npos) {
            std::vector<std::string_view> fields = csv_fields(text);
            for (std::size_t k = 0; k < fields.size(); ++k)
                if (names_puzzle(fields[k])) {
                    csv_column_ = k;
                    csv_name_ = fields[k];
                    other_line();
                    return;
                }
            if (csv_column_) {
                Line line;
                if (*csv_column_ >= fields.size() || fields[*csv_column_].empty()) {
                    line = problem(InputProblem::Kind::csv_column, 0, csv_name_);
                } else {
                    std::string_view field = fields[*csv_column_];
                    std::vector<Char> chars = decoded(field);
                    line = field_puzzle(field, chars, 0, chars.size());
                    // A field of another length is no puzzle of the column.
                    if (line.kind == Line::Kind::problem && line.problem.kind == InputProblem::Kind::cells)
                        line = problem(InputProblem::Kind::csv_column, 0, csv_name_);
                }
                take(number, line);
                return;
            }
            // Without a header: the first field of 81 cells.
            for (std::string_view field : fields) {
                std::vector<Char> chars = decoded(field);
                if (chars.size() != 81) continue;
                Line line = field_puzzle(field, chars, 0, chars.size());
                bool dashes_only = field.find_first_not_of('-') == std::string_view::npos;
                if (line.kind == Line::Kind::puzzle && !dashes_only) {
                    take(number, line);
                    return;
                }
            }
        }
        // Blank lines may stand between the rows of a grid; in a grid of
        // rows of nine characters with blanks, one may be a row of blanks.
        if (trimmed(text).empty()) {
            if (rows_ > 0 && style_ == Style::fixed && loose_) blank_rows_.push_back(number);
            close_block(false);
            return;
        }
        // Nine dashes in a grid begun: a row of free fields.
        if (rows_ > 0 && nine_dashes(text)) {
            flush_blank_rows();
            Cells free_row;
            for (int c = 0; c < 9; ++c) free_row.add({Cell::Kind::free, 0});
            ++block_rows_;
            add_row(free_row, number);
            return;
        }
        if (std::optional<FixedRow> row = fixed_row(text); row && take_fixed(number, *row, text)) return;
        Line line = classify(text);
        if (line.kind == Line::Kind::nothing) {
            other_line();
            std::string_view t = trimmed(text);
            if (t.starts_with(english_heading_) || t.starts_with(german_heading_)) skip_grid_ = true;
            return;
        }
        take(number, line);
    }

    // A line of dashes and blanks with nine dashes.
    static bool nine_dashes(std::string_view text) {
        std::size_t dashes = 0;
        for (char c : text) {
            if (c == '-')
                ++dashes;
            else if (!blank(static_cast<unsigned char>(c)))
                return false;
        }
        return dashes == 9;
    }

    // A row of nine characters: a row of a grid of such rows, or the first
    // row of one. A row with blanks begins a grid only with three givens or
    // more; a row of dashes alone is a rule. False: read the line as any
    // other.
    bool take_fixed(unsigned number, const FixedRow& row, std::string_view text) {
        if (rows_ > 0 && style_ != Style::fixed) return false;
        flush_blank_rows();
        if (rows_ == 0) {
            if (row.dashes_only || (row.blanks && row.givens < 3)) return false;
            style_ = Style::fixed;
            // A row with blanks alone is read as any other line would be.
            if (row.blanks) {
                alone_ = classify(text);
                alone_->problem.line = number;
            }
        }
        loose_ |= row.blanks;
        ++block_rows_;
        add_row(row.cells, number);
        return true;
    }

    // The blank lines of a grid of rows with blanks, as rows of free fields
    // before the next row; those past its ninth row were only blank lines.
    void flush_blank_rows() {
        std::vector<unsigned> lines;
        lines.swap(blank_rows_);
        Cells free_row;
        for (int c = 0; c < 9; ++c) free_row.add({Cell::Kind::free, 0});
        for (unsigned line : lines) {
            if (rows_ == 0) return;
            add_row(free_row, line);
        }
    }

    void take(unsigned number, Line& line) {
        switch (line.kind) {
            case Line::Kind::nothing: break;
            case Line::Kind::rule: close_block(true); break;
            case Line::Kind::free_bar:
                if (free_lines_++ == 0) free_line_ = number;
                break;
            case Line::Kind::row:
                flush_blank_rows();
                ++block_rows_;
                add_row(line.cells, number);
                break;
            case Line::Kind::puzzle:
                other_line();
                finish(line.cells, number);
                break;
            case Line::Kind::problem:
                line.problem.line = number;
                out_.problems.push_back(line.problem);
                if (line.problem_in_row) {
                    ++block_rows_;
                    broken_ = true;
                    add_row(Cells{}, number);
                } else {
                    other_line();
                }
                break;
        }
    }

    // The common line of a puzzle file, read without decoding it: a puzzle
    // on one line in ASCII, with no comma (which may make it CSV), its 81
    // cells ended by the line's end, a blank or a semicolon. False for any
    // other line, which classify() then reads.
    bool plain_puzzle(unsigned number, std::string_view text) {
        if (text.find(',') != std::string_view::npos) return false;
        std::size_t first = 0;
        while (first < text.size() && blank(static_cast<unsigned char>(text[first]))) ++first;
        if (text.size() - first < 81) return false;
        std::size_t end = first + 81;
        if (end < text.size() && !separator(static_cast<unsigned char>(text[end]))) return false;
        Cells cells;
        cells.values.reserve(81);
        bool dashes_only = true;
        for (std::size_t i = first; i < end; ++i) {
            Cell cell = cell_of(static_cast<unsigned char>(text[i]));
            if (cell.kind == Cell::Kind::none) return false;
            dashes_only &= text[i] == '-';
            cells.add(cell);
        }
        if (dashes_only) return false;
        other_line();
        finish(cells, number);
        return true;
    }

    // A line that is no part of a grid: a grid begun before it has ended.
    void other_line() {
        close_block(false);
        end_grid();
    }

    // The block ends at a rule (at_rule) or at another line.
    void close_block(bool at_rule) {
        if (at_rule && after_rule_ && free_lines_ > 0 && block_rows_ == 0) {
            Cells free_row;
            for (int c = 0; c < 9; ++c) free_row.add({Cell::Kind::free, 0});
            add_row(free_row, free_line_);
        }
        free_lines_ = 0;
        block_rows_ = 0;
        after_rule_ = at_rule;
    }

    void add_row(const Cells& row, unsigned number) {
        if (rows_ == 0) {
            grid_ = Cells{};
            grid_line_ = number;
        }
        ++rows_;
        for (std::uint8_t v : row.values) grid_.values.push_back(v);
        grid_.digits |= row.digits;
        grid_.letters |= row.letters;
        if (rows_ < 9) return;
        if (!broken_ && !skip_grid_) finish(grid_, grid_line_);
        reset_grid();
    }

    void end_grid() {
        if (rows_ == 0) return;
        // Blank lines at its end make up the rows it lacks.
        if (rows_ + blank_rows_.size() >= 9) {
            flush_blank_rows();
            if (rows_ == 0) return;
        }
        if (rows_ == 1 && alone_) {
            if (alone_->kind == Line::Kind::problem) out_.problems.push_back(alone_->problem);
        } else if (!broken_) {
            out_.problems.push_back({InputProblem::Kind::grid_rows, grid_line_, rows_, {}});
        }
        reset_grid();
    }

    void reset_grid() {
        rows_ = 0;
        broken_ = false;
        skip_grid_ = false;
        style_ = Style::other;
        loose_ = false;
        alone_.reset();
        blank_rows_.clear();
    }

    void finish(const Cells& cells, unsigned number) {
        if (cells.digits && cells.letters) {
            out_.problems.push_back({InputProblem::Kind::mixed_symbols, number, 0, {}});
            return;
        }
        InputPuzzle puzzle;
        for (std::size_t i = 0; i < 81; ++i) puzzle.cells[i] = cells.values[i];
        puzzle.letters = cells.letters;
        puzzle.line = number;
        out_.puzzles.push_back(puzzle);
    }

    PuzzleInput out_;
    std::string english_heading_ = answer_heading(english_sheet_texts);
    std::string german_heading_ = answer_heading(german_sheet_texts);
    std::optional<std::size_t> csv_column_;
    // The grid begun: its rows so far, the line of the first, and whether a
    // row of it was a problem (then it is dropped without another word).
    Cells grid_;
    unsigned rows_ = 0;
    unsigned grid_line_ = 0;
    bool broken_ = false;
    // An answer page's heading was read: its grid is passed over.
    bool skip_grid_ = false;
    // Whether the grid's rows are rows of nine characters (fixed_row), with
    // blanks among them (loose); its first row read as a line of its own,
    // for a grid that ends after it; its blank lines since the last row.
    enum class Style { fixed, other };
    Style style_ = Style::other;
    bool loose_ = false;
    std::optional<Line> alone_;
    std::vector<unsigned> blank_rows_;
    // The header of the puzzle column, as it stands.
    std::string csv_name_;
    // The block of bar lines since the last rule or other line: whether it
    // began at a rule, its lines of nine blank cells (the first one's
    // number) and its rows.
    bool after_rule_ = false;
    unsigned free_lines_ = 0;
    unsigned free_line_ = 0;
    unsigned block_rows_ = 0;
};

}  // namespace

PuzzleInput read_puzzles(std::string_view text) { return Reader().read(text); }
