// The play mode's save file: a game with its history, redo list and counts
// comes back whole; every kind of damage is refused with its reason and
// the file set aside; the file goes into a new directory of mode 0700 with
// no temporary left; XDG_STATE_HOME counts only when absolute; the save
// kept for a signal handler writes the last prepared game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "play/game_store.h"
#include "play/save_file.h"
#include "play_test_support.h"

namespace {

namespace fs = std::filesystem;
using play::Change;
using play::Game;
using play::LoadResult;
using play_test::at;
using play_test::grid_of;
using play_test::kPuzzle;
using play_test::kSolution;

// A game with every kind of change in its history, two of them undone, and
// time, hints and checks counted.
Game played_game() {
    // Letters are on, so the text says "letters yes". The damage cases further down replace exact
    // pieces of this game's text, so a change to any step here can leave them with nothing to
    // replace.
    Game g = play_test::new_game(true);
    // Comes first on purpose: it becomes the line "do r1c3:.>./2", the first change in the file,
    // which two damage cases rewrite.
    EXPECT_TRUE(g.toggle_mark(at(1, 3), 2));
    EXPECT_TRUE(g.fill_marks());
    EXPECT_TRUE(g.place(at(1, 3), 4));
    EXPECT_TRUE(g.clear(at(1, 3)));
    // placing() only builds the change, so a fact can be added before apply() puts both on the
    // board as one step. The fact, written r9c1<>1, has to agree with the solution, or the text
    // would be refused when parsed.
    Change hint = g.placing(at(1, 4), 6);
    hint.facts.push_back({static_cast<std::uint8_t>(at(9, 1)), 1});
    EXPECT_TRUE(g.apply(hint));
    EXPECT_TRUE(g.place(at(1, 6), 9));
    EXPECT_TRUE(g.toggle_mark(at(9, 7), 1));
    // Takes back the mark in r9c7 and then the 9 in r1c6, so a redo brings the 9 first.
    EXPECT_TRUE(g.undo());
    EXPECT_TRUE(g.undo());
    // The time, the one hint and the one check appear in the text as "time 754321", "hints 1" and
    // "checks 1", which the damage cases look for.
    g.add_time(754321);
    g.count_hint();
    g.check();
    return g;
}

// Compares through the accessors, cell by cell, so a failure names the cell index from 0 to 80 and
// not just two unequal games.
void expect_same(const Game& a, const Game& b) {
    EXPECT_EQ(a.puzzle(), b.puzzle());
    EXPECT_EQ(a.solution(), b.solution());
    EXPECT_EQ(a.letters(), b.letters());
    for (int cell = 0; cell < 81; ++cell) {
        EXPECT_EQ(a.cell(cell), b.cell(cell)) << cell;
        EXPECT_EQ(a.facts(cell), b.facts(cell)) << cell;
    }
    EXPECT_EQ(a.history(), b.history());
    EXPECT_EQ(a.redo_list(), b.redo_list());
    EXPECT_EQ(a.played_ms(), b.played_ms());
    EXPECT_EQ(a.hints(), b.hints());
    EXPECT_EQ(a.checks(), b.checks());
}

// A fresh directory, removed at the end.
struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp() writes the name it chose over the six X's, so it needs a buffer it may change.
        // The path keeps a copy, since the pattern ends with the constructor.
        std::string pattern = (fs::temp_directory_path() / "play-save-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary and closes at the end of the statement, so the text is in the file
// before the next line of a test reads it.
void write_file(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Changes the first occurrence only. A piece that is not found fails the test, since the case
// would otherwise pass undamaged text to the parser.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(PlaySave, AGameWithItsHistoryComesBackWhole) {
    Game g = played_game();
    ASSERT_EQ(g.redo_depth(), 2u);
    std::string text = play::serialize(g);
    std::string why;
    std::optional<Game> back = play::parse(text, &why);
    ASSERT_TRUE(back.has_value()) << why;
    expect_same(g, *back);
    // Writing the parsed game again must give the same bytes, which also catches a difference that
    // expect_same() has no accessor for.
    EXPECT_EQ(play::serialize(*back), text);
    // The redo list still redoes, in its order.
    ASSERT_TRUE(back->redo());
    EXPECT_EQ(back->cell(at(1, 6)).digit, 9);
    ASSERT_TRUE(back->redo());
    // fill_marks() had set the 1 in r9c7, so the toggle that is redone here takes it away.
    EXPECT_EQ(back->cell(at(9, 7)).marks & solver::logic::bit(1), 0);
}

TEST(PlaySave, TheTextIsTheFormTheHeaderDescribes) {
    Game g = play_test::new_game();
    // The marks are set as 4, then 1, but written as 14: the text lists them in ascending order,
    // whatever the order of the keys.
    g.toggle_mark(at(1, 3), 4);
    g.toggle_mark(at(1, 3), 1);
    g.place(at(1, 3), 4);
    std::string text = play::serialize(g);
    EXPECT_EQ(text.substr(0, text.find("\nboard")),
              std::string("gridwright-game 1\npuzzle ") + kPuzzle + "\nsolution " + kSolution +
                  "\nletters no\ntime 0\nhints 0\nchecks 0");
    // A cell is written as its digit or a dot, with a slash and its marks if it has some. Placing
    // the 4 keeps the marks, so r1c3 reads 4/14, followed by the empty r1c4 and the given 7.
    EXPECT_NE(text.find("\nboard 5 3 4/14 . 7 "), std::string::npos) << text;
    EXPECT_NE(text.find("\ndo r1c3:.>./4\ndo r1c3:./4>./14\ndo r1c3:./14>4/14\nend\n"), std::string::npos) << text;
}

TEST(PlaySave, EveryKindOfDamageIsRefusedWithItsReason) {
    const std::string good = play::serialize(played_game());
    // 20 givens and 61 dots make 81 cells. Rows 4 to 9 are empty, so swapping rows 4 and 5 of one
    // solution already gives another.
    std::string few_givens = std::string(kSolution).substr(0, 20) + std::string(61, '.');
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", "", "the first line is not \"gridwright-game 1\""},
        {"another version", replaced(good, "game 1", "game 2"), "the first line"},
        {"cut before its end", good.substr(0, good.size() - 4), "\"end\" expected"},
        {"cut in a change", good.substr(0, good.find("\ndo") + 12), "line 9: "},
        {"a short puzzle", replaced(good, std::string("puzzle ") + kPuzzle, std::string("puzzle ") + (kPuzzle + 1)),
         "line 2: puzzle is not valid"},
        {"a letter in the solution", replaced(good, "solution 5", "solution x"), "line 3: solution is not valid"},
        {"a solution that solves nothing", replaced(good, "solution 53", "solution 35"),
         "the solution does not solve the puzzle"},
        {"a solution against a given", replaced(good, std::string("solution ") + kSolution,
                                                "solution 534678912672195348198342567859761423426853791713924856961537284287419635345286197"),
         "the solution does not solve the puzzle"},
        {"several solutions", play::serialize(Game(grid_of(few_givens), grid_of(kSolution), false)),
         "the puzzle does not have exactly one solution"},
        {"a given changed", replaced(good, "board 5 ", "board 4 "), "the board changes the given in r1c1"},
        {"a board its history does not make", replaced(good, "board 5 3 ./", "board 5 3 1/"),
         "the board is not what its history makes"},
        {"a change that does not fit", replaced(good, "do r1c3:.>./2", "do r1c3:./3>./2"),
         "line 9: the change does not fit the board"},
        {"a fact against the solution", replaced(good, "r9c1<>1", "r9c1<>3"), "the change does not fit the board"},
        {"letters neither yes nor no", replaced(good, "letters yes", "letters maybe"), "letters is not valid"},
        {"a negative count", replaced(good, "hints 1", "hints -1"), "hints is not valid"},
        {"a count too large", replaced(good, "checks 1", "checks 4294967296"), "checks is not valid"},
        {"time with a unit", replaced(good, "time 754321", "time 754321ms"), "time is not valid"},
        {"marks out of order", replaced(good, "do r1c3:.>./2", "do r1c3:.>./21"), "do is not valid"},
        {"a change after the redo list", good.substr(0, good.size() - 4) + "do r9c9:.>./9\nend\n", "\"end\" expected"},
        {"more after the end", good + "do\n", "end is not valid"},
        {"a line of no kind", replaced(good, "\nend", "\nundo\nend"), "\"end\" expected"},
        {"an empty line", replaced(good, "\nend", "\n\nend"), "\"end\" expected"},
        {"a blank too many", replaced(good, "board 5", "board  5"), "board is not valid"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(play::parse(c.text, &why).has_value()) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    std::string why;
    // Index 9 is the case "a given changed"; a case put in before it moves the index. The message
    // is compared whole here, so the German text has to match to the letter.
    ASSERT_FALSE(play::parse(cases[9].text, &why, play::Language::german));
    EXPECT_EQ(why, "das Spielfeld ändert die Vorgabe in r1c1");
}

TEST(PlaySave, SavesIntoANewPrivateDirectoryAndLoadsBack) {
    TempDir dir;
    std::string path = dir.path + "/state/gridwright/game";
    Game g = played_game();
    std::string why;
    ASSERT_TRUE(play::save(g, path, &why)) << why;
    for (const char* d : {"/state", "/state/gridwright"}) {
        struct stat st;
        ASSERT_EQ(stat((dir.path + d).c_str(), &st), 0);
        // The mask drops the file type bits, which st_mode holds as well. Both directories are
        // checked, since save() had to make the outer one too.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    std::vector<std::string> names;
    // A temporary left behind would show up as a second name. With one entry expected, the
    // unspecified order of the iterator does not matter.
    for (const auto& e : fs::directory_iterator(dir.path + "/state/gridwright")) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"game"}) << "no temporary file left";
    EXPECT_EQ(read_file(path), play::serialize(g));

    g.place(at(9, 9), 9);
    // This time the directories and the file already exist, and save() has to replace the file.
    ASSERT_TRUE(play::save(g, path, &why)) << why;
    std::optional<Game> back;
    ASSERT_EQ(play::load(path, back, &why), LoadResult::loaded) << why;
    expect_same(g, *back);

    EXPECT_TRUE(play::remove_save(path));
    EXPECT_FALSE(fs::exists(path));
    // A missing file is no damage: the result is none. The game loaded before is still in back,
    // and load() has to empty it.
    EXPECT_EQ(play::load(path, back, &why), LoadResult::none);
    EXPECT_FALSE(back.has_value());
}

TEST(PlaySave, ASaveThatCannotBeWrittenSaysWhy) {
    TempDir dir;
    // A plain file stands where a directory is needed. Unlike missing permissions, this stops root
    // as well, so the test does not depend on who runs it.
    write_file(dir.path + "/file", "x");
    std::string why;
    EXPECT_FALSE(play::save(played_game(), dir.path + "/file/game", &why));
    EXPECT_NE(why.find(dir.path + "/file"), std::string::npos) << why;
    EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
}

TEST(PlaySave, ADamagedFileIsSetAsideUnderAFreeName) {
    TempDir dir;
    std::string path = dir.path + "/game";
    std::string good = play::serialize(played_game());
    // An empty file, one with a bad second line, and one that lacks only its end line.
    const std::vector<std::string> broken = {"", "gridwright-game 1\npuzzle 123\n", good.substr(0, good.size() - 4)};
    const std::vector<std::string> names = {"game.damaged", "game.damaged.2", "game.damaged.3"};
    // Each round uses the same path while the files set aside earlier stay, so the name moves on:
    // no number, then 2, then 3.
    for (std::size_t k = 0; k < broken.size(); ++k) {
        write_file(path, broken[k]);
        std::optional<Game> g;
        std::string why;
        EXPECT_EQ(play::load(path, g, &why), LoadResult::damaged) << k;
        EXPECT_FALSE(g.has_value());
        EXPECT_NE(why.find("set aside as " + dir.path + "/" + names[k]), std::string::npos) << why;
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(read_file(dir.path + "/" + names[k]), broken[k]) << "kept as it was";
    }
    std::string why;
    std::optional<Game> g;
    fs::create_directory(path);  // a directory cannot be read as a file
    // Something that exists but cannot be read counts as damaged, not as none, and is moved away
    // like a file. Three names are taken, so it gets number 4.
    EXPECT_EQ(play::load(path, g, &why, play::Language::german), LoadResult::damaged);
    EXPECT_NE(why.find("nicht lesbar"), std::string::npos) << why;
    EXPECT_NE(why.find("beiseitegelegt als " + dir.path + "/game.damaged.4"), std::string::npos) << why;
}

// Sets an environment variable for one test; gives the old value back.
struct Env {
    std::string name;
    std::optional<std::string> old;
    Env(const char* n, const char* value) : name(n) {
        // Copied before the variable changes, since setenv() may invalidate the pointer from
        // getenv(). An empty optional means unset, which the destructor must tell from set but
        // empty.
        if (const char* v = std::getenv(n)) old = v;
        if (value)
            setenv(n, value, 1);
        else
            unsetenv(n);
    }
    ~Env() {
        if (old)
            setenv(name.c_str(), old->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

TEST(PlaySave, TheDirectoryFollowsXdgStateHomeOnlyWhenAbsolute) {
    struct Case {
        const char* state;
        const char* home;
        const char* directory;
    };
    // A relative or empty XDG_STATE_HOME counts as unset and HOME is used. Without a usable HOME
    // either, the directory is empty.
    const Case cases[] = {
        {"/var/state", "/home/ann", "/var/state/gridwright"},
        {"state", "/home/ann", "/home/ann/.local/state/gridwright"},
        {"", "/home/ann", "/home/ann/.local/state/gridwright"},
        {nullptr, "/home/ann", "/home/ann/.local/state/gridwright"},
        {"state", nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        // Both live for one round, so each case starts from the original environment.
        Env state("XDG_STATE_HOME", c.state), home("HOME", c.home);
        EXPECT_EQ(play::save_directory(), c.directory) << (c.state ? c.state : "unset");
        // An empty directory must give empty paths; adding the name regardless would give "/game",
        // at the root of the file system.
        EXPECT_EQ(play::old_save_path(), *c.directory ? std::string(c.directory) + "/game" : "");
        EXPECT_EQ(play::games_directory(), *c.directory ? std::string(c.directory) + "/games" : "");
    }
}

TEST(PlaySave, ThePreparedSaveWritesTheLastGamePreparedWithTheTimeUpToTheSignal) {
    TempDir dir;
    std::string path = dir.path + "/gridwright/game";
    play::PreparedSave prepared(path);
    EXPECT_FALSE(prepared.write_now(0)) << "nothing prepared";
    Game g = played_game();
    prepared.prepare(g, 1000);
    g.place(at(9, 9), 9);
    prepared.prepare(g, 1000);
    // The clock is the same as at prepare(), so no time is added and the file equals the game's
    // own text.
    ASSERT_TRUE(prepared.write_now(1000));
    EXPECT_EQ(read_file(path), play::serialize(g));
    g.place(at(9, 8), 7);
    prepared.prepare(g, 5000);
    // 2.5 s later: the time played goes on by that much.
    ASSERT_TRUE(prepared.write_now(7500));
    std::optional<Game> back;
    std::string why;
    ASSERT_EQ(play::load(path, back, &why), LoadResult::loaded) << why;
    // 7500 - 5000 = 2500 ms go into the written text only; g still has its old time.
    EXPECT_EQ(back->played_ms(), g.played_ms() + 2500);
    // Brings g to the time in the file, so that expect_same() can compare everything else along
    // with it.
    g.restore_counts(g.played_ms() + 2500, g.hints(), g.checks());
    expect_same(g, *back);
    // A clock that went back counts nothing; clear() leaves nothing to write.
    ASSERT_TRUE(prepared.write_now(4000));
    ASSERT_EQ(play::load(path, back, &why), LoadResult::loaded) << why;
    // 4000 is before the 5000 of prepare(), so nothing is added. g was moved on by 2500 above,
    // hence the subtraction. It also shows that the earlier write did not add its 2500 to the
    // prepared game for good.
    EXPECT_EQ(back->played_ms(), g.played_ms() - 2500);
    prepared.clear();
    EXPECT_FALSE(prepared.write_now(9000));
    // Counts the directory's entries: the game alone, with no temporary left by the three writes.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path + "/gridwright"), fs::directory_iterator()), 1);
}

}  // namespace
