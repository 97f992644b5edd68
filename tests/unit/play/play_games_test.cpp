// The saved games: one file per game named by its givens; the list of the
// unfinished ones (the one saved last first, games open elsewhere left
// out); the move of the old single save; the tidying of temporary files;
// the game locks; and the whole run on the test host: the list and its
// keys, a game open in another program, leaving when the last change is
// not on disk, and the solution shown.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/test_host.h"
#include "play/game_list.h"
#include "play/game_lock.h"
#include "play/game_store.h"
#include "play/play_run.h"
#include "play/save_file.h"
#include "play/signal_save.h"
#include "play_test_support.h"

namespace {

namespace fs = std::filesystem;
using play::Game;
using play::GameLock;
using play::SavedGame;
using play::Grid;
using play_test::at;
using play_test::grid_of;
using play_test::kPuzzle;
using play_test::kSolution;
using platform::screen;

// Three puzzles of one solution with different givens: three games.
const std::string kFirst = kPuzzle;
const std::string kSecond = "534.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kThird = "534678...6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

Game game_of(const std::string& puzzle) { return Game(grid_of(puzzle.c_str()), grid_of(kSolution), false); }

// A fresh folder as XDG_STATE_HOME for one test.
struct State {
    std::string dir;
    State() {
        std::string pattern = (fs::temp_directory_path() / "play-games-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        setenv("XDG_STATE_HOME", dir.c_str(), 1);
    }
    ~State() {
        unsetenv("XDG_STATE_HOME");
        fs::remove_all(dir);
    }
    std::string games() const { return play::games_directory(); }
    std::string path_of(const std::string& puzzle) const { return play::game_path(games(), grid_of(puzzle.c_str())); }
    // Saves game as if at saved_s (seconds since the epoch).
    void save(const Game& game, std::time_t saved_s) const {
        std::string path = play::game_path(games(), game.puzzle()), why;
        ASSERT_TRUE(play::save(game, path, &why)) << why;
        set_time(path, saved_s);
    }
    static void set_time(const std::string& path, std::time_t s) {
        struct timespec times[2] = {{s, 0}, {s, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    std::optional<Game> load(const std::string& puzzle) const {
        std::optional<Game> g;
        play::load(path_of(puzzle), g, nullptr);
        return g;
    }
};

// A game with a digit or two placed, time played.
Game begun(const std::string& puzzle, int digits) {
    Game g = game_of(puzzle);
    const Grid solution = grid_of(kSolution);
    for (int cell = 0; cell < 81 && digits > 0; ++cell)
        if (!g.given(cell)) {
            EXPECT_TRUE(g.place(cell, solution[cell]));
            --digits;
        }
    g.add_time(65'000);
    return g;
}

std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool on_screen(const std::string& utf8) {
    std::string text = cp437::from_utf8(utf8, '?');
    for (int y = 0; y < screen().rows(); ++y)
        if (screen().text(0, y).find(text) != std::string::npos) return true;
    return false;
}

std::string whole_screen() {
    std::string s;
    for (int y = 0; y < screen().rows(); ++y) s += screen().text(0, y) + "\n";
    return s;
}

PlayStart start_of(const std::string& puzzle, bool bare) {
    PlayStart start;
    start.puzzle = grid_of(puzzle.c_str());
    start.solution = grid_of(kSolution);
    start.offer_resume = bare;
    return start;
}

}  // namespace

TEST(PlayGames, AGameIsSavedUnderItsGivensWithItsLockBeside) {
    std::string path = play::game_path("/s/games", grid_of(kPuzzle));
    EXPECT_EQ(path, "/s/games/530070000600195000098000060800060003400803001700020006060000280000419005000080079.game");
    EXPECT_EQ(play::lock_path(path),
              "/s/games/530070000600195000098000060800060003400803001700020006060000280000419005000080079.lock");
}

TEST(PlayGames, TheListHasTheUnfinishedGamesSavedLastFirstWithoutThoseOpenElsewhere) {
    State state;
    state.save(begun(kFirst, 3), 1'700'000'000);
    state.save(begun(kSecond, 1), 1'700'000'300);
    state.save(begun(kThird, 2), 1'700'000'100);
    std::string damaged;
    std::vector<SavedGame> games = play::saved_games(state.games(), "", &damaged);
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].path, state.path_of(kSecond));
    EXPECT_EQ(games[1].path, state.path_of(kThird));
    EXPECT_EQ(games[2].path, state.path_of(kFirst));
    EXPECT_EQ(games[0].saved_s, 1'700'000'300);
    EXPECT_EQ(games[2].game.cell(at(1, 3)).digit, 4);
    EXPECT_TRUE(damaged.empty());

    // One open in another program, one left out by name, a damaged one set
    // aside, files that are no saves ignored.
    GameLock lock;
    ASSERT_EQ(lock.take(play::lock_path(state.path_of(kThird)), nullptr), GameLock::Result::taken);
    std::ofstream(state.games() + "/" + std::string(81, '1') + ".game") << "gridwright-game 1\n";
    std::ofstream(state.games() + "/notes.txt") << "x";
    games = play::saved_games(state.games(), state.path_of(kFirst), &damaged);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].path, state.path_of(kSecond));
    EXPECT_NE(damaged.find("set aside as"), std::string::npos) << damaged;
    EXPECT_TRUE(fs::exists(state.games() + "/" + std::string(81, '1') + ".game.damaged"));
    lock.release();
    EXPECT_EQ(play::saved_games(state.games(), "", nullptr).size(), 3u);
}

TEST(PlayGames, TheOldSingleSaveMovesToItsGamesName) {
    struct Case {
        const char* what;
        bool solved;
        int there;  // a save of the same game there already: 0 none, -1 older, 1 newer
        bool locked;
        bool moved;  // the old one's game is the one there afterwards
        bool old_left;
    };
    const Case cases[] = {
        {"alone", false, 0, false, true, false},
        {"solved", true, 0, false, false, false},
        {"an older one there", false, -1, false, true, false},
        {"a newer one there", false, 1, false, false, false},
        {"an older one there, open elsewhere", false, -1, true, false, true},
    };
    for (const Case& c : cases) {
        State state;
        std::string old = play::old_save_path(), why;
        Game g = begun(kFirst, c.solved ? 81 : 3);
        ASSERT_TRUE(play::save(g, old, &why)) << why;
        State::set_time(old, 1'700'000'000);
        if (c.there) state.save(begun(kFirst, 1), 1'700'000'000 + 100 * c.there);
        GameLock lock;
        if (c.locked) {
            ASSERT_EQ(lock.take(play::lock_path(state.path_of(kFirst)), nullptr), GameLock::Result::taken);
        }

        EXPECT_TRUE(play::move_old_save(old, state.games(), &why)) << c.what << ": " << why;
        EXPECT_EQ(fs::exists(old), c.old_left) << c.what;
        std::optional<Game> now = state.load(kFirst);
        if (c.solved) {
            EXPECT_FALSE(now) << c.what;
            continue;
        }
        ASSERT_TRUE(now) << c.what;
        EXPECT_EQ(now->history().size(), c.moved ? 3u : 1u) << c.what;
        if (c.moved) {
            struct stat st;
            ASSERT_EQ(stat(state.path_of(kFirst).c_str(), &st), 0);
            EXPECT_EQ(st.st_mtim.tv_sec, 1'700'000'000) << c.what << ": the time of saving is kept";
        }
    }
    State state;
    std::string why;
    EXPECT_TRUE(play::move_old_save(play::old_save_path(), state.games(), &why)) << "none: nothing to do";
    fs::create_directories(fs::path(play::old_save_path()).parent_path());
    std::ofstream(play::old_save_path()) << "nonsense\n";
    EXPECT_FALSE(play::move_old_save(play::old_save_path(), state.games(), &why));
    EXPECT_NE(why.find("set aside as"), std::string::npos) << why;
}

TEST(PlayGames, TemporaryFilesOlderThanAMinuteAreRemoved) {
    State state;
    fs::create_directories(state.games());
    const std::string givens(81, '0');
    struct Case {
        std::string name;
        int age_s;
        bool removed;
    };
    const std::vector<Case> cases = {
        {".game.Ab3xYz", 120, true},
        {".game.signal.4711", 61 + 60, true},
        {"." + givens + ".game.Qw12er", 3600, true},
        {"." + givens + ".game.signal.12", 100, true},
        {".game.fresh1", 30, false},
        {"." + givens + ".game.fresh2", 59, false},
        {givens + ".game", 3600, false},
        {givens + ".lock", 3600, false},
        {"game", 3600, false},
        {".other", 3600, false},
        {".12.game.x", 3600, false},
    };
    std::time_t now = std::time(nullptr);
    for (const Case& c : cases) {
        std::string path = state.games() + "/" + c.name;
        std::ofstream(path) << "x";
        State::set_time(path, now - c.age_s);
    }
    play::remove_leftovers(state.games(), now);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(state.games() + "/" + c.name), !c.removed) << c.name;
}

TEST(PlayGames, ALockIsHeldOnceAndGoneWithItsHolder) {
    State state;
    fs::create_directories(state.games());
    std::string path = play::lock_path(state.path_of(kFirst)), why;
    {
        GameLock first, second;
        EXPECT_FALSE(play::locked_elsewhere(path));
        ASSERT_EQ(first.take(path, &why), GameLock::Result::taken) << why;
        EXPECT_TRUE(first.held());
        EXPECT_EQ(second.take(path, &why), GameLock::Result::elsewhere);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(play::locked_elsewhere(path));
        first.release();
        EXPECT_FALSE(fs::exists(path)) << "the holder removes its lock file";
        EXPECT_EQ(second.take(path, &why), GameLock::Result::taken) << why;
    }
    EXPECT_FALSE(fs::exists(path));
    // A lock file nobody holds (its holder was killed) is taken, and tidied
    // away by a look.
    std::ofstream(path) << "";
    EXPECT_FALSE(play::locked_elsewhere(path));
    EXPECT_FALSE(fs::exists(path));
    // No folder to make it in: the reason names the folder.
    std::ofstream(state.dir + "/file") << "x";
    GameLock none;
    EXPECT_EQ(none.take(state.dir + "/file/x.lock", &why), GameLock::Result::failed);
    EXPECT_EQ(why, state.dir + "/file: Not a directory");
}

TEST(PlayGames, SignalsWaitWhileASaveRuns) {
    static volatile sig_atomic_t caught = 0;
    struct sigaction sa{}, old{};
    sa.sa_handler = [](int) { caught = caught + 1; };
    sigemptyset(&sa.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &sa, &old), 0);
    {
        play::SignalsHeld held;
        raise(SIGUSR1);
        EXPECT_EQ(caught, 0) << "delivered during the save";
    }
    EXPECT_EQ(caught, 1) << "delivered after it";
    sigaction(SIGUSR1, &old, nullptr);
}

TEST(PlayGames, TheListsRowsAndKeys) {
    platform::TestHost host;
    std::vector<SavedGame> games;
    std::time_t when = 1'700'000'000;
    std::tm local{};
    localtime_r(&when, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
    games.push_back({"/a", begun(kFirst, 3), when});
    games.push_back({"/b", begun(kSecond, 0), when});
    play::GameList list(std::move(games), true, play::english_screen);
    // The first puzzle is easy: 51 free cells, 3 filled, 1:05 played.
    EXPECT_EQ(list.rows()[0], std::string("easy           1:05    3/51    ") + date);
    EXPECT_EQ(list.rows()[1].substr(0, 27), "easy           1:05    0/50");

    using O = play::GameList::Outcome;
    EXPECT_EQ(list.key('j'), O::nothing);
    EXPECT_EQ(list.cursor(), 1);
    EXPECT_EQ(list.key('j'), O::nothing);
    EXPECT_EQ(list.cursor(), 0) << "round at the end";
    EXPECT_EQ(list.key(0, 72), O::nothing);
    EXPECT_EQ(list.cursor(), 1);
    EXPECT_EQ(list.key('\r'), O::play);
    EXPECT_EQ(list.chosen().path, "/b");
    EXPECT_EQ(list.key('n'), O::new_game);
    EXPECT_EQ(list.key('d'), O::nothing);
    EXPECT_TRUE(list.asking());
    EXPECT_EQ(list.key('q'), O::nothing) << "the question takes y or n only";
    EXPECT_EQ(list.key('n'), O::nothing);
    EXPECT_FALSE(list.asking());
    list.key('d');
    EXPECT_EQ(list.key('y'), O::drop);
    list.dropped(true, "");
    EXPECT_EQ(list.games().size(), 1u);
    EXPECT_EQ(list.cursor(), 0);
    EXPECT_EQ(list.message(), "The game was dropped.");
    EXPECT_EQ(list.key('q'), O::leave);

    play::GameList others({{"/a", begun(kFirst, 1), when}}, false, play::german_screen);
    EXPECT_EQ(others.key('n'), O::nothing) << "no new game offered";
    EXPECT_EQ(others.key('v'), O::nothing);
    EXPECT_EQ(others.key('j'), O::drop) << "the German yes";
    EXPECT_EQ(others.rows()[0].substr(0, 6), "leicht");
}

// A bare --play with two unfinished games lists them; Enter on the second
// row resumes that game, and leaving it keeps the other's save as it was.
TEST(PlayRun, TheListOffersEveryUnfinishedGameAndEachKeepsItsSave) {
    State state;
    state.save(begun(kFirst, 3), 1'700'000'000);
    state.save(begun(kSecond, 1), 1'700'000'300);
    std::string first_before;
    {
        std::ifstream in(state.path_of(kFirst));
        first_before.assign(std::istreambuf_iterator<char>(in), {});
    }
    {
        platform::TestHost host;
        EXPECT_THROW(play::play(start_of(kThird, true), play::english_screen), platform::KeysExhausted);
        EXPECT_TRUE(on_screen("Unfinished games")) << whole_screen();
        EXPECT_EQ(screen().text(3, 5, 4), "> ea") << whole_screen();
        EXPECT_TRUE(on_screen("easy           1:05    1/50")) << whole_screen();
        EXPECT_TRUE(on_screen("n new game")) << whole_screen();
    }
    platform::TestHost host;
    host.type("j\r").type("9qy");
    EXPECT_EQ(play::play(start_of(kThird, true), play::english_screen), 0);
    std::optional<Game> first = state.load(kFirst);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->history().size(), 4u) << "the first game, resumed, with one more digit";
    EXPECT_TRUE(state.load(kSecond));
    EXPECT_FALSE(state.load(kThird)) << "the new game was not played";
    EXPECT_EQ(names_in(state.games()).size(), 2u) << "no lock or temporary left";
}

// Dropping: asked, the save removed; with none left the new game starts.
TEST(PlayRun, AGameDroppedFromTheListLosesItsSave) {
    State state;
    state.save(begun(kFirst, 3), 1'700'000'000);
    state.save(begun(kSecond, 1), 1'700'000'300);
    platform::TestHost host;
    host.type("dn").type("dy").type("dy");
    EXPECT_THROW(play::play(start_of(kThird, true), play::english_screen), platform::KeysExhausted);
    EXPECT_FALSE(state.load(kFirst));
    EXPECT_FALSE(state.load(kSecond));
    EXPECT_TRUE(on_screen("Mode: placing")) << "the new game";
    EXPECT_TRUE(on_screen("The game was dropped.")) << whole_screen();
}

// Only one unfinished game (the other is open in another program): the
// resume question as ever.
TEST(PlayRun, AGameOpenElsewhereIsNotOffered) {
    State state;
    state.save(begun(kFirst, 3), 1'700'000'000);
    state.save(begun(kSecond, 1), 1'700'000'300);
    GameLock elsewhere;
    ASSERT_EQ(elsewhere.take(play::lock_path(state.path_of(kSecond)), nullptr), GameLock::Result::taken);
    platform::TestHost host;
    host.type("y");
    EXPECT_THROW(play::play(start_of(kThird, true), play::english_screen), platform::KeysExhausted);
    EXPECT_TRUE(on_screen("The saved game goes on.")) << whole_screen();
    EXPECT_EQ(screen().text(10, 2, 3), "[4]") << "the first game";
}

// The game asked for is open in another program: the other unfinished
// games are offered, without a new one; with none the run ends with 1.
TEST(PlayRun, TheGameAskedForOpenElsewhereOffersTheOthersOrEndsWithOne) {
    State state;
    fs::create_directories(state.games());
    GameLock elsewhere;
    ASSERT_EQ(elsewhere.take(play::lock_path(state.path_of(kFirst)), nullptr), GameLock::Result::taken);
    {
        platform::TestHost host;
        std::string last_words;
        EXPECT_EQ(play::play(start_of(kFirst, false), play::english_screen, &last_words), 1);
        EXPECT_EQ(last_words,
                  "gridwright: this game is open in another window, and no other unfinished game is saved");
    }
    state.save(begun(kSecond, 1), 1'700'000'300);
    state.save(begun(kThird, 1), 1'700'000'000);
    {
        platform::TestHost host;
        EXPECT_THROW(play::play(start_of(kFirst, false), play::english_screen), platform::KeysExhausted);
        EXPECT_TRUE(on_screen("This game is open in another window.")) << whole_screen();
        EXPECT_FALSE(on_screen("n new game")) << whole_screen();
        EXPECT_TRUE(on_screen("Unfinished games"));
    }
    {
        platform::TestHost host;
        host.type("q");
        EXPECT_EQ(play::play(start_of(kFirst, false), play::german_screen), 1);
    }
    {
        platform::TestHost host;
        host.type("\r").type("qy");
        EXPECT_EQ(play::play(start_of(kFirst, false), play::english_screen), 0);
        EXPECT_TRUE(state.load(kSecond)) << "the game played instead";
    }
}

// No lock can be made (the games folder cannot be made): the game is
// played unsaved, and leaving says so and ends with 1.
TEST(PlayRun, AGameThatCannotBeSavedSaysSoWhenLeavingAndEndsWithOne) {
    State state;
    fs::create_directories(fs::path(state.games()).parent_path());
    std::ofstream(state.games()) << "not a folder";
    platform::TestHost host;
    host.type("4q");
    EXPECT_THROW(play::play(start_of(kFirst, false), play::english_screen), platform::KeysExhausted);
    EXPECT_TRUE(on_screen("Leave without saving? The game could not be saved:")) << whole_screen();
    EXPECT_NE(whole_screen().find("Not a directory (y/n)"), std::string::npos) << whole_screen();

    platform::TestHost again;
    again.type("4qj");
    EXPECT_EQ(play::play(start_of(kFirst, false), play::german_screen), 1);

    // No folder at all (neither XDG_STATE_HOME nor HOME).
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("XDG_STATE_HOME");
    unsetenv("HOME");
    platform::TestHost nowhere;
    nowhere.type("4q");
    EXPECT_THROW(play::play(start_of(kFirst, false), play::german_screen), platform::KeysExhausted);
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
    EXPECT_TRUE(on_screen("Ohne Speichern verlassen? Das Spiel ließ sich nicht speichern:")) << whole_screen();
    EXPECT_NE(whole_screen().find("kein Ordner f\x81r"), std::string::npos) << whole_screen();
}

// Files may grow to a few bytes only while one lives: a save fails, the
// lock (an empty file) does not.
struct SmallFiles {
    struct rlimit old{};
    void (*old_handler)(int) = nullptr;
    SmallFiles() {
        old_handler = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit small = old;
        small.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    void lift() { setrlimit(RLIMIT_FSIZE, &old); }
    ~SmallFiles() {
        lift();
        signal(SIGXFSZ, old_handler);
    }
};

// A test host that runs a step before it gives the n'th key.
struct HookedHost : platform::TestHost {
    int reads = 0, when = 0;
    std::function<void()> step;
    int read_key() override {
        if (++reads == when) step();
        return TestHost::read_key();
    }
};

// The lock is taken but a save fails: the change says so, the leave
// question too (and y ends with 1); once a save succeeds again the
// question is the usual one.
TEST(PlayRun, AFailedSaveIsToldAtLeaving) {
    State state;
    SmallFiles small;
    {
        platform::TestHost host;
        host.type("4q");
        EXPECT_THROW(play::play(start_of(kFirst, false), play::english_screen), platform::KeysExhausted);
        EXPECT_TRUE(on_screen("Leave without saving? The game could not be saved:")) << whole_screen();
        EXPECT_NE(whole_screen().find("File too large (y/n)"), std::string::npos) << whole_screen();
    }
    {
        platform::TestHost host;
        host.type("4qy");
        EXPECT_EQ(play::play(start_of(kFirst, false), play::english_screen), 1);
        EXPECT_FALSE(fs::exists(state.path_of(kFirst)));
        EXPECT_EQ(names_in(state.games()), std::vector<std::string>{}) << "no temporary left";
    }
    {
        HookedHost host;
        host.type("4l7q");
        host.when = 3;  // before the 7
        host.step = [&] { small.lift(); };
        EXPECT_THROW(play::play(start_of(kFirst, false), play::english_screen), platform::KeysExhausted);
        EXPECT_TRUE(on_screen("Leave? The game is saved. (y/n)")) << whole_screen();
        std::optional<Game> saved = state.load(kFirst);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->cell(at(1, 4)).digit, 7);
    }
}

// Another program played the game after the list was made: the game is
// resumed as it is on disk then.
TEST(PlayRun, AGameChosenFromTheListIsResumedAsItIsOnDiskThen) {
    State state;
    state.save(begun(kFirst, 3), 1'700'000'000);
    state.save(begun(kSecond, 1), 1'700'000'300);
    HookedHost host;
    host.type("\r");
    host.when = 1;
    host.step = [&] { state.save(begun(kSecond, 2), 1'700'000'400); };
    EXPECT_THROW(play::play(start_of(kThird, true), play::english_screen), platform::KeysExhausted);
    EXPECT_TRUE(on_screen("The saved game goes on.")) << whole_screen();
    EXPECT_EQ(screen().text(22, 2, 3), " 8 ") << whole_screen();
}

// S shows the whole solution, asked first; it counts as a hint, ends the
// game unsolved and removes its save.
TEST(PlayRun, TheSolutionIsShownWhenAskedAndEndsTheGame) {
    State state;
    platform::TestHost host;
    host.type("4").type("Sn").type("Sy");
    EXPECT_THROW(play::play(start_of(kFirst, false), play::english_screen), platform::KeysExhausted);
    EXPECT_TRUE(on_screen("The solution; the game ends unsolved.  n: a new puzzle, q: leave")) << whole_screen();
    EXPECT_EQ(screen().text(10, 2, 3), "[4]");
    EXPECT_EQ(screen().text(14, 2, 3), " 6 ");
    EXPECT_EQ(screen().text(2, 18, 3), " 3 ");
    EXPECT_TRUE(on_screen("Hints   1")) << whole_screen();
    EXPECT_FALSE(fs::exists(state.path_of(kFirst))) << "the save is removed";

    platform::TestHost asked;
    asked.type("S");
    EXPECT_THROW(play::play(start_of(kFirst, false), play::german_screen), platform::KeysExhausted);
    EXPECT_TRUE(on_screen("Die Lösung zeigen? Das zählt als Tipp und beendet das Spiel. (j/n)")) << whole_screen();
}

// The single save of earlier versions is offered as before, and moved.
TEST(PlayRun, TheOldSaveIsOfferedAndMoved) {
    State state;
    std::string why;
    ASSERT_TRUE(play::save(begun(kFirst, 3), play::old_save_path(), &why)) << why;
    platform::TestHost host;
    host.type("y");
    EXPECT_THROW(play::play(start_of(kThird, true), play::english_screen), platform::KeysExhausted);
    EXPECT_TRUE(on_screen("The saved game goes on.")) << whole_screen();
    EXPECT_FALSE(fs::exists(play::old_save_path()));
    EXPECT_TRUE(state.load(kFirst));
}
