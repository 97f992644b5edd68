// The terminal host on ncursesw.
#include "curses_host.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "gridwright/platform/cp437.h"
#include "key_table.h"
#include "terminal_restore.h"
#include "terminfo.h"

// Last: curses.h defines macros with everyday names.
#include <curses.h>
#undef timeout

namespace platform {

namespace {

constexpr int kEscDelayMs = 25;

// Each byte's glyph; 0x00 and 0x20 blank.
const std::array<wchar_t, 256>& glyphs() {
    static const std::array<wchar_t, 256> table = [] {
        std::array<wchar_t, 256> t{};
        for (std::size_t b = 0; b < t.size(); ++b)
            t[b] = static_cast<wchar_t>(cp437::to_unicode(static_cast<std::uint8_t>(b)));
        t[0] = L' ';
        return t;
    }();
    return table;
}

RuntimeKeys runtime_keys() {
    RuntimeKeys keys;
    for (const NamedKey& k : modified_keys()) {
        std::string s = terminfo_string(k.terminfo_name);
        if (s.empty()) continue;
        int code = key_defined(s.c_str());
        if (code > 0) keys[code] = k.scan;
    }
    return keys;
}

std::string size_request(int cols, int rows) {
    return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}

}  // namespace

std::string enlarge_notice(int want_cols, int want_rows, int have_cols, int have_rows, const char* format) {
    char text[256];
    std::snprintf(text, sizeof text, format, want_cols, want_rows, have_cols, have_rows);
    return text;
}

std::unique_ptr<CursesHost> CursesHost::open(FILE* out, FILE* in, const char* term, std::string* error) {
    SCREEN* sp = newterm(term, out, in);
    if (!sp) {
        if (error) *error = "the terminal cannot be used";
        return nullptr;
    }
    return std::unique_ptr<CursesHost>(new CursesHost(sp, fileno(out)));
}

CursesHost::CursesHost(struct ::screen* sp, int out_fd) : sp_(sp), out_fd_(out_fd) {
    set_term(sp_);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(kEscDelayMs);
    depth_ = choose_depth(has_colors(), tigetnum("colors"), std::getenv("NO_COLOR"));
    if (depth_ != ColourDepth::none) {
        start_color();
        // Pair 0 (blanks beyond the model, the notice) in the terminal's own
        // colours; it also spares a colour reset after every update.
        use_default_colors();
    }
    for (int& p : pairs_) p = -1;
    decoder_ = KeyDecoder(runtime_keys());
    tones_ = std::make_unique<TonePlayer>(
        outputs_for(parse_sound_choice(std::getenv("SUDOKU_SOUND")), out_fd_, [] { beep(); }), steady_clock());
}

CursesHost::~CursesHost() { give_back(); }

int CursesHost::term_cols() const { return COLS; }
int CursesHost::term_rows() const { return LINES; }

std::string CursesHost::leave_bytes() const {
    std::string bytes = terminfo_string("sgr0") + terminfo_string("cnorm") + terminfo_string("rmcup");
    if (asked_to_grow_) bytes += size_request(user_cols_, user_rows_);
    return bytes;
}

void CursesHost::write_tty(const std::string& bytes) const {
    std::size_t off = 0;
    while (off < bytes.size()) {
        ssize_t n = ::write(out_fd_, bytes.data() + off, bytes.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        off += static_cast<std::size_t>(n);
    }
}

void CursesHost::give_back() {
    if (!live_) return;
    live_ = false;
    sigset_t old = restore::block();
    curs_set(1);
    endwin();
    if (asked_to_grow_) write_tty(size_request(user_cols_, user_rows_));
    delscreen(sp_);
    sp_ = nullptr;
    restore::finished();
    restore::unblock(old);
}

int CursesHost::pair_for(int fg, int bg) {
    int& p = pairs_[fg * 16 + bg];
    if (p < 0) {
        p = alloc_pair(fg, bg);
        if (p < 0) p = 0;
    }
    return p;
}

void CursesHost::draw(const ConsoleModel& model) {
    int cols = std::min(model.cols(), COLS);
    int rows = std::min(model.rows(), LINES);
    erase();
    std::vector<cchar_t> line(static_cast<std::size_t>(cols));
    const auto& glyph = glyphs();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const Cell& c = model.cell(x, y);
            TermStyle s = style_for(c.attr, depth_);
            attr_t attrs = (s.bold ? A_BOLD : 0) | (s.reverse ? A_REVERSE : 0);
            int pair = s.fg >= 0 ? pair_for(s.fg, s.bg) : 0;
            wchar_t text[2] = {glyph[c.ch], L'\0'};
            setcchar(&line[static_cast<std::size_t>(x)], text, attrs, 0, &pair);
        }
        mvadd_wchnstr(y, 0, line.data(), cols);
    }
}

void CursesHost::draw_notice(const ConsoleModel& model) {
    erase();
    std::string text = enlarge_notice(model.cols(), model.rows(), COLS, LINES, notice_format_);
    // Broken into lines of the terminal's width, at blanks where possible.
    int width = std::max(COLS, 1);
    int y = 0;
    std::size_t pos = 0;
    while (pos < text.size() && y < LINES) {
        std::size_t len = std::min(text.size() - pos, static_cast<std::size_t>(width));
        if (pos + len < text.size()) {
            std::size_t blank = text.rfind(' ', pos + len);
            if (blank != std::string::npos && blank > pos) len = blank - pos;
        }
        mvaddnstr(y++, 0, text.c_str() + pos, static_cast<int>(len));
        pos += len;
        while (pos < text.size() && text[pos] == ' ') ++pos;
    }
}

void CursesHost::place_cursor(const ConsoleModel& model) {
    Position p = model.console_cursor();
    bool visible = model.cursor_visible() && COLS >= model.cols() && LINES >= model.rows() && p.x < COLS &&
                   p.y < LINES;
    if (visible) move(p.y, p.x);
    int state = visible ? 1 : 0;
    if (state != cursor_state_) {
        curs_set(state);
        cursor_state_ = state;
    }
}

void CursesHost::show(const ConsoleModel& model) {
    if (!live_) return;
    model_ = &model;
    if (shown_model_ == &model && model.generation() == shown_generation_ && COLS == shown_cols_ &&
        LINES == shown_rows_)
        return;
    shown_model_ = &model;
    shown_generation_ = model.generation();
    shown_cols_ = COLS;
    shown_rows_ = LINES;
    if (COLS < model.cols() || LINES < model.rows())
        draw_notice(model);
    else
        draw(model);
    place_cursor(model);
    refresh();
}

void CursesHost::end_of_input() {
    give_back();
    std::exit(1);
}

int CursesHost::read_key() {
    if (!live_) std::exit(1);
    for (;;) {
        if (!queued_.empty()) {
            int code = queued_.front();
            queued_.pop_front();
            return code;
        }
        show(model_ ? *model_ : screen());
        wtimeout(stdscr, decoder_.pending() ? kEscDelayMs : -1);
        wint_t ch = 0;
        errno = 0;
        int rc = get_wch(&ch);
        std::vector<int> codes;
        if (rc == ERR) {
            if (decoder_.pending()) {
                codes = decoder_.feed(TermInput::timeout());
            } else if (errno == EINTR) {
                continue;
            } else {
                end_of_input();
            }
        } else if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
            continue;  // the next show() draws for the new size
        } else if (rc == KEY_CODE_YES) {
            codes = decoder_.feed(TermInput::key(static_cast<int>(ch)));
        } else {
            codes = decoder_.feed(TermInput::character(static_cast<char32_t>(ch)));
        }
        queued_.insert(queued_.end(), codes.begin(), codes.end());
    }
}

void CursesHost::tone(int hz, int ms) {
    show(model_ ? *model_ : screen());
    tones_->play(hz, ms);
}

void CursesHost::pause(int ms) {
    show(model_ ? *model_ : screen());
    steady_clock().sleep_ms(ms);
}

std::int64_t CursesHost::now_ms() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void CursesHost::mode(int cols, int rows) {
    if (!live_) return;
    if (COLS >= cols && LINES >= rows) return;
    int want_cols = std::max(cols, COLS);
    int want_rows = std::max(rows, LINES);
    if (!asked_to_grow_) {
        user_cols_ = COLS;
        user_rows_ = LINES;
        asked_to_grow_ = true;
    }
    if (want_cols == asked_cols_ && want_rows == asked_rows_) return;
    asked_cols_ = want_cols;
    asked_rows_ = want_rows;
    write_tty(size_request(want_cols, want_rows));
    restore::set_bytes(leave_bytes());
}

void CursesHost::abort_program() {
    give_back();
    restore::disarm();
    const ConsoleModel& m = model_ ? *model_ : screen();
    std::string report;
    for (int y = 0; y < m.rows(); ++y) {
        std::string row = m.text(0, y);
        std::size_t end = row.find_last_not_of(std::string_view("\0 ", 2));
        if (end == std::string::npos) continue;
        report += cp437::to_utf8(std::string_view(row).substr(0, end + 1));
        report += '\n';
    }
    std::fwrite(report.data(), 1, report.size(), stderr);
    std::fflush(stderr);
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

}  // namespace platform
