// The command line: what each argument list asks for, the values it sets,
// and the one line that refuses a wrong list, in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "solver/logic/explanation.h"
#include "solver/logic/techniques.h"

namespace {

using Action = CommandLine::Action;

// Takes the list by value so that a test can write it as a braced list in the call. The English
// texts are the default; a test of the German build passes german_command_line.
CommandLine parse(std::vector<std::string_view> args, const CommandLineTexts& texts = english_command_line) {
    return parse_command_line(args, texts);
}

}  // namespace

// The arguments are read from left to right, and the first of help, version or an error settles
// the action. An empty list is no error but asks for the dialog.
TEST(CommandLine, NoArgumentsRunTheDialogAndHelpOrVersionEndTheReading) {
    EXPECT_EQ(parse({}).action, Action::dialog);
    struct Case {
        std::vector<std::string_view> args;
        Action action;
    };
    // The order within a list decides. "-h" before "--bogus" is help, since the unknown option is
    // not reached, while "--no-such-option" before "--help" is refused. "--count 3" without a mode
    // is refused elsewhere in these tests, yet here "--version" follows and wins: the check that
    // options fit together has to wait until the whole list is read.
    const Case cases[] = {
        {{"--help"}, Action::help},
        {{"-h"}, Action::help},
        {{"--free", "30", "-h", "--bogus"}, Action::help},
        {{"--version"}, Action::version},
        {{"--free", "30", "--help"}, Action::help},
        {{"--help", "--no-such-option"}, Action::help},
        {{"--version", "--help"}, Action::version},
        {{"--no-such-option", "--help"}, Action::refuse},
        {{"--count", "3", "--version"}, Action::version},
    };
    // The first argument labels a failing case, so a list in this table must not be empty; the
    // empty list is checked apart, above.
    for (const Case& k : cases) EXPECT_EQ(parse(k.args).action, k.action) << k.args.front();
}

// Three lists in turn: the shortest that makes puzzles, for the defaults; one that sets nearly
// everything; and one that repeats an option. The limits on N with and without --allow-several
// follow.
TEST(CommandLine, BatchOptionsAndTheirDefaults) {
    CommandLine plain = parse({"--free", "45"});
    // An ASSERT, because the fields compared below say little about the defaults once the list has
    // been refused.
    ASSERT_EQ(plain.action, Action::batch);
    EXPECT_EQ(plain.batch.free, 45u);
    EXPECT_FALSE(plain.batch.letters);
    EXPECT_EQ(plain.batch.count, 1u);
    EXPECT_TRUE(plain.batch.unique) << "exactly one solution unless asked otherwise";
    EXPECT_FALSE(plain.batch.solutions);
    EXPECT_EQ(plain.batch.output, "-");
    EXPECT_FALSE(plain.batch.append);
    // The seed is an optional, so that "none given" stays apart from 0, which is a seed a user may
    // ask for.
    EXPECT_FALSE(plain.batch.seed.has_value());
    EXPECT_EQ(plain.batch.time_limit, std::chrono::seconds(60));

    // Mixes the two spellings "--name value" and "--name=value" and puts --free in the middle, so
    // neither the spelling nor the place of an option may matter. 62 is the highest N that goes
    // with --unique, and the seed is 2^64 - 1, the highest a 64-bit number holds.
    CommandLine all = parse({"--letters", "--count=20", "--unique", "--free=62", "--solutions", "--output", "lp:office",
                             "--seed", "18446744073709551615", "--time-limit", "5"});
    ASSERT_EQ(all.action, Action::batch) << all.error;
    EXPECT_EQ(all.batch.free, 62u);
    EXPECT_TRUE(all.batch.letters);
    EXPECT_EQ(all.batch.count, 20u);
    EXPECT_TRUE(all.batch.unique);
    EXPECT_TRUE(all.batch.solutions);
    EXPECT_EQ(all.batch.output, "lp:office");
    EXPECT_EQ(all.batch.seed, 18446744073709551615u);
    EXPECT_EQ(all.batch.time_limit, std::chrono::seconds(5));

    // The last of a repeated option counts; "-" and names starting with a dash are values too.
    CommandLine again = parse({"--free", "3", "--free", "79", "--output", "-", "--seed", "007"});
    // Only fields are compared here, not the action: N is 79 without --allow-several, which is
    // refused, as checked below. The values read must therefore be in the result even when the
    // list as a whole is turned down.
    EXPECT_EQ(again.batch.free, 79u);
    EXPECT_EQ(again.batch.output, "-");
    // Leading zeros are fine in a number and do not make it octal. --per-page is stricter and
    // refuses "04".
    EXPECT_EQ(again.batch.seed, 7u);
    // The upper ends of both ranges are themselves allowed; 86400 seconds are one day. 1001
    // puzzles are refused in the table of wrong lists.
    EXPECT_EQ(parse({"--free", "1", "--count", "1000", "--time-limit", "86400"}).action, Action::batch);
    EXPECT_EQ(parse({"--free", "79"}).action, Action::refuse) << "N above 62 needs --allow-several";
    // The first element names its type so that the compiler can deduce that of the whole list; the
    // second converts to it. One list goes without --unique and the other has it after
    // --allow-several.
    for (std::vector<std::string_view> args : {std::vector<std::string_view>{"--free", "79", "--allow-several"},
                                               {"--allow-several", "--unique", "--free", "63"}}) {
        CommandLine several = parse(args);
        ASSERT_EQ(several.action, Action::batch) << several.error;
        // --allow-several wins although --unique comes later in the second list: the rule that the
        // last one counts holds for one option repeated, not for these two.
        EXPECT_FALSE(several.batch.unique) << "--unique changes nothing";
    }
}

// The counterpart of the refusals below for "-", "lp" and "lp:office". A destination is a printer
// queue when it is "lp" or begins with "lp:", so "lpt" is a file here, and so is "-x", since the
// word after --output is a value whatever it begins with.
TEST(CommandLine, AppendGoesWithAFileOrDevice) {
    // A bare word is a file here, taken as it is; the printer reads it as a path.
    for (std::string_view output : {"sheet.txt", "./sheet.txt", "/dev/lp0", "lpt", "-x"}) {
        CommandLine line = parse({"--free", "30", "--output", output, "--append"});
        ASSERT_EQ(line.action, Action::batch) << output << ": " << line.error;
        // The name is kept as typed: "sheet.txt" does not become "./sheet.txt" at this stage.
        EXPECT_EQ(line.batch.output, output);
        EXPECT_TRUE(line.batch.append);
    }
}

// The messages are compared in full, so their wording is part of what is fixed here: a changed
// text, range or option list has to be changed in this table too.
TEST(CommandLine, WrongListsAreRefusedWithOneLine) {
    struct Case {
        // A missing value and an empty one are different errors. "--free" at the end of the list
        // needs a value, while "--free=" has one, the empty text, and is told the range. An option
        // that takes no value is refused with one, as in "--letters=yes".
        std::vector<std::string_view> args;
        const char* error;
    };
    // Numbers are digits alone: a sign, a leading space or a trailing letter is refused, though
    // the C library's conversions would let "+3" and " 3" pass. The seed 18446744073709551616 is
    // one above the highest 64-bit value, so overflow must be noticed and not wrap round to 0. A
    // shortened option is found first and judged afterwards: "--uniq=1" is refused under its full
    // name, --unique, and "--p=4" because four names begin that way. "--free 0 --bogus" reports
    // the first error alone.
    const Case cases[] = {
        {{"--free", "0"}, "gridwright: --free takes a whole number from 1 to 79, not \"0\""},
        {{"--free", "80"}, "gridwright: --free takes a whole number from 1 to 79, not \"80\""},
        {{"--free", "-3"}, "gridwright: --free takes a whole number from 1 to 79, not \"-3\""},
        {{"--free", "+3"}, "gridwright: --free takes a whole number from 1 to 79, not \"+3\""},
        {{"--free", " 3"}, "gridwright: --free takes a whole number from 1 to 79, not \" 3\""},
        {{"--free", "3x"}, "gridwright: --free takes a whole number from 1 to 79, not \"3x\""},
        {{"--free="}, "gridwright: --free takes a whole number from 1 to 79, not \"\""},
        {{"--free", "30", "--count", "0"}, "gridwright: --count takes a whole number from 1 to 1000, not \"0\""},
        {{"--free", "30", "--count", "1001"}, "gridwright: --count takes a whole number from 1 to 1000, not \"1001\""},
        {{"--free", "30", "--seed", "x"},
         "gridwright: --seed takes a whole number from 0 to 18446744073709551615, not \"x\""},
        {{"--free", "30", "--seed", "18446744073709551616"},
         "gridwright: --seed takes a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
        {{"--free", "30", "--time-limit", "0"},
         "gridwright: --time-limit takes a whole number from 1 to 86400, not \"0\""},
        {{"--free", "30", "--output", ""},
         "gridwright: --output needs a destination: - for standard output, lp, lp:QUEUE or a path"},
        {{"--free"}, "gridwright: --free needs a value; \"gridwright --help\" lists the options"},
        {{"--free", "30", "--output"}, "gridwright: --output needs a value; \"gridwright --help\" lists the options"},
        {{"--free", "30", "--letters=yes"}, "gridwright: --letters takes no value"},
        {{"--help=me"}, "gridwright: --help takes no value"},
        {{"--frees", "30"}, "gridwright: unknown option \"--frees\"; \"gridwright --help\" lists the options"},
        {{"--so"}, "gridwright: option \"--so\" is ambiguous: it could be --solutions or --solve"},
        {{"--free", "30", "--p=4"}, "gridwright: option \"--p\" is ambiguous: it could be --per-page, --paper, --play or --pick"},
        {{"--free", "30", "--uniq=1"}, "gridwright: --unique takes no value"},
        {{"-x"}, "gridwright: unknown option \"-x\"; \"gridwright --help\" lists the options"},
        {{"-h=1"}, "gridwright: unknown option \"-h=1\"; \"gridwright --help\" lists the options"},
        {{"--append"}, "gridwright: --append belongs to the batch mode: give --free N or --difficulty LEVEL as well"},
        {{"--free", "30", "--append"}, "gridwright: --append adds the sheet to a file: give --output FILE, not -"},
        {{"--free", "30", "--append", "--output", "-"},
         "gridwright: --append adds the sheet to a file: give --output FILE, not -"},
        {{"--free", "30", "--output", "lp", "--append"},
         "gridwright: --append adds the sheet to a file: give --output FILE, not lp"},
        {{"--free", "30", "--output=lp:office", "--append"},
         "gridwright: --append adds the sheet to a file: give --output FILE, not lp:office"},
        {{"--free", "30", "--append=yes", "--output", "a.txt"}, "gridwright: --append takes no value"},
        {{"--"}, "gridwright: unknown option \"--\"; \"gridwright --help\" lists the options"},
        {{"puzzle"}, "gridwright: unexpected argument \"puzzle\"; \"gridwright --help\" lists the options"},
        {{"--free", "30", "-"}, "gridwright: unexpected argument \"-\"; \"gridwright --help\" lists the options"},
        {{"--count", "3"}, "gridwright: --count belongs to the batch mode: give --free N or --difficulty LEVEL as well"},
        {{"--letters", "--unique"}, "gridwright: --letters belongs to the batch mode: give --free N or --difficulty LEVEL as well"},
        {{"--free", "63", "--unique"},
         "gridwright: puzzles with exactly one solution take at most 62 free fields (with fewer than 19 givens they "
         "are too rare to be found in time); --allow-several lets puzzles with several solutions through"},
        {{"--unique", "--free", "64"},
         "gridwright: puzzles with exactly one solution take at most 62 free fields (with fewer than 19 givens they "
         "are too rare to be found in time); --allow-several lets puzzles with several solutions through"},
        {{"--free", "63"}, "gridwright: puzzles with exactly one solution take at most 62 free fields (with fewer than 19 givens they "
         "are too rare to be found in time); --allow-several lets puzzles with several solutions through"},
        {{"--free", "0", "--bogus"}, "gridwright: --free takes a whole number from 1 to 79, not \"0\""},
        {{"--symmetry", "mirror"}, "gridwright: --symmetry belongs to the batch mode: give --free N or --difficulty LEVEL as well"},
        {{"--free", "30", "--symmetry", "rotate270"},
         "gridwright: --symmetry takes none, rotate180, rotate90, mirror, flip or diagonal, not \"rotate270\""},
        {{"--free", "30", "--symmetry="},
         "gridwright: --symmetry takes none, rotate180, rotate90, mirror, flip or diagonal, not \"\""},
        {{"--difficulty", "schwer"},
         "gridwright: --difficulty takes easy, medium, hard, expert or extreme, not \"schwer\""},
        {{"--difficulty", "Harder"}, "gridwright: --difficulty takes easy, medium, hard, expert or extreme, not \"Harder\""},
        {{"--difficulty"}, "gridwright: --difficulty needs a value; \"gridwright --help\" lists the options"},
        {{"--difficulty", "hard", "--free", "63"},
         "gridwright: a puzzle with exactly one solution takes at most 62 free fields: with fewer than 19 givens they "
         "are too rare to be found in time"},
        {{"--difficulty", "hard", "--allow-several"},
         "gridwright: --allow-several does not go with --difficulty: a puzzle of a level has exactly one solution"},
        {{"--allow-several"},
         "gridwright: --allow-several belongs to the batch mode: give --free N or --difficulty LEVEL as well"},
    };
    for (const Case& k : cases) {
        CommandLine line = parse(k.args);
        EXPECT_EQ(line.action, Action::refuse) << k.error;
        EXPECT_EQ(line.error, k.error);
        // The caller prints the error as a single line, so a text that grows must still not be
        // broken.
        EXPECT_EQ(line.error.find('\n'), std::string::npos);
    }
    // 62 is the last N that goes with --unique; the table above has 63 refused, with the two
    // options in either order.
    EXPECT_EQ(parse({"--free", "62", "--unique"}).action, Action::batch);
}

// rotate90 frees groups of four fields and perhaps the centre: any other N
// is refused at once, with the nearest N that fits (within --unique's limit
// when it holds).
TEST(CommandLine, ASymmetryThatNCannotFormIsRefusedWithTheNearestThatFits) {
    struct Case {
        std::vector<std::string_view> args;
        // The text of N as the message repeats it. It is not used for an accepted list.
        const char* n;
        const char* nearest;  // nothing: accepted
    };
    // An N fits when it leaves 0 or 1 on division by 4. 58 leaves 2, so 57 is one step away and 60
    // two; 59 leaves 3, so 60 is nearer than 57. At the upper end the limit cuts in: 79 leaves 3
    // and would go to 80, but --free ends at 79, so the answer is 77. For 62 it is 61, which also
    // keeps within the limit for unique puzzles.
    const Case cases[] = {
        {{"--free", "2", "--symmetry", "rotate90"}, "2", "1"},
        {{"--free", "3", "--symmetry", "rotate90"}, "3", "4"},
        {{"--symmetry=rotate90", "--free", "58"}, "58", "57"},
        {{"--free", "59", "--symmetry", "rotate90", "--unique"}, "59", "60"},
        {{"--free", "62", "--symmetry", "rotate90", "--unique"}, "62", "61"},
        {{"--free", "62", "--symmetry", "rotate90", "--difficulty", "easy"}, "62", "61"},
        {{"--free", "79", "--symmetry", "rotate90", "--allow-several"}, "79", "77"},
        {{"--free", "60", "--symmetry", "rotate90"}, "60", nullptr},
        {{"--free", "61", "--symmetry", "rotate90", "--unique"}, "61", nullptr},
        {{"--free", "1", "--symmetry", "rotate90"}, "1", nullptr},
        {{"--difficulty", "hard", "--symmetry", "rotate90"}, "", nullptr},
    };
    for (const Case& c : cases) {
        CommandLine line = parse(c.args);
        // The last accepted case gives no --free at all: with --difficulty alone there is no N to
        // check against the symmetry.
        if (!c.nearest) {
            EXPECT_EQ(line.action, Action::batch) << line.error;
            EXPECT_EQ(line.batch.symmetry, Symmetry::rotate90);
            continue;
        }
        EXPECT_EQ(line.action, Action::refuse);
        EXPECT_EQ(line.error, std::string("gridwright: --symmetry rotate90 frees whole groups of four fields and perhaps the "
                                          "centre, so N must be 0 or 1 modulo 4, not ") +
                                  c.n + "; the nearest N that fits is " + c.nearest);
    }
    // One German example is enough to show that both numbers, 58 and 57, find their places in the
    // other sentence.
    EXPECT_EQ(parse({"--free", "58", "--symmetry", "rotate90"}, german_command_line).error,
              "feldwirk: --symmetry rotate90 gibt ganze Gruppen von vier Feldern frei und vielleicht die Mitte, N muss "
              "also durch 4 teilbar oder um 1 größer sein, nicht 58; das nächste passende N ist 57");
    // Every other pattern fits every N.
    for (std::string_view s : {"none", "rotate180", "mirror", "flip", "diagonal"})
        for (std::string_view n : {"1", "2", "3", "62", "79"}) {
            // --allow-several is given because N = 79 would otherwise be refused for its size, and
            // the failure would say nothing about the symmetry.
            CommandLine line = parse({"--free", n, "--symmetry", s, "--allow-several"});
            EXPECT_EQ(line.action, Action::batch) << s << " " << n << ": " << line.error;
            // Compares by name, which tests the way back as well: the word that was read must be
            // the word symmetry_name gives.
            EXPECT_EQ(symmetry_name(line.batch.symmetry), s);
        }
    EXPECT_EQ(parse({"--free", "30"}).batch.symmetry, Symmetry::none);
}

// --difficulty selects the batch mode as --free does and implies --unique;
// with --free both hold. feldwirk takes its German words and the English
// ones, gridwright only the English.
TEST(CommandLine, DifficultySelectsTheBatchModeAndImpliesUnique) {
    using solver::logic::Level;
    struct Case {
        // A pointer, since the cases are listed with different texts and a struct with a reference
        // member could not be assigned.
        const CommandLineTexts* texts;
        std::string_view word;
        Level level;
    };
    // The German texts appear with words of both languages, the English ones with English words;
    // that an English build turns "schwer" away is checked after the loop.
    const Case cases[] = {
        {&english_command_line, "easy", Level::easy},       {&english_command_line, "medium", Level::medium},
        {&english_command_line, "hard", Level::hard},       {&english_command_line, "expert", Level::expert},
        {&english_command_line, "extreme", Level::extreme}, {&german_command_line, "leicht", Level::easy},
        {&german_command_line, "mittel", Level::medium},    {&german_command_line, "schwer", Level::hard},
        {&german_command_line, "experte", Level::expert},   {&german_command_line, "extrem", Level::extreme},
        {&german_command_line, "hard", Level::hard},        {&german_command_line, "easy", Level::easy},
    };
    for (const Case& c : cases) {
        CommandLine line = parse({"--difficulty", c.word}, *c.texts);
        ASSERT_EQ(line.action, Action::batch) << c.word << ": " << line.error;
        EXPECT_EQ(line.batch.difficulty, c.level) << c.word;
        EXPECT_TRUE(line.batch.unique) << c.word;
        // 0 can stand for "no N given" because --free itself takes nothing below 1.
        EXPECT_EQ(line.batch.free, 0u) << "no --free: as the search reaches";
        EXPECT_EQ(line.batch.count, 1u);
    }
    // Options before, between and after: --difficulty does not reset the N or the count that the
    // list names elsewhere, whichever of them is read first.
    CommandLine both = parse({"--count", "20", "--difficulty=medium", "--free", "50", "--solutions"});
    ASSERT_EQ(both.action, Action::batch) << both.error;
    EXPECT_EQ(both.batch.difficulty, Level::medium);
    EXPECT_EQ(both.batch.free, 50u);
    EXPECT_EQ(both.batch.count, 20u);
    EXPECT_TRUE(both.batch.unique);
    // The reverse does not hold: --free selects the batch mode without asking for a level, and the
    // optional stays empty.
    EXPECT_FALSE(parse({"--free", "50"}).batch.difficulty.has_value());
    EXPECT_EQ(parse({"--difficulty", "mittel"}, german_command_line).batch.difficulty, Level::medium);
    EXPECT_EQ(parse({"--difficulty", "schwer"}).action, Action::refuse) << "German words only in feldwirk";
    // The German refusal lists the German words first and then the English ones, as both would
    // have been taken.
    EXPECT_EQ(parse({"--difficulty", "hart"}, german_command_line).error,
              "feldwirk: --difficulty nimmt leicht, mittel, schwer, experte oder extrem (auch easy, medium, hard, expert, "
              "extreme), nicht „hart“");
    // The German texts translate the placeholders of the values too: STUFE stands where the
    // English message has LEVEL.
    EXPECT_EQ(parse({"--count", "3"}, german_command_line).error,
              "feldwirk: --count gehört zum Stapelbetrieb: bitte auch --free N oder --difficulty STUFE angeben");
}

// Words of the lists in any case, and long options by any beginning of
// their name that begins no other, as getopt_long takes them.
TEST(CommandLine, WordsInAnyCaseAndOptionsByAUniqueBeginning) {
    using solver::logic::Level;
    // Case is ignored in the values of options here, not in the names of the options, which are
    // written in small letters throughout this list.
    CommandLine words = parse({"--difficulty", "Hard", "--symmetry", "ROTATE180", "--format", "Line"});
    ASSERT_EQ(words.action, Action::batch) << words.error;
    EXPECT_EQ(words.batch.difficulty, Level::hard);
    EXPECT_EQ(words.batch.symmetry, Symmetry::rotate180);
    EXPECT_EQ(words.batch.format, Format::line);
    EXPECT_EQ(parse({"--difficulty", "Schwer"}, german_command_line).batch.difficulty, Level::hard);
    // The paper's name is kept in small letters however it was typed, so later comparisons need
    // one spelling.
    EXPECT_EQ(parse({"--free", "30", "--format", "PDF", "--paper", "A5", "--output", "x.pdf"}).batch.paper, "a5");

    // Beginnings just long enough to be unique will do. "--f" would fit both --free and --format,
    // so "--fr" is needed; "--solu" is told from --solve by its last letter, where "--so" is
    // refused as ambiguous. A value may follow a shortened name after "=" as well, as in
    // "--fr=40".
    CommandLine short_names = parse({"--diff", "hard", "--fr=40", "--sym", "mirror", "--cou", "3", "--solu", "--se", "9"});
    ASSERT_EQ(short_names.action, Action::batch) << short_names.error;
    EXPECT_EQ(short_names.batch.difficulty, Level::hard);
    EXPECT_EQ(short_names.batch.free, 40u);
    EXPECT_EQ(short_names.batch.symmetry, Symmetry::mirror);
    EXPECT_EQ(short_names.batch.count, 3u);
    EXPECT_TRUE(short_names.batch.solutions);
    EXPECT_EQ(short_names.batch.seed, 9u);
    // A full name is itself even where it begins a longer one; messages name the option in full.
    EXPECT_EQ(parse({"--solve"}).action, Action::solve);
    // The file name after a shortened --solve is taken just as after the full one.
    EXPECT_EQ(parse({"--solv", "p.txt"}).solve.input, "p.txt");
    EXPECT_EQ(parse({"--he"}).action, Action::help);
    EXPECT_EQ(parse({"--fr", "0"}).error, "gridwright: --free takes a whole number from 1 to 79, not \"0\"");
    // The ambiguity is reported in German with the same two candidates in the same order.
    EXPECT_EQ(parse({"--so"}, german_command_line).error,
              "feldwirk: Option „--so“ ist mehrdeutig: sie könnte --solutions oder --solve sein");
}

// Whether an option chose the format, which a run to a terminal asks before
// it writes grids there.
TEST(CommandLine, TheFormatIsChosenByFormatOutputOrRate) {
    struct Case {
        std::vector<std::string_view> args;
        Format format;
        // Cannot be worked out from the format alone: page is both the default and a format that
        // can be asked for.
        bool chosen;
    };
    // The two lists that end in the page format by different ways show the point: "--format page"
    // counts as a choice, but "sheet.txt" does not, since its extension names no format and page
    // is merely what is left. "sheet.CSV" and "lp" do choose, and so does --rate, which stands for
    // lines. --solve by itself chooses nothing.
    const Case cases[] = {
        {{"--free", "30"}, Format::page, false},
        {{"--free", "30", "--output", "sheet.txt"}, Format::page, false},
        {{"--free", "30", "--format", "page"}, Format::page, true},
        {{"--free", "30", "--format", "grid"}, Format::grid, true},
        {{"--free", "30", "--output", "sheet.CSV"}, Format::csv, true},
        {{"--free", "30", "--output", "lp"}, Format::pdf, true},
        {{"--solve"}, Format::page, false},
        {{"--rate"}, Format::line, true},
        {{"--solve", "--format", "grid"}, Format::grid, true},
    };
    for (const Case& c : cases) {
        CommandLine line = parse(c.args);
        // The table mixes lists that make puzzles with lists that read them, so the check is that
        // the list was not refused, not which action it has.
        ASSERT_NE(line.action, Action::refuse) << line.error;
        EXPECT_EQ(line.batch.format, c.format) << c.args.back();
        EXPECT_EQ(line.batch.format_chosen, c.chosen) << c.args.back();
    }
    // The steps of --explain are lines of text, which do not fit in among grids.
    EXPECT_EQ(parse({"--solve", "--explain", "--format", "grid"}).error,
              "gridwright: --explain writes the steps as lines: give --format page or line, not grid");
    // A grid is text as well, so the layout of drawn pages does not go with it.
    EXPECT_EQ(parse({"--free", "30", "--format", "grid", "--per-page", "2"}).action, Action::refuse);
}

// A sample of the kinds of refusal rather than the whole table again: a range, an unknown option,
// the limit for unique puzzles and a wrong destination. The program is called feldwirk here, also
// inside the sentence that points to --help.
TEST(CommandLine, TheGermanBuildRefusesInGerman) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--free", "80"}, "feldwirk: --free nimmt eine ganze Zahl von 1 bis 79, nicht „80“"},
        {{"--bogus"}, "feldwirk: unbekannte Option „--bogus“; „feldwirk --help“ zeigt die Optionen"},
        {{"--free", "63", "--unique"},
         "feldwirk: Rätsel mit genau einer Lösung haben höchstens 62 freie Felder (mit weniger als 19 vorgegebenen "
         "Feldern sind sie zu selten, um sie rechtzeitig zu finden); --allow-several lässt Rätsel mit mehreren "
         "Lösungen zu"},
        {{"--free", "30", "--output", "lp", "--append"},
         "feldwirk: --append hängt den Bogen an eine Datei an: bitte --output DATEI angeben, nicht lp"},
    };
    // The messages are enough here; that such lists are refused at all is tested with the English
    // texts.
    for (const Case& k : cases) EXPECT_EQ(parse(k.args, german_command_line).error, k.error);
}

TEST(CommandLine, PlaceholdersAreFilledAndOthersLeftAlone) {
    // {0} is the program's name, which comes from the texts, so the values given start at {1};
    // they may be used in another order, as a translation needs. {3} has no value and {x} is no
    // number: both stay as they are.
    EXPECT_EQ(fill(english_command_line, "{0}: {2} before {1}, {3} and {x}", {"one", "two"}),
              "gridwright: two before one, {3} and {x}");
    // An opening brace at the very end has nothing after it to look at and is copied like other
    // text.
    EXPECT_EQ(fill(german_command_line, "{0}{", {}), "feldwirk{");
}

// The value of --solve and --rate is optional, unlike that of the other options that take one.
// When it is left out, the input is "-", the same as when "-" is written.
TEST(CommandLine, SolveAndRateReadAFileOrStandardInput) {
    struct Case {
        std::vector<std::string_view> args;
        const char* input;
        bool rate_only, explain, letters;
        Format format;
        const char* output;
    };
    // What follows --solve decides whether it has a value: "-x.txt" with one dash is a file, but
    // "--format" with two is the next option. The default format depends on the action, page for
    // --solve and line for --rate, and an explicit one holds even if it comes first: "--format
    // page --rate a.txt" stays page.
    const Case cases[] = {
        {{"--solve"}, "-", false, false, false, Format::page, "-"},
        {{"--solve", "-"}, "-", false, false, false, Format::page, "-"},
        {{"--solve", "puzzles.txt"}, "puzzles.txt", false, false, false, Format::page, "-"},
        {{"--solve=puzzles.txt", "--explain"}, "puzzles.txt", false, true, false, Format::page, "-"},
        {{"--solve", "-x.txt", "--letters"}, "-x.txt", false, false, true, Format::page, "-"},
        // The next argument that begins with "--" is an option: standard input.
        {{"--solve", "--format", "line", "--explain"}, "-", false, true, false, Format::line, "-"},
        {{"--rate"}, "-", true, false, false, Format::line, "-"},
        {{"--rate", "a.csv", "--format=csv", "--output", "rated.csv"}, "a.csv", true, false, false, Format::csv,
         "rated.csv"},
        {{"--format", "page", "--rate", "a.txt"}, "a.txt", true, false, false, Format::page, "-"},
        {{"--output", "out.txt", "--append", "--solve", "in.txt"}, "in.txt", false, false, false, Format::page, "out.txt"},
    };
    for (const Case& k : cases) {
        CommandLine line = parse(k.args);
        ASSERT_EQ(line.action, Action::solve) << k.args.front() << ": " << line.error;
        EXPECT_EQ(line.solve.input, k.input) << k.args.front();
        EXPECT_EQ(line.solve.rate_only, k.rate_only) << k.args.front();
        EXPECT_EQ(line.solve.explain, k.explain) << k.args.front();
        // The letters, the format and the output are found in batch for this action too; solve
        // holds just what belongs to reading puzzles.
        EXPECT_EQ(line.batch.letters, k.letters) << k.args.front();
        EXPECT_EQ(line.batch.format, k.format) << k.args.front();
        EXPECT_EQ(line.batch.output, k.output) << k.args.front();
    }
}

// The smallest check of --format with --free: the default, then a format after N and one before
// it.
TEST(CommandLine, FormatsOfTheBatchMode) {
    EXPECT_EQ(parse({"--free", "30"}).batch.format, Format::page);
    EXPECT_EQ(parse({"--free", "30", "--format", "line"}).batch.format, Format::line);
    EXPECT_EQ(parse({"--format=csv", "--free", "30"}).batch.format, Format::csv);
    // A list that begins with --format is still a batch: the option alone would be refused, but
    // --free follows it.
    EXPECT_EQ(parse({"--format=csv", "--free", "30"}).action, Action::batch);
}

// Fixes the order of precedence: an explicit --format, then the extension of the output file, then
// PDF for a printer, and last the default of the action.
TEST(CommandLine, TheFormatIsGivenElseTheOutputFilesExtensionsElsePdfForLp) {
    struct Case {
        std::vector<std::string_view> args;
        Format format;
    };
    // The extension is the text after the last dot of the last part of the path, in any case:
    // "a.b.CSV" is csv, "sheet.pdf.txt" is not pdf, and the dot in "pages.pdf/sheet" belongs to a
    // directory. A name needs something before its dot, so ".pdf" has no extension, and neither
    // has "pdf". "lp:office.csv" names a queue, not a file, and gets PDF like any other queue.
    const Case cases[] = {
        {{"--free", "30", "--output", "sheet.pdf"}, Format::pdf},
        {{"--free", "30", "--output", "Sheet.PDF"}, Format::pdf},
        {{"--free", "30", "--output", "dir/a.Svg"}, Format::svg},
        {{"--free", "30", "--output", "a.png"}, Format::png},
        {{"--free", "30", "--output", "a.b.CSV"}, Format::csv},
        {{"--free", "30", "--output", "sheet.txt"}, Format::page},
        {{"--free", "30", "--output", "sheet.pdf.txt"}, Format::page},
        {{"--free", "30", "--output", "pdf"}, Format::page},
        {{"--free", "30", "--output", ".pdf"}, Format::page},
        {{"--free", "30", "--output", "pages.pdf/sheet"}, Format::page},
        {{"--free", "30", "--output", "lp"}, Format::pdf},
        {{"--free", "30", "--output", "lp:office"}, Format::pdf},
        {{"--free", "30", "--output", "lp:office.csv"}, Format::pdf},
        {{"--free", "30", "--output", "-"}, Format::page},
        // An explicit --format wins, before or after --output.
        {{"--free", "30", "--format", "page", "--output", "sheet.pdf"}, Format::page},
        {{"--free", "30", "--output", "sheet.pdf", "--format", "svg"}, Format::svg},
        {{"--free", "30", "--format", "line", "--output", "lp"}, Format::line},
        {{"--free", "30", "--format", "png"}, Format::png},
        // --rate writes lines where neither names a format.
        {{"--rate", "--output", "rated.pdf"}, Format::pdf},
        {{"--rate", "--output", "lp"}, Format::pdf},
        {{"--rate", "--output", "rated.txt"}, Format::line},
        {{"--solve", "--output", "solved.csv"}, Format::csv},
        {{"--solve", "--output", "lp:office"}, Format::pdf},
    };
    for (const Case& k : cases) {
        CommandLine line = parse(k.args);
        ASSERT_NE(line.action, Action::refuse) << k.args[3] << ": " << line.error;
        EXPECT_EQ(format_name(line.batch.format), format_name(k.format)) << k.args[1] << " " << k.args[3];
    }
}

// The layout options are accepted once the format is a drawn one, no matter whether --format or
// the extension of the output made it so.
TEST(CommandLine, PerPageAndPaperLayOutDrawnPages) {
    CommandLine plain = parse({"--free", "30", "--output", "sheet.pdf"});
    EXPECT_EQ(plain.batch.per_page, 1u);
    EXPECT_EQ(plain.batch.paper, "") << "the system's paper";
    // These four are the whole choice; 3, 5 and "04" are refused in the next test.
    for (unsigned n : {1u, 2u, 4u, 6u}) {
        // Needs a name of its own: the argument list holds views of the text, which must still
        // exist while it is parsed.
        std::string value = std::to_string(n);
        CommandLine line = parse({"--free", "30", "--per-page", value, "--format", "pdf"});
        ASSERT_EQ(line.action, Action::batch) << line.error;
        EXPECT_EQ(line.batch.per_page, n);
    }
    // "A4" comes back as "a4". The drawn format is known from an --output that follows --paper, so
    // the two can be compared only after the whole list is read.
    CommandLine paper = parse({"--free", "30", "--paper", "A4", "--output", "sheet.png"});
    ASSERT_EQ(paper.action, Action::batch) << paper.error;
    EXPECT_EQ(paper.batch.paper, "a4");
    EXPECT_EQ(parse({"--free", "30", "--paper=letter", "--format=svg"}).batch.paper, "letter");
    // The same options lay out the pages of solved puzzles, and they arrive in batch for that
    // action too.
    CommandLine solved = parse({"--solve", "in.txt", "--per-page", "6", "--paper", "a5", "--output", "out.pdf"});
    ASSERT_EQ(solved.action, Action::solve) << solved.error;
    EXPECT_EQ(solved.batch.per_page, 6u);
    EXPECT_EQ(solved.batch.paper, "a5");
}

// The opposite of the tests above: layout options without drawn pages, drawn pages where text
// could be appended, and more files than the destination can take.
TEST(CommandLine, DrawnPagesAreRefusedWhereTheyCannotGo) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // "04" is refused because --per-page compares words, not numbers. "--per-page 1" with a text
    // file is refused too, though 1 is the default: it counts that the option was given. --append
    // looks at the format, so "a.txt" does not help a png. The number of files follows from the
    // pages: 12 puzzles at 4 a page make 3, and their solutions bring the sheet to 5; one puzzle
    // with its solution makes 2.
    const Case cases[] = {
        {{"--free", "30", "--per-page", "3", "--format", "pdf"}, "gridwright: --per-page takes 1, 2, 4 or 6, not \"3\""},
        {{"--free", "30", "--per-page", "04", "--format", "pdf"}, "gridwright: --per-page takes 1, 2, 4 or 6, not \"04\""},
        {{"--free", "30", "--paper", "a99", "--format", "pdf"},
         "gridwright: --paper takes a paper size such as a4, letter or legal, not \"a99\""},
        // The layout options need a drawn format, however it was chosen.
        {{"--free", "30", "--per-page", "4"},
         "gridwright: --per-page lays out drawn pages: give --format pdf, svg or png, or an --output file of that "
         "extension (the format is page)"},
        {{"--free", "30", "--per-page", "1", "--output", "sheet.txt"},
         "gridwright: --per-page lays out drawn pages: give --format pdf, svg or png, or an --output file of that "
         "extension (the format is page)"},
        {{"--free", "30", "--paper", "a4", "--per-page", "2", "--output", "sheet.pdf", "--format", "csv"},
         "gridwright: --paper lays out drawn pages: give --format pdf, svg or png, or an --output file of that "
         "extension (the format is csv)"},
        {{"--rate", "--per-page", "2"},
         "gridwright: --per-page lays out drawn pages: give --format pdf, svg or png, or an --output file of that "
         "extension (the format is line)"},
        // Drawn pages are written whole.
        {{"--free", "30", "--output", "sheet.pdf", "--append"},
         "gridwright: --append adds text to a file; a pdf file is written whole: leave out --append"},
        {{"--solve", "--format", "png", "--output", "a.txt", "--append"},
         "gridwright: --append adds text to a file; a png file is written whole: leave out --append"},
        {{"--free", "30", "--format", "svg", "--output", "lp:office"},
         "gridwright: svg writes a file per page; lp takes pdf, page, line or csv"},
        // Standard output takes one file.
        {{"--free", "30", "--format", "png", "--solutions"},
         "gridwright: the sheet takes 2 png files, one per page; standard output takes one: give --output NAME.png"},
        {{"--free", "30", "--format", "svg", "--count", "12", "--per-page", "4", "--solutions"},
         "gridwright: the sheet takes 5 svg files, one per page; standard output takes one: give --output NAME.svg"},
        {{"--solve", "--explain", "--output", "solved.pdf"},
         "gridwright: --explain writes the steps as lines: give --format page or line, not pdf"},
    };
    for (const Case& k : cases) {
        CommandLine line = parse(k.args);
        EXPECT_EQ(line.action, Action::refuse) << k.error;
        EXPECT_EQ(line.error, k.error);
    }
    // One page, or a PDF of any number, goes to standard output.
    for (std::vector<std::string_view> args : {std::vector<std::string_view>{"--free", "30", "--format", "svg"},
                                               {"--free", "30", "--count", "6", "--per-page", "6", "--format", "png"},
                                               {"--free", "30", "--count", "20", "--solutions", "--format", "pdf"}})
        EXPECT_EQ(parse(args).action, Action::batch) << parse(args).error;

    struct German {
        std::vector<std::string_view> args;
        const char* error;
    };
    // The format in a message is its name, not the extension as typed: "bogen.PDF" is reported as
    // pdf. Two puzzles at the default of one a page already make two svg files, with no solutions
    // asked for.
    const German german[] = {
        {{"--free", "30", "--per-page", "5", "--format", "pdf"}, "feldwirk: --per-page nimmt 1, 2, 4 oder 6, nicht „5“"},
        {{"--free", "30", "--paper", "a99", "--format", "pdf"},
         "feldwirk: --paper nimmt ein Papierformat wie a4, letter oder legal, nicht „a99“"},
        {{"--free", "30", "--per-page", "4"},
         "feldwirk: --per-page ordnet gezeichnete Seiten an: bitte --format pdf, svg oder png angeben, oder eine "
         "Datei mit dieser Endung für --output (das Format ist page)"},
        {{"--free", "30", "--output", "bogen.PDF", "--append"},
         "feldwirk: --append hängt Text an eine Datei an; eine pdf-Datei wird ganz geschrieben: bitte --append "
         "weglassen"},
        {{"--free", "30", "--format", "png", "--output", "lp"},
         "feldwirk: png schreibt eine Datei je Seite; lp nimmt pdf, page, line oder csv"},
        {{"--free", "30", "--format", "svg", "--count", "2"},
         "feldwirk: der Bogen ergibt 2 svg-Dateien, eine je Seite; die Standardausgabe nimmt eine: bitte --output "
         "NAME.svg angeben"},
    };
    for (const German& k : german) EXPECT_EQ(parse(k.args, german_command_line).error, k.error);
}

// Reading puzzles and making them are separate modes. An option that only shapes new puzzles is
// refused with --solve and --rate instead of being passed over, so that nobody waits for an effect
// it cannot have.
TEST(CommandLine, SolvingIsRefusedWithTheOptionsThatMakePuzzles) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // The message names the option that makes puzzles first and the mode second, also when the
    // list has them the other way round, as in "--count 3 --rate". --explain gets the same answer
    // alone, with --free and with --rate. A mode takes one file, so in "--solve a b" the second
    // word is left over. "pages" is refused although it begins with a valid word.
    const Case cases[] = {
        {{"--free", "30", "--format", "pages"},
         "gridwright: --format takes page, line, csv, grid, pdf, svg or png, not \"pages\""},
        {{"--solve", "--format"}, "gridwright: --format needs a value; \"gridwright --help\" lists the options"},
        {{"--solve", "a.txt", "--free", "30"}, "gridwright: --free is for making puzzles and does not go with --solve"},
        {{"--count", "3", "--rate"}, "gridwright: --count is for making puzzles and does not go with --rate"},
        {{"--rate", "--unique"}, "gridwright: --unique is for making puzzles and does not go with --rate"},
        {{"--solve", "--solutions"}, "gridwright: --solutions is for making puzzles and does not go with --solve"},
        {{"--solve", "--seed", "1"}, "gridwright: --seed is for making puzzles and does not go with --solve"},
        {{"--solve", "--time-limit", "5"}, "gridwright: --time-limit is for making puzzles and does not go with --solve"},
        {{"--solve", "--rate"}, "gridwright: --solve and --rate do not go together: give one of them"},
        {{"--explain"}, "gridwright: --explain goes with --solve"},
        {{"--free", "30", "--explain"}, "gridwright: --explain goes with --solve"},
        {{"--rate", "--explain"}, "gridwright: --explain goes with --solve"},
        {{"--solve", "--explain", "--format", "csv"},
         "gridwright: --explain writes the steps as lines: give --format page or line, not csv"},
        {{"--solve", "--append"}, "gridwright: --append adds the sheet to a file: give --output FILE, not -"},
        {{"--solve", "a", "b"}, "gridwright: unexpected argument \"b\"; \"gridwright --help\" lists the options"},
        {{"--format", "csv"}, "gridwright: --format belongs to the batch mode: give --free N or --difficulty LEVEL as well"},
        {{"--solve", "--difficulty", "hard"}, "gridwright: --difficulty is for making puzzles and does not go with --solve"},
        {{"--symmetry", "mirror", "--rate"}, "gridwright: --symmetry is for making puzzles and does not go with --rate"},
    };
    for (const Case& k : cases) {
        CommandLine line = parse(k.args);
        EXPECT_EQ(line.action, Action::refuse) << k.error;
        EXPECT_EQ(line.error, k.error);
    }
    // Two German sentences of different shape: one names the option that is lacking, the other
    // puts both options into one text.
    EXPECT_EQ(parse({"--rate", "--explain"}, german_command_line).error, "feldwirk: --explain gehört zu --solve");
    EXPECT_EQ(parse({"--solve", "--free", "3"}, german_command_line).error,
              "feldwirk: --free dient dem Erzeugen von Rätseln und passt nicht zu --solve");
}

// The options that make a puzzle are shared with the batch mode and end up in batch; play holds
// the file, the pick and whether to offer the game left off.
TEST(CommandLine, PlayMakesAMediumPuzzleOrTakesTheOptionsOfOne) {
    CommandLine plain = parse({"--play"});
    ASSERT_EQ(plain.action, Action::play) << plain.error;
    EXPECT_TRUE(plain.play.file.empty());
    // The level medium is a default of --play alone; with --free and no --play the difficulty
    // stays empty.
    EXPECT_EQ(plain.batch.difficulty, solver::logic::Level::medium);
    EXPECT_TRUE(plain.batch.unique);
    EXPECT_TRUE(plain.play.offer_resume);

    struct Case {
        std::vector<std::string_view> args;
        // True as long as no option asks for a particular puzzle.
        bool offer_resume;
    };
    // --letters and --symmetry leave the offer to resume standing, while a seed, a level or a
    // number of free fields withdraws it, since a resumed game would not be the puzzle asked for.
    // The last case has --free before --play, so this too is decided at the end of the list.
    const Case cases[] = {
        {{"--play", "--letters"}, true},
        {{"--play", "--symmetry", "mirror"}, true},
        {{"--play", "--seed", "3"}, false},
        {{"--play", "--difficulty", "hard"}, false},
        {{"--free", "40", "--play"}, false},
    };
    for (const Case& k : cases) {
        CommandLine line = parse(k.args);
        ASSERT_EQ(line.action, Action::play) << k.args.back() << ": " << line.error;
        EXPECT_EQ(line.play.offer_resume, k.offer_resume) << k.args.back();
        EXPECT_TRUE(line.batch.unique) << k.args.back();
    }
    CommandLine free = parse({"--play", "--free", "40"});
    EXPECT_EQ(free.batch.free, 40u);
    // An explicit N takes the place of the default level; otherwise a plain "--play --free 40"
    // would also have to meet medium.
    EXPECT_FALSE(free.batch.difficulty.has_value()) << "--free alone asks for no level";
    EXPECT_EQ(parse({"--play", "--difficulty", "schwer"}, german_command_line).batch.difficulty,
              solver::logic::Level::hard);

    // With a file the puzzle is given, so there is nothing to resume, and --pick says which one is
    // meant. --letters concerns the display and is welcome here as well.
    CommandLine file = parse({"--play", "puzzles.txt", "--pick", "3", "--letters"});
    ASSERT_EQ(file.action, Action::play) << file.error;
    EXPECT_EQ(file.play.file, "puzzles.txt");
    EXPECT_EQ(file.play.pick, 3u);
    EXPECT_FALSE(file.play.offer_resume);
    EXPECT_TRUE(file.batch.letters);
}

TEST(CommandLine, PlayRefusesTheOptionsOfSheetsAndSolving) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // Three groups: options for sheets and solving never go with --play; options that make a
    // puzzle go with it until a FILE supplies one; and --pick needs that FILE, with or without
    // --play in the list. "--free 63" meets the limit for unique puzzles, since a game is played
    // on a puzzle with one solution. "--pick 0" shows that the puzzles are counted from 1.
    const Case cases[] = {
        {{"--play", "--count", "2"}, "gridwright: --count does not go with --play"},
        {{"--solutions", "--play"}, "gridwright: --solutions does not go with --play"},
        {{"--play", "--output", "x.txt"}, "gridwright: --output does not go with --play"},
        {{"--play", "--format", "line"}, "gridwright: --format does not go with --play"},
        {{"--play", "--per-page", "2"}, "gridwright: --per-page does not go with --play"},
        {{"--play", "--paper", "a4"}, "gridwright: --paper does not go with --play"},
        {{"--play", "--solve"}, "gridwright: --solve does not go with --play"},
        {{"--play", "--allow-several"}, "gridwright: --allow-several does not go with --play"},
        {{"--play", "--free", "63"},
         "gridwright: a puzzle with exactly one solution takes at most 62 free fields: with fewer than 19 givens they "
         "are too rare to be found in time"},
        {{"--play", "p.txt", "--difficulty", "easy"},
         "gridwright: --difficulty makes puzzles and does not go with --play FILE, which plays the puzzle of the file"},
        {{"--play", "p.txt", "--seed", "1"},
         "gridwright: --seed makes puzzles and does not go with --play FILE, which plays the puzzle of the file"},
        {{"--play", "--pick", "2"}, "gridwright: --pick chooses a puzzle of the file: give --play FILE as well"},
        {{"--pick", "2"}, "gridwright: --pick chooses a puzzle of the file: give --play FILE as well"},
        {{"--play", "p.txt", "--pick", "0"}, "gridwright: --pick takes a whole number from 1 to 1000, not \"0\""},
    };
    for (const Case& k : cases) {
        CommandLine line = parse(k.args);
        EXPECT_EQ(line.action, Action::refuse) << k.error;
        EXPECT_EQ(line.error, k.error);
    }
    EXPECT_EQ(parse({"--play", "--count", "2"}, german_command_line).error, "feldwirk: --count geht nicht mit --play");
}

// --technique selects the batch mode by itself, as --free and --difficulty do, and takes one name
// or several with commas between them.
TEST(CommandLine, TechniqueNamesInAnyCaseAndInTheBuildsLanguageSelectTheBatchMode) {
    using solver::logic::Technique;
    struct Case {
        const CommandLineTexts* texts;
        std::string_view value;
        std::vector<Technique> techniques;
    };
    // The result keeps the order typed, swordfish before x_wing in the German case, and a name
    // given twice counts once. The German texts take "Swordfish" as well as "schwertfisch". The
    // names are not simply the enumerators with dashes: "unique-rectangle-type-1" stands for
    // unique_rectangle_1. "einfaches-färben" has a letter outside ASCII, which must come through
    // unchanged.
    const Case cases[] = {
        {&english_command_line, "x-wing", {Technique::x_wing}},
        {&english_command_line, "X-Wing,XY-WING", {Technique::x_wing, Technique::xy_wing}},
        {&english_command_line, "x-wing,x-wing", {Technique::x_wing}},
        {&english_command_line, "unique-rectangle-type-1", {Technique::unique_rectangle_1}},
        {&german_command_line, "schwertfisch,x-wing", {Technique::swordfish, Technique::x_wing}},
        {&german_command_line, "Swordfish", {Technique::swordfish}},
        {&german_command_line, "einfaches-färben", {Technique::simple_colouring}},
        {&english_command_line, "cell-forcing-net,Digit-Forcing-Net",
         {Technique::cell_forcing_net, Technique::digit_forcing_net}},
        {&english_command_line, "unit-forcing-net", {Technique::unit_forcing_net}},
        {&german_command_line, "feld-erzwingungsnetz,Einheiten-Erzwingungsnetz,ziffern-erzwingungsnetz",
         {Technique::cell_forcing_net, Technique::unit_forcing_net, Technique::digit_forcing_net}},
    };
    for (const Case& c : cases) {
        CommandLine line = parse({"--technique", c.value}, *c.texts);
        ASSERT_EQ(line.action, Action::batch) << c.value << ": " << line.error;
        // Comparing the vectors checks the number and the order of the techniques along with their
        // values.
        EXPECT_EQ(line.batch.techniques, c.techniques) << c.value;
        EXPECT_TRUE(line.batch.unique) << c.value;
    }
    EXPECT_EQ(parse({"--technique", "schwertfisch"}).action, Action::refuse) << "German names only in feldwirk";
    // x-wing belongs to the level hard, and expert lies above it, so the two can be asked for
    // together; the next test has the same technique with medium.
    CommandLine with_level = parse({"--technique", "x-wing", "--difficulty", "expert"});
    ASSERT_EQ(with_level.action, Action::batch) << with_level.error;
    EXPECT_EQ(with_level.batch.difficulty, solver::logic::Level::expert);
}

// One wrong name refuses the whole option, even if the others are right, and the message quotes
// just the wrong one.
TEST(CommandLine, AnUnknownTechniqueIsRefusedListingTheNamesAndOneAboveTheLevelToo) {
    std::string unknown = parse({"--technique", "x-wing,fishy"}).error;
    // The start and the quoted name are checked apart, because the full text lists the techniques
    // and would change with their table.
    EXPECT_TRUE(unknown.starts_with("gridwright: --technique takes the names of techniques")) << unknown;
    EXPECT_NE(unknown.find("not \"fishy\""), std::string::npos) << unknown;
    // Runs over the solver's own table, so a technique added there has to turn up in the message
    // without a change to this test.
    for (const solver::logic::TechniqueInfo& t : solver::logic::techniques())
        EXPECT_NE(unknown.find(solver::logic::technique_key(t.technique, solver::logic::Language::english)),
                  std::string::npos)
            << t.name;
    // The German message offers the German names, here "schwertfisch" for the unknown "fisch".
    std::string german = parse({"--technique", "fisch"}, german_command_line).error;
    EXPECT_NE(german.find("schwertfisch"), std::string::npos) << german;
    // A puzzle of level medium can be solved without x-wing, so the two wishes contradict each
    // other and no search is started. The message says which level the technique has and both ways
    // out.
    EXPECT_EQ(parse({"--technique", "x-wing", "--difficulty", "medium"}).error,
              "gridwright: x-wing is a technique of level hard: a puzzle of level medium does not need it; leave out "
              "--difficulty or ask for hard or above");
    // The action alone is checked: --technique makes sheets of puzzles and is not among the
    // options a game takes.
    EXPECT_EQ(parse({"--play", "--technique", "x-wing"}).action, Action::refuse);
}
