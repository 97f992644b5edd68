// The terminal host: the console model shown on a real terminal with
// ncursesw, keys read from it, tones played, the "mode" size asked for.
//
// It owns one ncurses screen on a pair of streams (normally stdin/stdout,
// in a benchmark a pty). ncurses reads the terminal's description, sets its
// modes and decodes the keys; the screen itself goes out through the screen
// writer: per show() only the cells that differ from what the terminal shows,
// in one write. The model is drawn only when it changed or the terminal was
// resized. While the terminal is smaller than the model, a notice
// asking for a larger window stands in for the screen, and keys typed then
// do not reach the program. The size is always the terminal's own, never
// LINES/COLUMNS from the environment. Asked to, it turns the terminal's
// interrupt, quit and suspend keys into their signals instead of keys.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "colour_map.h"
#include "enlarge_notice.h"
#include "glyph_set.h"
#include "gridwright/platform/host.h"
#include "gridwright/platform/terminal_host.h"
#include "key_decoder.h"
#include "platform/sound/tone_output.h"
#include "screen_writer.h"
#include "signal_keys.h"

struct screen;   // ncurses' SCREEN
struct _win_st;  // ncurses' WINDOW

namespace gridwright::platform {

class CursesHost final : public Host {
public:
    // Starts ncurses on the terminal of out/in, of type term (nullptr: $TERM).
    // nullptr (and why in *error: UTF-8, in the message language) when the
    // terminal cannot be used. With ControlKeys::signals, the signal keys of
    // in's modes as they are now raise their signals when read (for the
    // program to be given back and ended, or stopped, by terminal_restore).
    // It sets LINES and COLUMNS for the moment of ncurses' start and puts
    // them back: open the terminal before threads that read the environment
    // start. Where SIGWINCH has its default action, a resize interrupts the
    // read until give_back.
    static std::unique_ptr<CursesHost> open(FILE* out, FILE* in, const char* term = nullptr,
                                            std::string* error = nullptr,
                                            ControlKeys control_keys = ControlKeys::keys);
    ~CursesHost() override;
    CursesHost(const CursesHost&) = delete;
    CursesHost& operator=(const CursesHost&) = delete;

    void show(const ConsoleModel& model) override;
    int read_key() override;
    void tone(int hz, int ms) override;
    void pause(int ms) override;
    std::int64_t now_ms() override;
    std::int64_t stopped_ms() override;
    void wait_clock_moves(std::int64_t reading) override;
    void mode(int cols, int rows) override;
    [[noreturn]] void abort_program() override;
    Position view_size() override { return {term_cols(), term_rows()}; }
    void report_resizes(bool on) override { report_resizes_ = on; }

    // Leaves the program's screen: the terminal's modes, screen, cursor and
    // size as they were before open(). Once; later calls do nothing.
    void give_back();
    // The bytes a signal handler writes to leave the program's screen, and
    // those that enter it again when the program continues after a stop.
    std::string leave_bytes() const;
    std::string resume_bytes() const;
    // Hands both to terminal_restore (again whenever they change).
    void set_restore_bytes() const;
    // The enlarge notice's format (see enlarge_notice) in place of the one in
    // the message language.
    void set_notice_format(const char* format) { notice_format_ = format; }
    int term_cols() const;
    int term_rows() const;
    int out_fd() const { return out_fd_; }
    ColourDepth depth() const { return depth_; }

private:
    // cols, rows: the terminal's size, 0 when ncurses found it.
    CursesHost(struct ::screen* sp, int out_fd, int in_fd, SignalKeys signal_keys, bool caught_resizes, int cols,
               int rows);
    void draw(const ConsoleModel& model);
    void draw_notice(const ConsoleModel& model);
    // UTF-8 text into the frame from (x, y) on, in the terminal's own colours.
    void put_text(int x, int y, std::string_view utf8);
    // Takes the terminal's size; true when it changed.
    bool follow_resize();
    bool too_small(const ConsoleModel& model) const;
    [[noreturn]] void end_of_input();
    [[noreturn]] void leave_from_notice();
    // Reads the terminal once and decodes what came into codes; false when
    // read_key is to show and read again first.
    bool read_codes(const ConsoleModel& model, std::vector<int>& codes);
    // Acts on a byte read: raises its signal; false when it is no signal key.
    bool signal_key(unsigned char byte, const ConsoleModel& model);
    void write_tty(const std::string& bytes) const;

    struct ::screen* sp_;
    int out_fd_;
    int in_fd_;
    bool caught_resizes_;  // SIGWINCH is ours until give_back
    int cols_ = 0;         // the terminal's size
    int rows_ = 0;
    bool live_ = true;
    ColourDepth depth_ = ColourDepth::none;
    std::array<TermStyle, 256> styles_{};  // per PC attribute, at depth_
    GlyphSet glyphs_;
    struct ::_win_st* input_ = nullptr;
    std::unique_ptr<ScreenWriter> writer_;
    std::vector<TermCell> frame_;  // the terminal's cells as the next update shows them
    KeyDecoder decoder_;
    std::deque<int> queued_;
    std::int64_t esc_deadline_ = 0;  // steady clock, ms: when a pending Esc stands alone
    bool after_again_ = false;       // the last read found a non-blocking tty empty
    int after_stop_ = 0;             // failed reads still to come after a stop
    bool interrupted_ = false;       // a signal interrupted the last read
    int continues_ = 0;              // restore::continues() at the last show()
    SignalKeys signal_keys_;

    const ConsoleModel* model_ = nullptr;
    const ConsoleModel* shown_model_ = nullptr;
    std::uint64_t shown_generation_ = 0;
    int shown_cols_ = -1;
    int shown_rows_ = -1;

    bool asked_to_grow_ = false;
    int user_cols_ = 0;
    int user_rows_ = 0;
    int asked_cols_ = 0;
    int asked_rows_ = 0;

    std::unique_ptr<TonePlayer> tones_;
    const char* notice_format_ = nullptr;  // nullptr: the message language's
    bool report_resizes_ = false;
};

}  // namespace gridwright::platform
