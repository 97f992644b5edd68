// The frame-to-bytes encoder of the terminal host (see screen_writer.h).
#include "screen_writer.h"

#include <climits>
#include <cwchar>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

#include "terminfo.h"

namespace gridwright::platform {

namespace {

// Where a moved cursor is re-printed over unchanged cells instead of moved
// with a control string, at most this many cells.
constexpr int kMaxReprint = 8;

bool is_blank(const TermCell& c) { return c.ch == L' ' && !c.line_drawing; }

// The parameters of s when s is one "ESC [ params m" and nothing else ("0"
// for none).
bool sgr_params(std::string_view s, std::string& params) {
    if (s.size() < 3 || s[0] != '\x1b' || s[1] != '[' || s.back() != 'm') return false;
    std::string_view body = s.substr(2, s.size() - 3);
    for (char c : body)
        if ((c < '0' || c > '9') && c != ';') return false;
    params.clear();
    if (body.empty())
        params.push_back('0');
    else
        params.append(body);
    return true;
}

// Appends piece to out; where both out's last sequence (from `since` on) and
// piece are plain SGR sequences, they become one ("\e[97m\e[41m" is "\e[97;41m").
void append_sgr(std::string& out, std::size_t since, const std::string& piece) {
    std::string tail_params, piece_params;
    std::size_t at = out.rfind("\x1b[");
    if (at != std::string::npos && at >= since && sgr_params(std::string_view(out).substr(at), tail_params) &&
        sgr_params(piece, piece_params)) {
        out.resize(at);
        out += "\x1b[";
        out += tail_params;
        out += ';';
        out += piece_params;
        out += 'm';
        return;
    }
    out += piece;
}

}  // namespace

ScreenWriter::ScreenWriter(TermStrings strings) : s_(std::move(strings)) {}

std::string ScreenWriter::glyph_bytes(const TermCell& cell) const {
    if (cell.line_drawing) {
        auto letter = static_cast<unsigned>(cell.ch);
        const TermStrings::Acs& a = letter < s_.acs.size() ? s_.acs[letter] : TermStrings::Acs{};
        return std::string(1, a.ch ? a.ch : '+');
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    std::size_t n = std::wcrtomb(bytes, cell.ch, &state);
    if (n == static_cast<std::size_t>(-1) || n == 0) return "?";
    return std::string(bytes, n);
}

void ScreenWriter::set_style(std::string& out, const TermStyle& want) {
    if (pen_known_ && pen_ == want) return;
    std::size_t since = out.size();
    bool reset = !pen_known_ || (pen_.bold && !want.bold) || (pen_.reverse && !want.reverse) ||
                 (pen_.fg >= 0 && want.fg < 0) || (pen_.bg >= 0 && want.bg < 0);
    if (reset) {
        bool had_colour = !pen_known_ || pen_.fg >= 0 || pen_.bg >= 0;
        out += s_.sgr0;
        // sgr0 need not reset the colours; op does, where one is to be the default.
        if (had_colour && (want.fg < 0 || want.bg < 0)) append_sgr(out, since, s_.op);
        pen_ = TermStyle{};
        if (!s_.rmacs.empty() && s_.sgr0.find(s_.rmacs) != std::string::npos)
            line_drawing_ = 0;
        else if (!s_.smacs.empty())
            line_drawing_ = -1;
    }
    if (want.bold && !pen_.bold) append_sgr(out, since, s_.bold);
    if (want.reverse && !pen_.reverse) append_sgr(out, since, s_.rev);
    if (want.fg >= 0 && want.fg != pen_.fg) append_sgr(out, since, terminfo_format(s_.setaf, want.fg));
    if (want.bg >= 0 && want.bg != pen_.bg) append_sgr(out, since, terminfo_format(s_.setab, want.bg));
    pen_ = want;
    pen_known_ = true;
}

void ScreenWriter::set_line_drawing(std::string& out, bool on) {
    if (s_.smacs.empty() || line_drawing_ == (on ? 1 : 0)) return;
    out += on ? s_.smacs : s_.rmacs;
    line_drawing_ = on ? 1 : 0;
}

void ScreenWriter::put(std::string& out, const TermCell& cell) {
    set_style(out, cell.style);
    bool alternate = cell.line_drawing && static_cast<unsigned>(cell.ch) < s_.acs.size() &&
                     s_.acs[static_cast<unsigned>(cell.ch)].alternate;
    set_line_drawing(out, alternate);
    out += glyph_bytes(cell);
    shown_[static_cast<std::size_t>(y_ * cols_ + x_)] = cell;
    ++x_;
    // At the last column the terminal's cursor waits to wrap (or wrapped):
    // where it is, is not certain.
    if (x_ >= cols_) x_ = y_ = -1;
}

void ScreenWriter::move(std::string& out, int x, int y, const std::vector<TermCell>& frame) {
    if (x == x_ && y == y_) return;
    std::string best = terminfo_format(s_.cup, y, x);
    auto consider = [&](std::string candidate) {
        if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = std::move(candidate);
    };
    if (x == 0 && y == 0) consider(s_.home);
    if (y == y_ && y_ >= 0) {
        consider(terminfo_format(s_.hpa, x));
        if (x > x_) consider(terminfo_format(s_.cuf, x - x_));
        if (x < x_) consider(terminfo_format(s_.cub, x_ - x));
        if (x == x_ + 1) consider(s_.cuf1);
        if (x == x_ - 1) consider(s_.cub1);
        if (x == 0) consider(s_.cr);
        // Re-printing unchanged cells in the current style moves as well.
        if (x > x_ && x - x_ <= kMaxReprint) {
            std::string text;
            bool same = true;
            for (int k = x_; k < x && same; ++k) {
                const TermCell& c = frame[static_cast<std::size_t>(y * cols_ + k)];
                same = pen_known_ && c.style == pen_ && !c.line_drawing && (line_drawing_ == 0 || s_.smacs.empty());
                if (same) text += glyph_bytes(c);
            }
            if (same) consider(text);
        }
    } else if (x == x_ && x_ >= 0) {
        consider(terminfo_format(s_.vpa, y));
    }
    out += best;
    x_ = x;
    y_ = y;
}

// Clears from (x, y) to the end of the row when the rest of the frame's row
// is blank in one style and that is shorter than writing it; true if done.
bool ScreenWriter::erase_rest(std::string& out, const std::vector<TermCell>& frame, int x, int y) {
    if (s_.el.empty()) return false;
    const TermCell& first = frame[static_cast<std::size_t>(y * cols_ + x)];
    if (!is_blank(first) || first.style.reverse) return false;
    bool plain = first.style.fg < 0 && first.style.bg < 0;
    if (!plain && !s_.bce) return false;
    int changed = 0;
    for (int k = x; k < cols_; ++k) {
        std::size_t i = static_cast<std::size_t>(y * cols_ + k);
        if (!(frame[i] == first)) return false;
        if (!(shown_[i] == first)) ++changed;
    }
    if (changed <= static_cast<int>(s_.el.size())) return false;
    move(out, x, y, frame);
    set_style(out, first.style);
    out += s_.el;
    for (int k = x; k < cols_; ++k) shown_[static_cast<std::size_t>(y * cols_ + k)] = first;
    return true;
}

// Clears a row from its start when it begins with blanks in one style, up
// to other cells, that differ from what the terminal shows there and that is
// shorter than writing them. The cursor stays on the last of them.
void ScreenWriter::erase_start(std::string& out, const std::vector<TermCell>& frame, int y) {
    if (s_.el1.empty()) return;
    const TermCell& first = frame[static_cast<std::size_t>(y * cols_)];
    if (!is_blank(first) || first.style.reverse) return;
    if (!(first.style.fg < 0 && first.style.bg < 0) && !s_.bce) return;
    int end = 0;
    int changed = 0;
    for (; end < cols_; ++end) {
        std::size_t i = static_cast<std::size_t>(y * cols_ + end);
        if (!(frame[i] == first)) break;
        if (!(shown_[i] == first)) ++changed;
    }
    // A row blank to its end is erase_rest's.
    if (end == cols_ || changed <= static_cast<int>(s_.el1.size()) + 1) return;
    move(out, end - 1, y, frame);
    set_style(out, first.style);
    out += s_.el1;
    for (int k = 0; k < end; ++k) shown_[static_cast<std::size_t>(y * cols_ + k)] = first;
}

// Clears the screen in the style most of the frame's blanks have (where the
// terminal clears in the current background), so that they need no drawing.
void ScreenWriter::clear(std::string& out, const std::vector<TermCell>& frame) {
    std::map<std::tuple<int, int, bool>, int> count;
    for (const TermCell& c : frame)
        if (is_blank(c) && !c.style.reverse) ++count[{c.style.fg, c.style.bg, c.style.bold}];
    TermStyle blank;
    int most = 0;
    for (const auto& [style, n] : count) {
        bool plain = std::get<0>(style) < 0 && std::get<1>(style) < 0;
        if (n > most && (plain || s_.bce)) {
            most = n;
            blank.fg = std::get<0>(style);
            blank.bg = std::get<1>(style);
            blank.bold = std::get<2>(style);
        }
    }
    set_style(out, blank);
    out += s_.clear;
    TermCell cell;
    cell.style = blank;
    shown_.assign(frame.size(), cell);
    x_ = y_ = 0;  // clear homes the cursor
    known_ = true;
}

std::string ScreenWriter::update(const std::vector<TermCell>& frame, int cols, int rows, int cursor_x, int cursor_y,
                                 bool cursor_visible) {
    std::string out;
    if (!cursor_visible && cursor_shown_ != 0) {
        out += s_.civis;
        cursor_shown_ = 0;
    }
    if (cols != cols_ || rows != rows_) known_ = false;
    cols_ = cols;
    rows_ = rows;
    if (!known_) clear(out, frame);
    bool last_cell_scrolls = s_.am && !s_.xenl;
    for (int y = 0; y < rows; ++y) {
        erase_start(out, frame, y);
        for (int x = 0; x < cols; ++x) {
            std::size_t i = static_cast<std::size_t>(y * cols + x);
            if (frame[i] == shown_[i]) continue;
            if (last_cell_scrolls && y == rows - 1 && x == cols - 1) continue;
            if (erase_rest(out, frame, x, y)) break;
            move(out, x, y, frame);
            put(out, frame[i]);
        }
    }
    if (cursor_visible) {
        move(out, cursor_x, cursor_y, frame);
        if (cursor_shown_ != 1) {
            out += s_.cnorm;
            cursor_shown_ = 1;
        }
    }
    return out;
}

void ScreenWriter::forget() {
    known_ = false;
    pen_known_ = false;
    line_drawing_ = -1;
    x_ = y_ = -1;
    cursor_shown_ = -1;
}

std::string ScreenWriter::leave() {
    std::string out;
    if (line_drawing_ != 0) out += s_.rmacs;
    if (!pen_known_ || !(pen_ == TermStyle{})) {
        out += s_.sgr0;
        if (!pen_known_ || pen_.fg >= 0 || pen_.bg >= 0) out += s_.op;
    }
    if (cursor_shown_ != 1) out += s_.cnorm;
    pen_ = TermStyle{};
    pen_known_ = true;
    line_drawing_ = 0;
    cursor_shown_ = 1;
    return out;
}

}  // namespace gridwright::platform
