// The terminal host on ncursesw.
#include "curses_host.h"

#include <unistd.h>

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/message_language.h"
#include "key_table.h"
#include "platform/locale_encoding.h"
#include "real_clock.h"
#include "terminal_restore.h"
#include "terminfo.h"

// Last: curses.h defines macros with everyday names.
#include <curses.h>
#undef timeout

namespace gridwright::platform {

namespace {

constexpr int kEscDelayMs = 25;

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

// ncurses' ASCII stand-ins for the letters of the line-drawing set.
constexpr std::pair<char, char> kLineDrawingStandIns[] = {
    {'l', '+'}, {'m', '+'}, {'k', '+'}, {'j', '+'}, {'u', '+'}, {'t', '+'}, {'v', '+'}, {'w', '+'},
    {'n', '+'}, {'q', '-'}, {'x', '|'}, {'o', '~'}, {'s', '_'}, {'`', '+'}, {'a', ':'}, {'f', '\''},
    {'g', '#'}, {'~', 'o'}, {',', '<'}, {'+', '>'}, {'.', 'v'}, {'-', '^'}, {'h', '#'}, {'i', '#'},
    {'0', '#'}, {'p', '-'}, {'r', '-'}, {'y', '<'}, {'z', '>'}, {'{', '*'}, {'|', '!'}, {'}', 'f'},
};

// The screen writer's control strings by their terminfo names.
constexpr std::pair<std::string TermStrings::*, const char*> kControlStrings[] = {
    {&TermStrings::cup, "cup"},     {&TermStrings::home, "home"},   {&TermStrings::hpa, "hpa"},
    {&TermStrings::vpa, "vpa"},     {&TermStrings::cuf, "cuf"},     {&TermStrings::cub, "cub"},
    {&TermStrings::cuf1, "cuf1"},   {&TermStrings::cub1, "cub1"},   {&TermStrings::cr, "cr"},
    {&TermStrings::clear, "clear"}, {&TermStrings::el, "el"},       {&TermStrings::el1, "el1"},
    {&TermStrings::sgr0, "sgr0"},   {&TermStrings::op, "op"},       {&TermStrings::bold, "bold"},
    {&TermStrings::rev, "rev"},     {&TermStrings::setaf, "setaf"}, {&TermStrings::setab, "setab"},
    {&TermStrings::smacs, "smacs"}, {&TermStrings::rmacs, "rmacs"}, {&TermStrings::civis, "civis"},
    {&TermStrings::cnorm, "cnorm"},
};

// The current terminal's control strings for the screen writer.
TermStrings term_strings() {
    TermStrings s;
    for (const auto& [member, name] : kControlStrings) s.*member = terminfo_string(name);
    s.bce = terminfo_flag("bce");
    s.am = terminfo_flag("am");
    s.xenl = terminfo_flag("xenl");
    // The line-drawing letters: the terminal's own (acsc), else the ASCII
    // stand-ins ncurses uses.
    for (const auto& [letter, ascii] : kLineDrawingStandIns)
        s.acs[static_cast<unsigned char>(letter)] = {ascii, false};
    std::string acsc = s.smacs.empty() ? std::string() : terminfo_string("acsc");
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
        auto letter = static_cast<unsigned char>(acsc[i]);
        if (letter < s.acs.size()) s.acs[letter] = {acsc[i + 1], true};
    }
    return s;
}

// An environment variable set for the object's lifetime, then put back as it was.
class EnvironmentFor {
public:
    EnvironmentFor(const char* name, const std::string& value) : name_(name) {
        const char* was = std::getenv(name);
        if (was) was_ = was;
        had_ = was != nullptr;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentFor() {
        if (had_)
            setenv(name_, was_.c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvironmentFor(const EnvironmentFor&) = delete;
    EnvironmentFor& operator=(const EnvironmentFor&) = delete;

private:
    const char* name_;
    std::string was_;
    bool had_ = false;
};

// newterm on a screen of the terminal's rows and one column. ncurses keeps
// three windows of its screen's size (28 bytes a cell: 300 kB at 82 x 44)
// that this host never draws into, since the screen writer keeps the frame;
// of its size only the line count counts (the scroll region it sets at the
// start, the last line where endwin leaves the cursor). ncurses takes that
// size from LINES and COLUMNS, set for the call only. Without a size from
// the terminal, ncurses asks for it as ever (and falls back to terminfo's).
// ws: the terminal's size, zero when unknown.
SCREEN* start_narrow(const char* term, FILE* out, FILE* in, winsize& ws) {
    if (ioctl(fileno(out), TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) {
        ws = winsize{};
        use_env(FALSE);
        use_tioctl(TRUE);
        return newterm(term, out, in);
    }
    use_env(TRUE);
    use_tioctl(FALSE);
    EnvironmentFor lines("LINES", std::to_string(ws.ws_row));
    EnvironmentFor columns("COLUMNS", "1");
    return newterm(term, out, in);
}

// SIGWINCH's handler while the host runs: none of ncurses' (which would
// resize its windows to the terminal's width), only the read it interrupts
// (no SA_RESTART); read_key then takes the new size from the terminal.
void interrupt_read(int) {}

// Installs interrupt_read where SIGWINCH has its default action, as ncurses
// would install its own; true when it did.
bool catch_resizes() {
    struct sigaction was{};
    if (sigaction(SIGWINCH, nullptr, &was) != 0 || (was.sa_flags & SA_SIGINFO) || was.sa_handler != SIG_DFL)
        return false;
    struct sigaction sa{};
    sa.sa_handler = interrupt_read;
    sigemptyset(&sa.sa_mask);
    return sigaction(SIGWINCH, &sa, nullptr) == 0;
}

void default_resizes() { std::signal(SIGWINCH, SIG_DFL); }

}  // namespace

std::unique_ptr<CursesHost> CursesHost::open(FILE* out, FILE* in, const char* term, std::string* error,
                                             ControlKeys control_keys) {
    // The signal keys as the terminal has them before ncurses sets raw mode.
    SignalKeys signal_keys;
    termios modes{};
    if (control_keys == ControlKeys::signals && tcgetattr(fileno(in), &modes) == 0) signal_keys = SignalKeys(modes);
    // newterm is the one read of the terminal's description; what it lacks
    // is found out from it.
    const char* name = term ? term : std::getenv("TERM");
    // The type's name as the user gave it, every byte visible.
    const std::string shown = escaped(name ? name : "");
    bool caught = catch_resizes();
    winsize ws{};
    SCREEN* sp = start_narrow(term, out, in, ws);
    if (!sp) {
        if (caught) default_resizes();
        if (error)
            *error = in_message_language("unbekannter Terminaltyp „", "unknown terminal type \"") + shown +
                     in_message_language("“ (TERM); er muss ein Terminal nennen, das den Cursor setzen kann",
                                         "\" (TERM); it must name a terminal that can position the cursor");
        return nullptr;
    }
    if (terminfo_string("cup").empty()) {
        reset_shell_mode();  // newterm changed the modes; nothing was written yet
        delscreen(sp);
        if (caught) default_resizes();
        if (error)
            *error = in_message_language("der Terminaltyp „", "the terminal type \"") + shown +
                     in_message_language("“ (TERM) kann den Cursor nicht setzen", "\" (TERM) cannot position the cursor");
        return nullptr;
    }
    return std::unique_ptr<CursesHost>(new CursesHost(sp, fileno(out), fileno(in), signal_keys, caught, ws.ws_col, ws.ws_row));
}

CursesHost::CursesHost(struct ::screen* sp, int out_fd, int in_fd, SignalKeys signal_keys, bool caught_resizes,
                       int cols, int rows)
    : sp_(sp),
      out_fd_(out_fd),
      in_fd_(in_fd),
      caught_resizes_(caught_resizes),
      glyphs_(GlyphSet::for_current_locale()),
      continues_(restore::continues()),
      signal_keys_(signal_keys) {
    set_term(sp_);
    // The terminal's size as ncurses started (its own is narrow, see
    // start_narrow), else the size ncurses found.
    cols_ = cols > 0 ? cols : COLS;
    rows_ = rows > 0 ? rows : LINES;
    raw();
    noecho();
    nonl();
    // Keys are read through a pad: reading from it never makes ncurses
    // redraw, so everything on the screen comes from the screen writer.
    // ncurses' own start (alternate screen, meta and keypad mode) goes out
    // in one write, with keypad(); it clears nothing, the first show does.
    input_ = newpad(1, 1);
    meta(input_, TRUE);
    keypad(input_, TRUE);
    set_escdelay(kEscDelayMs);
    depth_ = choose_depth(has_colors(), tigetnum("colors"), std::getenv("NO_COLOR"));
    for (std::size_t a = 0; a < styles_.size(); ++a) styles_[a] = style_for(static_cast<std::uint8_t>(a), depth_);
    TermStrings strings = term_strings();
    if (depth_ == ColourDepth::none) {
        strings.setaf.clear();
        strings.setab.clear();
        strings.op.clear();
    }
    writer_ = std::make_unique<ScreenWriter>(std::move(strings));
    decoder_ = KeyDecoder(runtime_keys());
    // A second newterm in one process sets SIGTSTP back to its default.
    restore::watch_stops();
    tones_ = std::make_unique<TonePlayer>(
        outputs_for(parse_sound_choice(std::getenv("SUDOKU_SOUND")), out_fd_, [] { beep(); }), steady_clock());
}

CursesHost::~CursesHost() { give_back(); }

int CursesHost::term_cols() const { return cols_; }
int CursesHost::term_rows() const { return rows_; }

std::string CursesHost::leave_bytes() const {
    std::string bytes =
        terminfo_string("sgr0") + terminfo_string("cnorm") + terminfo_string("rmcup") + terminfo_string("rmkx");
    if (asked_to_grow_) bytes += size_request(user_cols_, user_rows_);
    return bytes;
}

std::string CursesHost::resume_bytes() const {
    std::string bytes = terminfo_string("enacs") + terminfo_string("smcup") + terminfo_string("smkx");
    if (asked_to_grow_) bytes += size_request(asked_cols_, asked_rows_);
    return bytes;
}

void CursesHost::set_restore_bytes() const {
    restore::set_bytes(leave_bytes());
    restore::set_resume_bytes(resume_bytes());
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
    // Normal attributes and cursor from the writer, so that ncurses' end
    // (which believes its own last screen) leaves nothing behind.
    write_tty(writer_->leave());
    endwin();
    if (asked_to_grow_) write_tty(size_request(user_cols_, user_rows_));
    delscreen(sp_);
    sp_ = nullptr;
    if (caught_resizes_) default_resizes();
    restore::finished();
    restore::unblock(old);
}

void CursesHost::draw(const ConsoleModel& model) {
    int cols = std::min(model.cols(), cols_);
    int rows = std::min(model.rows(), rows_);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const Cell& c = model.cell(x, y);
            TermCell& cell = frame_[static_cast<std::size_t>(y * cols_ + x)];
            Glyph g = glyphs_.of(c.ch);
            cell.ch = g.ch;
            cell.line_drawing = g.line_drawing;
            cell.style = styles_[c.attr];
        }
    }
}

void CursesHost::draw_notice(const ConsoleModel& model) {
    std::string text = in_locale(enlarge_notice(model.cols(), model.rows(), cols_, rows_, notice_format_));
    int y = 0;
    for (const std::string& line : notice_lines(text, cols_)) {
        if (y >= rows_) break;
        put_text(0, y++, line);
    }
}

void CursesHost::put_text(int x, int y, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size() && x < cols_;) {
        long c = cp437::decode_utf8(utf8, i);
        if (c < 0x20) continue;
        TermCell& cell = frame_[static_cast<std::size_t>(y * cols_ + x++)];
        cell.ch = static_cast<wchar_t>(c);
    }
}

void CursesHost::show(const ConsoleModel& model) {
    if (!live_) return;
    model_ = &model;
    if (restore::continues() != continues_) {
        continues_ = restore::continues();
        after_stop_ = 2;
        writer_->forget();
        shown_model_ = nullptr;
    }
    if (shown_model_ == &model && model.generation() == shown_generation_ && cols_ == shown_cols_ &&
        rows_ == shown_rows_)
        return;
    shown_model_ = &model;
    shown_generation_ = model.generation();
    shown_cols_ = cols_;
    shown_rows_ = rows_;
    // The frame is the whole terminal; what the model does not cover is blank
    // in the terminal's own colours.
    frame_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(std::max(rows_, 0)), TermCell{});
    bool fits = !too_small(model);
    if (fits)
        draw(model);
    else
        draw_notice(model);
    Position p = model.console_cursor();
    bool visible = fits && model.cursor_visible() && p.x < cols_ && p.y < rows_;
    write_tty(writer_->update(frame_, cols_, rows_, p.x, p.y, visible));
}

void CursesHost::end_of_input() {
    give_back();
    std::exit(1);
}

void CursesHost::leave_from_notice() {
    give_back();
    std::exit(0);
}

bool CursesHost::signal_key(unsigned char byte, const ConsoleModel& model) {
    int sig = signal_keys_.signal_of(byte);
    if (sig == 0) return false;
    // The notice's way out is Ctrl+C; the interrupt key leaves there too.
    if (sig == SIGINT && too_small(model)) leave_from_notice();
    // terminal_restore's handlers give the terminal back, then end the
    // program at the signal's default action, or stop it and take the
    // terminal again when it continues.
    std::raise(sig);
    return true;
}

bool CursesHost::follow_resize() {
    winsize ws{};
    if (ioctl(out_fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return false;
    if (ws.ws_col == cols_ && ws.ws_row == rows_) return false;
    cols_ = ws.ws_col;
    rows_ = ws.ws_row;
    // ncurses keeps the width it started with and learns the line count.
    resize_term(rows_, COLS);
    return true;
}

bool CursesHost::too_small(const ConsoleModel& model) const {
    return cols_ < model.cols() || rows_ < model.rows();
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

bool is_resize(const std::vector<int>& codes) {
    return codes.size() == 2 && codes[0] == 0 && codes[1] == resize_scan;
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
        // A resize interrupts the read (see interrupt_read), and one that came
        // between two reads shows only here: the size is checked before each
        // read, and a program that asked for them gets each change as a key.
        bool resized = follow_resize();
        const ConsoleModel& model = model_ ? *model_ : screen();
        bool resumed = restore::continues() != continues_;
        show(model);
        std::vector<int> codes;
        if (resized && report_resizes_)
            codes = {0, resize_scan};
        else if (resumed && decoder_.pending())
            codes = decoder_.feed(TermInput::timeout());  // a key typed after a stop is no Alt combination
        else if (!read_codes(model, codes))
            continue;
        if (too_small(model) && !(report_resizes_ && is_resize(codes))) {
            // Only the notice is visible: keys do not reach the program.
            if (leaves_notice(codes)) leave_from_notice();
            continue;
        }
        queued_.insert(queued_.end(), codes.begin(), codes.end());
    }
}

bool CursesHost::read_codes(const ConsoleModel& model, std::vector<int>& codes) {
    // The Esc wait runs from the Esc, whatever comes in between (resizes,
    // the bytes of a character); once over, only input already there counts.
    int wait = -1;
    if (decoder_.pending()) wait = static_cast<int>(std::max<std::int64_t>(0, esc_deadline_ - monotonic_ms()));
    wtimeout(input_, wait);
    errno = 0;
    int ch = wgetch(input_);
    if (ch != ERR) after_again_ = false;
    if (ch == ERR) {
        bool resumed = restore::continues() != continues_;
        if (errno == EINTR && !resumed) {
            // A resize (or another signal that returns): ncurses keeps the
            // interrupted read's ERR and hands it out once more at the next
            // read, without errno.
            interrupted_ = true;
            return false;
        }
        if (interrupted_ && errno == 0) {
            interrupted_ = false;
            return false;
        }
        if (errno == EINTR || resumed || after_stop_ > 0) {
            // A signal, or back from a stop (ncurses then reports the
            // interrupted read once more): show() again, read again.
            if (errno != EINTR && !resumed) --after_stop_;
            return false;
        }
        // A tty left non-blocking by another program: no key there yet.
        // ncurses hands out the ERR of such a read twice, the second
        // time without errno.
        bool again = errno == EAGAIN || errno == EWOULDBLOCK;
        bool echo = errno == 0 && after_again_;
        after_again_ = again;
        if (again || echo) {
            pollfd p{in_fd_, POLLIN, 0};
            int n = ::poll(&p, 1, wait);
            if (n < 0 && errno == EINTR) return false;
            if (n < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL))) end_of_input();
            if ((p.revents & POLLIN) || wait < 0) return false;
        } else if (wait < 0) {
            end_of_input();  // a blocking read failed: EOF, EIO, hang-up
        }
        // The Esc delay is over (a real end shows at the next, blocking read).
        codes = decoder_.feed(TermInput::timeout());
    } else if (ch == KEY_RESIZE) {
        // From ncurses' own handler, where the program had one of its own
        // for SIGWINCH before the host started (ncurses then installs none).
        follow_resize();
        if (!report_resizes_) return false;  // the next show() draws for the new size
        codes = {0, resize_scan};
    } else if (ch >= KEY_MIN) {
        codes = decoder_.feed(TermInput::key(ch));
    } else if (signal_key(static_cast<unsigned char>(ch), model)) {
        return false;
    } else {
        bool was_pending = decoder_.pending();
        codes = decoder_.feed(TermInput::byte(static_cast<unsigned char>(ch)));
        if (decoder_.pending() && !(was_pending && codes.empty())) esc_deadline_ = monotonic_ms() + kEscDelayMs;
    }
    return true;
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

std::int64_t CursesHost::stopped_ms() { return restore::stopped_ms(); }

void CursesHost::wait_clock_moves(std::int64_t reading) { wait_real_clock_moves(reading); }

void CursesHost::mode(int cols, int rows) {
    if (!live_) return;
    if (cols_ >= cols && rows_ >= rows) return;
    int want_cols = std::max(cols, cols_);
    int want_rows = std::max(rows, rows_);
    if (!asked_to_grow_) {
        user_cols_ = cols_;
        user_rows_ = rows_;
        asked_to_grow_ = true;
    }
    if (want_cols == asked_cols_ && want_rows == asked_rows_) return;
    asked_cols_ = want_cols;
    asked_rows_ = want_rows;
    write_tty(size_request(want_cols, want_rows));
    set_restore_bytes();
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

}  // namespace gridwright::platform
