// The command-line reader: a table of the options, each argument looked up
// in it, numbers read whole (decimal digits only) and checked against their
// range, words against their lists.
#include "command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "gridwright/platform/locale_text.h"
#include "solver/logic/explanation.h"
#include "solver/logic/techniques.h"
#include "render/paper.h"

namespace {

// Each option has one enumerator; "-h" and "--help" share theirs. A new one needs a row in the
// options table and a case in take() and makes_puzzles(), and a look at not_for_play(), whose
// default lets it pass with --play.
enum class Option {
    free,
    difficulty,
    technique,
    symmetry,
    letters,
    count,
    unique,
    allow_several,
    solutions,
    output,
    append,
    seed,
    time_limit,
    format,
    per_page,
    paper,
    solve,
    rate,
    explain,
    play,
    pick,
    help,
    version,
};

// takes_value means the value is required. The options whose file may be left out have false here
// and are recognised by takes_file() instead.
struct KnownOption {
    std::string_view name;
    Option option;
    bool takes_value;
};

// The order shows to the user: an ambiguous beginning is answered with its candidates in table
// order. "-h" can be matched by its exact name only, since shortened names need the two dashes.
constexpr KnownOption options[] = {
    {"--free", Option::free, true},
    {"--difficulty", Option::difficulty, true},
    {"--technique", Option::technique, true},
    {"--symmetry", Option::symmetry, true},
    {"--letters", Option::letters, false},
    {"--count", Option::count, true},
    {"--unique", Option::unique, false},
    {"--allow-several", Option::allow_several, false},
    {"--solutions", Option::solutions, false},
    {"--output", Option::output, true},
    {"--append", Option::append, false},
    {"--seed", Option::seed, true},
    {"--time-limit", Option::time_limit, true},
    {"--format", Option::format, true},
    {"--per-page", Option::per_page, true},
    {"--paper", Option::paper, true},
    {"--solve", Option::solve, false},
    {"--rate", Option::rate, false},
    {"--explain", Option::explain, false},
    {"--play", Option::play, false},
    {"--pick", Option::pick, true},
    {"--help", Option::help, false},
    {"-h", Option::help, false},
    {"--version", Option::version, false},
};

// --solve and --rate take a file when one follows, else read standard
// input; --play takes one when it follows, else makes a puzzle.
bool takes_file(Option option) { return option == Option::solve || option == Option::rate || option == Option::play; }

// The options that shape the puzzles a sheet makes, which --solve and --rate
// do not take.
bool makes_puzzles(Option option) {
    // Every enumerator is listed and there is no default, so a compiler that warns about unhandled
    // enumerators points here when an option is added.
    switch (option) {
        case Option::free:
        case Option::difficulty:
        case Option::technique:
        case Option::symmetry:
        case Option::count:
        case Option::unique:
        case Option::allow_several:
        case Option::solutions:
        case Option::seed:
        case Option::time_limit: return true;
        case Option::letters:
        case Option::output:
        case Option::append:
        case Option::format:
        case Option::per_page:
        case Option::paper:
        case Option::solve:
        case Option::rate:
        case Option::explain:
        case Option::play:
        case Option::pick:
        case Option::help:
        case Option::version: return false;
    }
    return false;
}

// The options of sheets and of solving, which --play does not take.
bool not_for_play(Option option) {
    // What falls to the default goes with --play as far as this test is concerned; play() still
    // refuses the puzzle-making options when a file is given, and --pick when none is.
    switch (option) {
        case Option::technique:
        case Option::count:
        case Option::allow_several:
        case Option::solutions:
        case Option::output:
        case Option::append:
        case Option::format:
        case Option::per_page:
        case Option::paper:
        case Option::solve:
        case Option::rate:
        case Option::explain: return true;
        default: return false;
    }
}

// The pages of a drawn batch sheet of all the puzzles asked for.
unsigned sheet_pages(const BatchOptions& b) {
    // Rounds up to whole pages: 5 puzzles at 2 a page give (5 + 2 - 1) / 2 = 3. The answers are
    // counted separately with their own number per page, so they start on a new page. per_page
    // must not be 0.
    auto pages = [&](unsigned per_page) { return (b.count + per_page - 1) / per_page; };
    return pages(b.per_page) + (b.solutions ? pages(render::answers_per_page) : 0);
}

// An option by its name, or a long one by any beginning of its name that
// begins no other ("--diff" for --difficulty), as getopt_long takes them.
// candidates: the options an ambiguous beginning could be, else empty.
const KnownOption* find_option(std::string_view name, std::vector<std::string_view>* candidates = nullptr) {
    // The exact name goes first, so an option whose name also begins a longer one could still be
    // reached. This pass is also the one that finds "-h".
    for (const KnownOption& known : options)
        if (known.name == name) return &known;
    // A bare "--" begins every long name; it is turned away here with candidates left empty, so
    // the caller reports it as unknown and not as ambiguous.
    if (!name.starts_with("--") || name.size() < 3) return nullptr;
    std::vector<const KnownOption*> found;
    for (const KnownOption& known : options)
        if (known.name.starts_with(name)) found.push_back(&known);
    // "--solv" leaves only --solve and is taken; "--sol" fits --solutions and --solve, so both go
    // to candidates. When nothing fits, candidates stays empty, which is how read() tells an
    // unknown option from an ambiguous one.
    if (found.size() == 1) return found.front();
    if (candidates)
        for (const KnownOption* known : found) candidates->push_back(known->name);
    return nullptr;
}

// A word of a list (a level, symmetry or format) as the lists hold them:
// in lower case, whatever case it was typed in.
std::string lowered(std::string_view word) {
    std::string out(word);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be. It works byte by byte, so a letter made of
    // several bytes is not folded as a whole.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The whole text as a decimal number from low to high, or nothing.
std::optional<std::uint64_t> number(std::string_view text, std::uint64_t low, std::uint64_t high) {
    std::uint64_t value = 0;
    // The empty test must stand before front(), which is undefined on an empty view. Signs and
    // leading blanks are refused here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // from_chars stops at the first character that is no digit, so the end must be compared too:
    // "12x" stops after 12 and is refused, as is "0x10" after its 0. A number beyond 64 bits comes
    // back as an error. Leading zeros are accepted: "007" is 7.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// A level by its English word, which both builds take, or by the build's own.
std::optional<solver::logic::Level> level_of_word(std::string_view word, const CommandLineTexts& texts) {
    // The English word is tried first, so it means the same level in both builds even if the
    // build's own list held the same word for another.
    if (std::optional<solver::logic::Level> level = solver::logic::level_of(word)) return level;
    return solver::logic::level_from_word(word, texts.sheet->words);
}

// Reads one command line in two stages. read() walks the arguments and take() stores each option
// and notes which kinds were given; the rules between options are checked only after the walk, so
// the order on the line does not matter to them. refuse() sets the action to refuse, and that
// action is the error flag the other methods test. The fields are not reset, so one Reader serves
// one line.
class Reader {
public:
    // Only a view of the arguments and a reference to the texts are kept, so both must outlive the
    // Reader.
    Reader(std::span<const std::string_view> args, const CommandLineTexts& texts) : args_(args), texts_(texts) {}

    // The checks after the loop run from the most particular mode to the least: --play, a stray
    // --pick, --solve or --rate, a stray --explain, then the batch sheet. With no options at all
    // the action stays at its initial value, dialog.
    CommandLine read() {
        // The test on the action ends the walk after take() has refused a value, so the message
        // for the first mistake is the one kept.
        for (std::size_t i = 0; i < args_.size() && result_.action != CommandLine::Action::refuse; ++i) {
            std::string_view arg = args_[i];
            // Of the arguments without two dashes only "-h" gets past this test. "-x" is reported
            // as an unknown option, while "puzzle.txt" and a lone "-" are unexpected arguments.
            if (!arg.starts_with("--") && !find_option(arg)) {
                bool option_like = arg.size() > 1 && arg.front() == '-';
                refuse(option_like ? texts_.unknown_option : texts_.unexpected_argument, {arg});
                break;
            }
            // Only the first "=" divides, so "--output=a=b" gives the value "a=b". Without one,
            // equals is npos and substr takes the whole argument as the name.
            std::size_t equals = arg.find('=');
            std::string_view name = arg.substr(0, equals);
            std::vector<std::string_view> candidates;
            const KnownOption* known = find_option(name, &candidates);
            if (!known) {
                if (candidates.empty())
                    refuse(texts_.unknown_option, {name});
                else
                    refuse(texts_.ambiguous_option, {name, joined(candidates)});
                break;
            }
            // Stays unset when no value was given, which differs from an empty one: "--solve"
            // alone falls back to standard input, while "--solve=" passes on an empty name.
            std::optional<std::string_view> value;
            if (equals != std::string_view::npos) {
                // Options with an optional file have takes_value false but still accept the "="
                // form, so both tests are needed before refusing.
                if (!known->takes_value && !takes_file(known->option)) {
                    refuse(texts_.takes_no_value, {known->name});
                    break;
                }
                value = arg.substr(equals + 1);
            } else if (known->takes_value) {
                if (i + 1 == args_.size()) {
                    refuse(texts_.missing_value, {known->name});
                    break;
                }
                // A required value is taken whatever it looks like: in "--output --append" the
                // second word is the file name. The increment keeps the loop from reading it again
                // as an option.
                value = args_[++i];
            } else if (takes_file(known->option) && i + 1 < args_.size() && !args_[i + 1].starts_with("--")) {
                // A single dash does not stop this, so "-" is accepted as the file. A file whose
                // name begins with "--" has to be given with "=".
                value = args_[++i];
            }
            // Help and version drop what was read before them, so no half-read settings are handed
            // back. They do not rescue a line already refused: "--count x --help" stops at the x.
            if (known->option == Option::help || known->option == Option::version) {
                result_ = CommandLine{};
                result_.action = known->option == Option::help ? CommandLine::Action::help : CommandLine::Action::version;
                return result_;
            }
            std::string_view no_file = known->option == Option::play ? "" : "-";
            take(*known, value.value_or(takes_file(known->option) ? no_file : ""));
        }
        // Leaves before the checks between options, which could otherwise replace the first
        // message with a later one.
        if (result_.action == CommandLine::Action::refuse) return result_;
        if (play_given_) return play();
        if (pick_given_) {
            refuse(texts_.pick_needs_file, {});
            return result_;
        }
        // Must come after the walk, since it weighs --format, --output and --rate together, and
        // before solve() and check_output(), which read the format it settles.
        settle_format();
        if (!solve_option_.empty()) return solve();
        if (result_.solve.explain) {
            refuse(texts_.explain_needs_solve, {});
            return result_;
        }
        // Without --free, --difficulty or --technique there is no sheet to make. An option such as
        // --count on its own is then refused by name; when nothing was given the action is still
        // dialog.
        if (!mode_given_) {
            if (!first_batch_option_.empty()) refuse(texts_.needs_free, {first_batch_option_});
            return result_;
        }
        result_.action = CommandLine::Action::batch;
        BatchOptions& b = result_.batch;
        // Puzzles of a level or for a technique have one solution, so an explicit --allow-several
        // is refused here rather than ignored.
        if ((b.difficulty || !b.techniques.empty()) && several_given_) {
            refuse(b.difficulty ? texts_.several_not_leveled : texts_.several_not_practised, {});
            return result_;
        }
        // Each later check runs only while nothing has been refused, because refuse() overwrites
        // the message. The page count is worked out last, when the count, the layout and
        // --solutions are final.
        check_techniques();
        if (result_.action != CommandLine::Action::refuse) check_free_fields();
        if (result_.action != CommandLine::Action::refuse) check_output(sheet_pages(b));
        return result_;
    }

private:
    CommandLine& play() {
        result_.action = CommandLine::Action::play;
        BatchOptions& b = result_.batch;
        PlayOptions& p = result_.play;
        // An empty file name means that a puzzle is to be made, so "--play=" acts like "--play"
        // alone.
        bool from_file = !p.file.empty();
        if (!first_not_play_option_.empty())
            refuse(texts_.not_with_play, {first_not_play_option_});
        else if (from_file && !first_making_option_.empty())
            refuse(texts_.not_with_play_file, {first_making_option_});
        else if (!from_file && pick_given_)
            refuse(texts_.pick_needs_file, {});
        // With a file the rest is skipped: the level, the free fields and the resume offer concern
        // new puzzles.
        if (result_.action == CommandLine::Action::refuse || from_file) return result_;
        // Asking for a certain kind of puzzle or a seed rules out resuming. --symmetry, --letters
        // and --time-limit do not count here, so a saved game may still be offered with them.
        p.offer_resume = !mode_given_ && !b.seed;
        if (!mode_given_) b.difficulty = solver::logic::Level::medium;
        b.unique = true;  // a puzzle to solve has exactly one solution
        check_free_fields();
        return result_;
    }

    // What the number of free fields allows with --unique and the symmetry.
    void check_free_fields() {
        const BatchOptions& b = result_.batch;
        // With unique puzzles the bound is 81 - 19 = 62, otherwise 79. It also caps the number
        // proposed for a symmetry, so the proposal does not break the limit tested first: 63 is
        // refused outright when unique, but goes on to the symmetry test with --allow-several.
        const unsigned most_free = b.unique ? batch_limits::most_unique_free : batch_limits::most_free;
        const Orbits pattern(b.symmetry);
        if (b.unique && b.free > batch_limits::most_unique_free)
            refuse(play_given_ || b.difficulty || !b.techniques.empty() ? texts_.unique_limit_always : texts_.unique_limit,
                   {std::to_string(batch_limits::most_unique_free), std::to_string(batch_limits::fewest_unique_givens)});
        else if (b.free != 0 && !pattern.fits(b.free))
            refuse(texts_.symmetry_misfit,
                   {std::to_string(b.free), std::to_string(nearest_fitting(pattern, b.free, batch_limits::fewest_free, most_free))});
    }

    CommandLine& solve() {
        result_.action = CommandLine::Action::solve;
        // The first rule broken gives the message. --solve with --rate comes first, as the
        // messages after it name the one option in solve_option_.
        const SolveOptions& s = result_.solve;
        if (solve_given_ && rate_given_)
            refuse(texts_.solve_or_rate, {});
        else if (!first_making_option_.empty())
            refuse(texts_.not_with_solve, {first_making_option_, solve_option_});
        else if (s.explain && s.rate_only)
            refuse(texts_.explain_needs_solve, {});
        else if (s.explain && result_.batch.format != Format::page && result_.batch.format != Format::line)
            refuse(texts_.explain_needs_lines, {format_name(result_.batch.format)});
        else
            check_output(0);
        return result_;
    }

    // The format when --format named none: by the --output file's
    // extension, else by its destination.
    void settle_format() {
        BatchOptions& b = result_.batch;
        // Set before the early return, so a format from --format, a file extension, the spooler or
        // --rate counts as chosen. Only the last branch takes it back and leaves b.format at its
        // default.
        b.format_chosen = true;
        if (format_given_) return;
        if (std::optional<Format> f = format_of_file(b.output))
            b.format = *f;
        else if (to_spooler(b.output))
            b.format = Format::pdf;
        else if (!solve_option_.empty() && result_.solve.rate_only)
            b.format = Format::line;
        else
            b.format_chosen = false;
    }

    // What the format and the destination allow together. pages: how many
    // pages the sheet will have when drawn, 0 while that is not known.
    void check_output(unsigned pages) {
        // One chain, so a line that breaks several rules gets the message of the first. An unknown
        // page count of 0 passes the last test, so for --solve and --rate a sheet of several pages
        // is not caught here.
        const BatchOptions& b = result_.batch;
        std::string_view format = format_name(b.format);
        bool files = b.format == Format::svg || b.format == Format::png;
        if (b.append && (b.output == "-" || to_spooler(b.output)))
            refuse(texts_.append_needs_file, {b.output});
        else if (!drawn(b.format) && !layout_option_.empty())
            refuse(texts_.drawn_only, {layout_option_, format});
        else if (drawn(b.format) && b.append)
            refuse(texts_.append_not_drawn, {format});
        else if (files && to_spooler(b.output))
            refuse(texts_.files_not_spooler, {format});
        else if (files && b.output == "-" && pages > 1)
            refuse(texts_.sheet->one_file_only, {format, std::to_string(pages)});
    }

    // Options as a list: "--a, --b or --c".
    std::string joined(const std::vector<std::string_view>& names) const {
        std::string out;
        // Takes the text's own word before the last name and a comma before the others. list_or is
        // added as it stands, so it has to carry its own spaces.
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (k > 0) out += k + 1 == names.size() ? texts_.list_or : ", ";
            out += names[k];
        }
        return out;
    }

    // The values as the user gave them, every byte visible.
    void refuse(const char* text, std::initializer_list<std::string_view> values) {
        // shown owns the escaped strings that views points into, so it must be complete before
        // views is built and stay unchanged until fill() has run.
        std::vector<std::string> shown;
        for (std::string_view v : values) shown.push_back(platform::escaped(v));
        const std::vector<std::string_view> views(shown.begin(), shown.end());
        result_.action = CommandLine::Action::refuse;
        result_.error = fill(texts_, text, views);
    }

    // The value of a numeric option, or nothing after refusing the line.
    std::optional<std::uint64_t> numeric(std::string_view name, std::string_view value, std::uint64_t low,
                                         std::uint64_t high) {
        // Callers store the number only when one comes back, so a refused value leaves the option
        // as it was.
        std::optional<std::uint64_t> n = number(value, low, high);
        if (!n) refuse(texts_.wrong_number, {name, std::to_string(low), std::to_string(high), value});
        return n;
    }

    // --technique NAME[,NAME...]: each name in English or in the build's
    // language, in any case.
    void take_techniques(std::string_view value) {
        using namespace solver::logic;
        BatchOptions& b = result_.batch;
        // A second --technique replaces the first list instead of adding to it.
        b.techniques.clear();
        // The "<=" lets an empty piece at the end be looked up like the others. For "a,b," of size
        // 4 start goes 0, 2, 4 and the last name is empty; for "a,b" it goes 0, 2, 4 and stops, as
        // 4 is past the size 3.
        for (std::size_t start = 0; start <= value.size();) {
            // Without a further comma find() gives npos; min() turns that into the end of the
            // value, which also keeps comma + 1 from wrapping to 0 and looping forever.
            std::size_t comma = std::min(value.find(',', start), value.size());
            std::string_view name = value.substr(start, comma - start);
            std::optional<Technique> t = technique_from_key(name, Language::english);
            if (!t) t = technique_from_key(name, texts_.sheet->words);
            if (!t) {
                std::string names;
                for (const TechniqueInfo& info : techniques())
                    names += (names.empty() ? "" : ", ") + technique_key(info.technique, texts_.sheet->words);
                refuse(texts_.wrong_technique, {name, names});
                return;
            }
            // Repeats are dropped and the order of first mention is kept. The batch run gives
            // puzzle k the technique at k % size, so a name held twice would get a double share of
            // the sheet.
            if (std::find(b.techniques.begin(), b.techniques.end(), *t) == b.techniques.end()) b.techniques.push_back(*t);
            start = comma + 1;
        }
    }

    // A technique above the level asked for cannot be one of its steps.
    void check_techniques() {
        using namespace solver::logic;
        const BatchOptions& b = result_.batch;
        // Without a level there is nothing to compare with. This waits until the whole line is
        // read because --difficulty may follow --technique; a technique of exactly the level asked
        // for passes.
        if (!b.difficulty) return;
        for (Technique t : b.techniques)
            if (info(t).level > *b.difficulty) {
                refuse(texts_.technique_above_level, {technique_key(t, texts_.sheet->words),
                                                      level_word(info(t).level, texts_.sheet->words),
                                                      level_word(*b.difficulty, texts_.sheet->words)});
                return;
            }
    }

    // Notes the kind of option first, then interprets its value. The names kept come from the
    // table, so messages show the full name even when a shortened one was typed, and they stay
    // valid after the arguments are gone.
    void take(const KnownOption& known, std::string_view value) {
        if (known.option == Option::free || known.option == Option::difficulty || known.option == Option::technique)
            mode_given_ = true;
        else if (first_batch_option_.empty())
            first_batch_option_ = known.name;
        // Only the first is kept, so "--count 3 --seed 5 --solve f" is refused naming --count.
        if (makes_puzzles(known.option) && first_making_option_.empty()) first_making_option_ = known.name;
        if (not_for_play(known.option) && first_not_play_option_.empty()) first_not_play_option_ = known.name;

        BatchOptions& b = result_.batch;
        switch (known.option) {
            case Option::free:
                if (auto n = numeric(known.name, value, batch_limits::fewest_free, batch_limits::most_free))
                    b.free = static_cast<unsigned>(*n);
                break;
            case Option::difficulty:
                if (auto level = level_of_word(lowered(value), texts_))
                    b.difficulty = *level;
                else
                    refuse(texts_.wrong_difficulty, {value});
                break;
            case Option::technique: take_techniques(value); break;
            case Option::symmetry:
                if (auto symmetry = symmetry_of(lowered(value)))
                    b.symmetry = *symmetry;
                else
                    refuse(texts_.wrong_symmetry, {value});
                break;
            case Option::count:
                if (auto n = numeric(known.name, value, 1, batch_limits::most_puzzles)) b.count = static_cast<unsigned>(*n);
                break;
            case Option::seed:
                // The range is the whole of 64 bits, so only malformed or overflowing text is
                // refused. 0 is a proper seed, distinct from none given because b.seed is
                // optional.
                if (auto n = numeric(known.name, value, 0, std::numeric_limits<std::uint64_t>::max())) b.seed = *n;
                break;
            case Option::time_limit:
                if (auto n = numeric(known.name, value, 1, batch_limits::longest_time_limit_s))
                    b.time_limit = std::chrono::seconds(*n);
                break;
            case Option::output:
                // Reached by "--output=" or by an empty argument after --output.
                if (value.empty())
                    refuse(texts_.empty_destination, {known.name});
                else
                    b.output = value;
                break;
            case Option::append: b.append = true; break;
            case Option::letters: b.letters = true; break;
            // It does not set b.unique back to true, so together with --allow-several the latter
            // holds, whichever comes first.
            case Option::unique: break;  // the default
            case Option::allow_several:
                b.unique = false;
                several_given_ = true;
                break;
            case Option::solutions: b.solutions = true; break;
            case Option::format: {
                if (std::optional<Format> found = format_named(lowered(value)))
                    b.format = *found;
                else
                    refuse(texts_.wrong_format, {value});
                format_given_ = true;
                break;
            }
            case Option::per_page: {
                // Compares the text with each choice written out, so "04" does not match a 4,
                // unlike the options read through number().
                const auto* found = std::find_if(std::begin(render::per_page_choices), std::end(render::per_page_choices),
                                                 [&](unsigned n) { return value == std::to_string(n); });
                if (found == std::end(render::per_page_choices))
                    refuse(texts_.wrong_per_page, {value});
                else
                    b.per_page = *found;
                if (layout_option_.empty()) layout_option_ = known.name;
                break;
            }
            case Option::paper:
                if (std::optional<render::Paper> paper = render::paper_named(value))
                    b.paper = paper->name;
                else
                    refuse(texts_.wrong_paper, {value});
                if (layout_option_.empty()) layout_option_ = known.name;
                break;
            case Option::solve:
            case Option::rate:
                (known.option == Option::solve ? solve_given_ : rate_given_) = true;
                // When both are given the last one stands here and in rate_only, but solve()
                // refuses that line by the two separate flags.
                solve_option_ = known.name;
                result_.solve.input = value;
                result_.solve.rate_only = known.option == Option::rate;
                break;
            case Option::explain: result_.solve.explain = true; break;
            case Option::play:
                play_given_ = true;
                result_.play.file = value;
                break;
            case Option::pick:
                if (auto n = numeric(known.name, value, 1, batch_limits::most_puzzles)) result_.play.pick = static_cast<unsigned>(*n);
                // Set even when no puzzle number could be read; the line is refused then anyway.
                pick_given_ = true;
                break;
            // read() returns on these two before calling take(), so the cases only complete the
            // switch.
            case Option::help:
            case Option::version: break;
        }
    }

    std::span<const std::string_view> args_;
    const CommandLineTexts& texts_;
    CommandLine result_;
    // --technique sets it as well. play() goes by it to choose the medium level and to decide
    // whether a saved game may be offered.
    bool mode_given_ = false;  // --free or --difficulty
    // The first option given other than --free, --difficulty and --technique. It is named when the
    // line asks for no sheet, solving or play that it could belong to.
    std::string_view first_batch_option_;
    // The first option given that makes puzzles; the last of --solve and
    // --rate; whether each of them and --format were given.
    std::string_view first_making_option_;
    std::string_view solve_option_;
    bool solve_given_ = false;
    bool rate_given_ = false;
    bool format_given_ = false;
    bool several_given_ = false;  // --allow-several
    // --play and --pick given; the first option given that --play does not take.
    bool play_given_ = false;
    bool pick_given_ = false;
    std::string_view first_not_play_option_;
    // The first of --per-page and --paper given.
    std::string_view layout_option_;
};

}  // namespace

// A new Reader for each call, so no flags or values carry over from one line to the next.
CommandLine parse_command_line(std::span<const std::string_view> args, const CommandLineTexts& texts) {
    return Reader(args, texts).read();
}
