// The terminal host on ncursesw.
#include "curses_host.h"

#include <unistd.h>

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "gridwright/platform/cp437.h"
#include "key_table.h"
#include "real_clock.h"
#include "terminal_restore.h"
#include "terminfo.h"

// Last: curses.h defines macros with everyday names.
#include <curses.h>
#undef timeout

namespace platform {

namespace {

constexpr int kEscDelayMs = 25;

// One cell: the glyph in the attributes and colour pair given.
void set_cell(cchar_t& cell, Glyph g, attr_t attrs, int pair) {
    wchar_t text[2] = {g.ch, L'\0'};
    setcchar(&cell, text, attrs | (g.line_drawing ? A_ALTCHARSET : 0), 0, &pair);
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

std::unique_ptr<CursesHost> CursesHost::open(FILE* out, FILE* in, const char* term, std::string* error) {
    // The size from the terminal (at start and after every resize), never
    // from LINES/COLUMNS; without use_tioctl, ncurses would fall back to
    // terminfo's size.
    use_env(FALSE);
    use_tioctl(TRUE);
    SCREEN* sp = newterm(term, out, in);
    if (!sp) {
        if (error) *error = "the terminal cannot be used";
        return nullptr;
    }
    return std::unique_ptr<CursesHost>(new CursesHost(sp, fileno(out), fileno(in)));
}

CursesHost::CursesHost(struct ::screen* sp, int out_fd, int in_fd)
    : sp_(sp), out_fd_(out_fd), in_fd_(in_fd), glyphs_(GlyphSet::for_current_locale()) {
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
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const Cell& c = model.cell(x, y);
            TermStyle s = style_for(c.attr, depth_);
            attr_t attrs = (s.bold ? A_BOLD : 0) | (s.reverse ? A_REVERSE : 0);
            int pair = s.fg >= 0 ? pair_for(s.fg, s.bg) : 0;
            set_cell(line[static_cast<std::size_t>(x)], glyphs_.of(c.ch), attrs, pair);
        }
        mvadd_wchnstr(y, 0, line.data(), cols);
    }
}

void CursesHost::draw_notice(const ConsoleModel& model) {
    erase();
    std::string text = in_locale(enlarge_notice(model.cols(), model.rows(), COLS, LINES, notice_format_));
    int y = 0;
    for (const std::string& line : notice_lines(text, COLS)) {
        if (y >= LINES) break;
        mvaddwstr(y++, 0, wide(line).c_str());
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

void CursesHost::leave_from_notice() {
    give_back();
    std::exit(0);
}

void CursesHost::follow_resize() {
    // With LINES/COLUMNS ignored, ncurses 6.4 reports the resize but keeps
    // the old size: take the terminal's own.
    winsize ws{};
    if (ioctl(out_fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return;
    if (ws.ws_col != COLS || ws.ws_row != LINES) resizeterm(ws.ws_row, ws.ws_col);
}

bool CursesHost::too_small(const ConsoleModel& model) const {
    return COLS < model.cols() || LINES < model.rows();
}

namespace {

std::int64_t monotonic_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// True when codes hold a key that leaves the enlarge notice: q, Esc, Ctrl+C.
bool leaves_notice(const std::vector<int>& codes) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == 0) {
            ++i;  // an extended key's scan code is no character
            continue;
        }
        if (codes[i] == 'q' || codes[i] == 'Q' || codes[i] == 27 || codes[i] == 3) return true;
    }
    return false;
}

}  // namespace

int CursesHost::read_key() {
    if (!live_) std::exit(1);
    for (;;) {
        if (!queued_.empty()) {
            int code = queued_.front();
            queued_.pop_front();
            return code;
        }
        const ConsoleModel& model = model_ ? *model_ : screen();
        show(model);
        // The Esc wait runs from the Esc, whatever comes in between (resizes,
        // the bytes of a character); once over, only input already there counts.
        int wait = -1;
        if (decoder_.pending()) wait = static_cast<int>(std::max<std::int64_t>(0, esc_deadline_ - monotonic_ms()));
        wtimeout(stdscr, wait);
        errno = 0;
        int ch = wgetch(stdscr);
        if (ch != ERR) after_again_ = false;
        std::vector<int> codes;
        if (ch == ERR) {
            if (errno == EINTR) continue;
            // A tty left non-blocking by another program: no key there yet.
            // ncurses hands out the ERR of such a read twice, the second
            // time without errno.
            bool again = errno == EAGAIN || errno == EWOULDBLOCK;
            bool echo = errno == 0 && after_again_;
            after_again_ = again;
            if (again || echo) {
                pollfd p{in_fd_, POLLIN, 0};
                int n = ::poll(&p, 1, wait);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL))) end_of_input();
                if ((p.revents & POLLIN) || wait < 0) continue;
            } else if (wait < 0) {
                end_of_input();  // a blocking read failed: EOF, EIO, hang-up
            }
            // The Esc delay is over (a real end shows at the next, blocking read).
            codes = decoder_.feed(TermInput::timeout());
        } else if (ch == KEY_RESIZE) {
            follow_resize();
            continue;  // the next show() draws for the new size
        } else if (ch >= KEY_MIN) {
            codes = decoder_.feed(TermInput::key(ch));
        } else {
            bool was_pending = decoder_.pending();
            codes = decoder_.feed(TermInput::byte(static_cast<unsigned char>(ch)));
            if (decoder_.pending() && !(was_pending && codes.empty()))
                esc_deadline_ = monotonic_ms() + kEscDelayMs;
        }
        if (too_small(model)) {
            // Only the notice is visible: keys do not reach the program.
            if (leaves_notice(codes)) leave_from_notice();
            continue;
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
    steady_clock().sleep_for(std::chrono::milliseconds(ms));
}

std::int64_t CursesHost::now_ms() { return real_clock_ms(); }

void CursesHost::wait_clock_moves(std::int64_t reading) { wait_real_clock_moves(reading); }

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
        report += glyphs_.text(std::string_view(row).substr(0, end + 1));
        report += '\n';
    }
    std::fwrite(report.data(), 1, report.size(), stderr);
    std::fflush(stderr);
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

}  // namespace platform
