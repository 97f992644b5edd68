// The save file: the game as lines of text, read back with every part
// checked (the history is replayed on the puzzle and must give the board),
// and written beside its place, fsync'd and renamed over it.
#include "save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "solver/logic/candidates.h"
#include "core_texts.h"

namespace play {

namespace {

using solver::logic::bit;
using solver::logic::cell_name;

// Turns a game into lines of text and back, and keeps that text on disk. Writing joins a part
// before the played time, the time and a part after it; parse takes the lines in that same order,
// checks the grids against each other and replays the changes on a new Game. save goes through a
// temporary file and a rename, while load passes what it read to parse and moves a file that fails
// aside. PreparedSave holds the two parts ready in a pair of buffers, so that a signal handler can
// write one while the other is being filled.
constexpr std::string_view kFirstLine = "gridwright-game 1";
// The limit for hints and checks, which parse casts to unsigned. Without it 4294967296 would pass
// and become 0 in the cast. The time has the full 64 bits instead.
constexpr std::uint64_t kMaxCount = 0xFFFFFFFFu;

// ---- writing

std::string grid_text(const Grid& g) {
    std::string s;
    for (std::uint8_t d : g) s += d == 0 ? '.' : static_cast<char>('0' + d);
    return s;
}

std::string cell_text(const CellState& c) {
    std::string s(1, c.digit == 0 ? '.' : static_cast<char>('0' + c.digit));
    // No marks means no slash, because read_cell_state refuses a slash with nothing after it. The
    // loop gives the marks in ascending order, which the reader also demands: digit 4 with marks
    // 1, 2 and 4 becomes "4/124".
    if (c.marks != 0) {
        s += '/';
        for (int d = 1; d <= 9; ++d)
            if (c.marks & bit(d)) s += static_cast<char>('0' + d);
    }
    return s;
}

std::string change_text(const char* word, const Change& change) {
    std::string s = word;
    for (const Change::Cell& c : change.cells)
        s += " " + cell_name(c.cell) + ":" + cell_text(c.before) + ">" + cell_text(c.after);
    for (const CellDigit& f : change.facts) s += " " + cell_name(f.cell) + "<>" + static_cast<char>('0' + f.digit);
    return s + "\n";
}

// ---- reading: each returns false for text that is not of its form

bool read_grid(std::string_view s, Grid& g, bool free_allowed) {
    // The length is settled first, so the loop can index all 81 characters. A '.' passes for the
    // puzzle but not for the solution, which must be full.
    if (s.size() != 81) return false;
    for (int i = 0; i < 81; ++i) {
        char ch = s[i];
        if (ch == '.' && free_allowed)
            g[i] = 0;
        else if (ch >= '1' && ch <= '9')
            g[i] = static_cast<std::uint8_t>(ch - '0');
        else
            return false;
    }
    return true;
}

bool read_number(std::string_view s, std::uint64_t max, std::uint64_t& n) {
    if (s.empty() || s.size() > 20 || s[0] < '0' || s[0] > '9') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The end test refuses trailing characters, as in "12x". Twenty digits may still exceed 64
    // bits; from_chars then reports an error in ec.
    return ec == std::errc() && end == s.data() + s.size() && n <= max;
}

bool read_cell_state(std::string_view s, CellState& c) {
    if (s.empty()) return false;
    c = {};
    if (s[0] >= '1' && s[0] <= '9')
        c.digit = static_cast<std::uint8_t>(s[0] - '0');
    else if (s[0] != '.')
        return false;
    if (s.size() == 1) return true;
    if (s[1] != '/' || s.size() == 2) return false;
    // Starting at 0 makes the test in the loop refuse '0' and characters below it too. In "142"
    // the 2 fails against a last of 4.
    int last = 0;
    for (char ch : s.substr(2)) {
        int d = ch - '0';
        if (d <= last || d > 9) return false;  // ascending digits, each once
        c.marks |= bit(d);
        last = d;
    }
    return true;
}

// "r4c7" at the start of s: the cell, and s without it.
bool read_cell_name(std::string_view& s, std::uint8_t& cell) {
    if (s.size() < 4 || s[0] != 'r' || s[2] != 'c' || s[1] < '1' || s[1] > '9' || s[3] < '1' || s[3] > '9')
        return false;
    // Row by row from 0 to 80: "r4c7" gives 9 * 3 + 6 = 33.
    cell = static_cast<std::uint8_t>(9 * (s[1] - '1') + (s[3] - '1'));
    s.remove_prefix(4);
    return true;
}

// The words between single blanks; an empty line is one empty word.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    for (;;) {
        std::size_t space = s.find(' ');
        // There is at least one word, so callers may read w[0]. Two blanks in a row give an empty
        // word, which no reader of cells or changes accepts.
        out.push_back(s.substr(0, space));
        if (space == std::string_view::npos) break;
        s.remove_prefix(space + 1);
    }
    return out;
}

// The words after a change line's first: "r1c3:./124>4/124" or "r9c1<>1".
bool read_change(const std::vector<std::string_view>& w, Change& change) {
    for (std::size_t k = 1; k < w.size(); ++k) {
        std::string_view s = w[k];
        std::uint8_t cell;
        if (!read_cell_name(s, cell)) return false;
        // A fact is exactly three characters after the cell name, such as "<>1". A cell's change
        // starts with ':' there, so the two forms cannot be confused.
        if (s.size() == 3 && s.substr(0, 2) == "<>" && s[2] >= '1' && s[2] <= '9') {
            change.facts.push_back({cell, static_cast<std::uint8_t>(s[2] - '0')});
            continue;
        }
        std::size_t arrow = s.find('>');
        // With ':' in front the arrow is at 1 or later, so arrow - 1 below cannot wrap. In
        // ":./124>4/124" the arrow is at 6: "./124" is the state before, "4/124" the one after. A
        // second '>' lands in the state after and is refused there.
        if (s.empty() || s[0] != ':' || arrow == std::string_view::npos) return false;
        Change::Cell c{cell, {}, {}};
        if (!read_cell_state(s.substr(1, arrow - 1), c.before) || !read_cell_state(s.substr(arrow + 1), c.after))
            return false;
        change.cells.push_back(c);
    }
    return true;
}

// The file's lines, each taken in turn.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    // The next line; false at the end of the text.
    bool next(std::string_view& line) {
        if (text_.empty()) return false;
        std::size_t end = text_.find('\n');
        line = text_.substr(0, end);
        // A last line without a newline is still handed out, and a newline at the very end does
        // not produce an extra empty line.
        text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
        // Counted only when a line is handed out, so a message about a missing line names the last
        // line there was.
        ++number_;
        return true;
    }
    std::string number() const { return std::to_string(number_); }

private:
    std::string_view text_;
    int number_ = 0;
};

// Returning false lets a caller give the reason and fail in one statement. A null why drops the
// reason.
bool fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

std::string system_reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// Uses only write and errno, since write_now calls it inside a signal handler. A write may take
// fewer bytes than asked, so the loop goes on from where it stopped; a result of 0 counts as
// failure, which keeps it from looping forever.
bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string directory_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/game" the part before the slash is empty, so the root has to be named explicitly.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

bool make_directories(const std::string& dir, std::string* why) {
    // Starting at 1 skips the leading slash, and running up to size() takes in the last part:
    // "/a/b" makes "/a" at 2 and "/a/b" at 4.
    for (std::size_t at = 1; at <= dir.size(); ++at) {
        if (at < dir.size() && dir[at] != '/') continue;
        std::string part = dir.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return fail(why, system_reason(part));
    }
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) return fail(why, system_reason(dir));
    // mkdir reports EEXIST for a plain file of that name as well, so the type is checked here.
    // stat succeeded, so errno is set by hand for system_reason.
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return fail(why, system_reason(dir));
    }
    return true;
}

namespace {

// A rename or removal is an entry in the directory, and syncing the directory is what makes it
// last through a crash. The callers ignore the result, as their change is already made.
bool sync_directory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Renames path to the first free name of path.damaged, path.damaged.2, ...
// without replacing a file; the name taken in *name.
bool set_aside(const std::string& path, std::string& name) {
    for (int k = 1; k < 1000; ++k) {
        name = path + ".damaged" + (k == 1 ? "" : "." + std::to_string(k));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system without the exclusive rename: look first.
        struct stat st;
        // lstat does not follow links, so a dangling symbolic link also counts as a name that is
        // taken.
        if (::lstat(name.c_str(), &st) == 0) continue;
        return ::rename(path.c_str(), name.c_str()) == 0;
    }
    // load puts errno into its message when this returns false, so running out of names needs one
    // too.
    errno = EEXIST;
    return false;
}

}  // namespace

std::string save_directory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/gridwright";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/state/gridwright";
    return "";
}

namespace {

// The text in two parts around the time played, which the signal save puts
// in at the signal.
std::string text_before_time(const Game& game) {
    std::string s(kFirstLine);
    s += "\npuzzle " + grid_text(game.puzzle());
    s += "\nsolution " + grid_text(game.solution());
    s += game.letters() ? "\nletters yes" : "\nletters no";
    // Ends right after the blank, and the other part begins with the newline, so the bare digits
    // of the time fit between them.
    return s + "\ntime ";
}

std::string text_after_time(const Game& game) {
    std::string s = "\nhints " + std::to_string(game.hints());
    s += "\nchecks " + std::to_string(game.checks());
    s += "\nboard";
    for (int cell = 0; cell < 81; ++cell) s += " " + cell_text(game.cell(cell));
    s += "\n";
    for (const Change& c : game.history()) s += change_text("do", c);
    // The last element of redo_list is the next to redo, so going backwards puts the lines in the
    // order in which parse can apply them.
    for (auto c = game.redo_list().rbegin(); c != game.redo_list().rend(); ++c) s += change_text("redo", *c);
    return s + "end\n";
}

}  // namespace

std::string serialize(const Game& game) {
    return text_before_time(game) + std::to_string(game.played_ms()) + text_after_time(game);
}

std::optional<Game> parse(std::string_view text, std::string* why, Language language) {
    const CoreTexts& t = core_texts(language);
    Lines lines(text);
    std::string_view line;
    if (!lines.next(line) || line != kFirstLine) {
        fail(why, fill(t.first_line, {kFirstLine}));
        return std::nullopt;
    }
    // "key value": the value, or nothing with the reason.
    std::string reason;
    auto value = [&](std::string_view key) -> std::optional<std::string_view> {
        if (!lines.next(line) || line.substr(0, line.find(' ')) != key) {
            reason = fill(t.expected, {lines.number(), key});
            return std::nullopt;
        }
        // For a line that is just the key, substr would start past the end and throw. The empty
        // value is refused by the check that follows for each key.
        return line.size() > key.size() ? line.substr(key.size() + 1) : std::string_view();
    };
    auto refuse = [&](std::string r) -> std::optional<Game> {
        fail(why, std::move(r));
        return std::nullopt;
    };
    auto invalid = [&](std::string_view key) { return refuse(fill(t.invalid, {lines.number(), key})); };

    Grid puzzle{}, solution{};
    std::optional<std::string_view> v;
    if (!(v = value("puzzle"))) return refuse(reason);
    if (!read_grid(*v, puzzle, true)) return invalid("puzzle");
    if (!(v = value("solution"))) return refuse(reason);
    if (!read_grid(*v, solution, false)) return invalid("solution");
    if (!(v = value("letters"))) return refuse(reason);
    if (*v != "yes" && *v != "no") return invalid("letters");
    bool letters = *v == "yes";
    std::uint64_t counts[3];
    const char* count_keys[3] = {"time", "hints", "checks"};
    for (int k = 0; k < 3; ++k) {
        if (!(v = value(count_keys[k]))) return refuse(reason);
        if (!read_number(*v, k == 0 ? UINT64_MAX : kMaxCount, counts[k])) return invalid(count_keys[k]);
    }
    if (!(v = value("board"))) return refuse(reason);
    std::vector<std::string_view> cells = words(*v);
    std::array<CellState, 81> board;
    if (cells.size() != 81) return invalid("board");
    for (int cell = 0; cell < 81; ++cell)
        if (!read_cell_state(cells[cell], board[cell])) return invalid("board");

    if (!solver::is_solved_grid(solution)) return refuse(t.not_solution);
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle[cell] != 0 && puzzle[cell] != solution[cell]) return refuse(t.not_solution);
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle[cell] != 0 && board[cell] != CellState{puzzle[cell], 0})
            return refuse(fill(t.given_changed, {cell_name(cell)}));
    // The solution is a valid grid by now and agrees with the givens, so a count of exactly 1 also
    // proves that it is the puzzle's own solution.
    if (solver::count_solutions(puzzle, 2) != 1) return refuse(t.not_unique);

    // The history replayed on the puzzle must give the board; the changes
    // to redo then follow on from it.
    Game game(puzzle, solution, letters);
    auto at_board = [&] {
        for (int cell = 0; cell < 81; ++cell)
            if (game.cell(cell) != board[cell]) return false;
        return true;
    };
    std::size_t redos = 0;
    while (lines.next(line)) {
        std::vector<std::string_view> w = words(line);
        bool redo = w[0] == "redo";
        // The board line describes the game before anything is redone, so it is compared once, at
        // the first redo line. Without redo lines the comparison waits for "end".
        if (redo && redos == 0 && !at_board()) return refuse(t.bad_board);
        if (w[0] == "end") {
            if (w.size() > 1 || lines.next(line)) return invalid("end");
            if (redos == 0 && !at_board()) return refuse(t.bad_board);
            // Redo lines were applied like the others, which checks them the same way. Undoing as
            // many brings the board back and refills the redo list: 5 do and 2 redo lines make 7
            // changes applied, then 2 undone.
            for (std::size_t k = 0; k < redos; ++k) game.undo();
            game.restore_counts(counts[0], static_cast<unsigned>(counts[1]), static_cast<unsigned>(counts[2]));
            return game;
        }
        if (!redo && (w[0] != "do" || redos > 0)) return refuse(fill(t.expected, {lines.number(), "end"}));
        Change change;
        if (!read_change(w, change)) return invalid(w[0]);
        if (!game.apply(change)) return refuse(fill(t.bad_change, {lines.number()}));
        redos += redo;
    }
    // The lines ran out before "end", so a file that was cut short is refused even if each line in
    // it is good.
    return refuse(fill(t.expected, {lines.number(), "end"}));
}

bool save(const Game& game, const std::string& path, std::string* why) {
    std::string dir = directory_of(path);
    if (!make_directories(dir, why)) return false;
    // In the same directory, so the rename stays within one file system. mkstemp replaces the X's
    // in this string, which is then the name to rename or unlink.
    std::string temporary = dir + "/." + base_of(path) + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    // The reasons name the folder: the files' names are long.
    if (fd < 0) return fail(why, system_reason(dir));
    std::string text = serialize(game);
    // The data is synced before the rename; otherwise a crash could leave the real name on an
    // incomplete file.
    bool ok = write_all(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    std::string reason = system_reason(dir);
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = system_reason(dir);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail(why, reason);
    }
    sync_directory(dir);
    return true;
}

LoadResult load(const std::string& path, std::optional<Game>& game, std::string* why, Language language) {
    const CoreTexts& t = core_texts(language);
    // The caller's game is emptied first, so it holds one afterwards only when the result is
    // loaded.
    game.reset();
    std::string reason;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return LoadResult::none;
    if (fd < 0) {
        reason = fill(t.unreadable, {std::strerror(errno)});
    } else {
        std::string text;
        char buf[65536];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) text.append(buf, static_cast<std::size_t>(n));
        if (n < 0) reason = fill(t.unreadable, {std::strerror(errno)});
        ::close(fd);
        // n is 0 only when reading came to the end of the file. After a read error the partial
        // text is not parsed.
        if (n == 0) {
            game = parse(text, &reason, language);
            if (game) return LoadResult::loaded;
        }
    }
    std::string name;
    if (set_aside(path, name)) {
        sync_directory(directory_of(path));
        fail(why, fill(t.set_aside, {reason, name}));
    } else {
        fail(why, fill(t.not_set_aside, {reason, std::strerror(errno)}));
    }
    return LoadResult::damaged;
}

bool remove_save(const std::string& path) {
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0) return errno == ENOENT;
    sync_directory(directory_of(path));
    return true;
}

// The names are built here because write_now may not allocate in a handler. path_ is declared
// first, so it is set before the other two use it. The process id keeps two running programs from
// sharing a temporary file.
PreparedSave::PreparedSave(std::string path)
    : path_(std::move(path)),
      temporary_(directory_of(path_) + "/." + base_of(path_) + ".signal." + std::to_string(::getpid())),
      directory_(directory_of(path_)) {}

void PreparedSave::prepare(const Game& game, std::int64_t now_ms) {
    make_directories(directory_, nullptr);
    // The buffer not in use: 1 when ready_ is 0, and 0 when it is 1 or -1.
    int spare = ready_ == 0 ? 1 : 0;
    Text& text = text_[spare];
    text.before = text_before_time(game);
    text.after = text_after_time(game);
    text.played_ms = game.played_ms();
    text.prepared_ms = now_ms;
    // Keeps the compiler from moving the buffer's writes past the switch below. A signal before
    // the switch still finds the earlier state of ready_ and its whole text.
    std::atomic_signal_fence(std::memory_order_release);
    ready_ = spare;
}

bool PreparedSave::write_now(std::int64_t now_ms) const {
    int ready = ready_;
    if (ready < 0) return false;
    std::atomic_signal_fence(std::memory_order_acquire);
    const Text& text = text_[ready];
    // The time played up to now_ms, in decimal, without allocating.
    std::int64_t since = std::max<std::int64_t>(0, now_ms - text.prepared_ms);
    std::uint64_t played = text.played_ms + static_cast<std::uint64_t>(since);
    char digits[24];
    std::size_t n = 0;
    // Fills the array from its end, lowest digit first: 1500 ms played and 250 since give 1750,
    // stored as 0, 5, 7, 1 from the right. The do loop writes "0" for zero, and 24 places hold the
    // 20 digits of the largest value.
    do {
        digits[sizeof digits - 1 - n++] = static_cast<char>('0' + played % 10);
        played /= 10;
    } while (played != 0);
    int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = write_all(fd, text.before.data(), text.before.size()) &&
              write_all(fd, digits + sizeof digits - n, n) && write_all(fd, text.after.data(), text.after.size()) &&
              ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary_.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        return false;
    }
    int dir = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace play
