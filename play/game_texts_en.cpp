// The English texts around the saved games.
#include "game_texts.h"
#include "gridwright/platform/cp437.h"

namespace play {

// Supplies the English wording, which game_texts() also returns for any language other than
// German. Each text with a % is used as a format, so its conversions must keep their number, order
// and types: list_row takes two strings, two unsigned counts and the date string. A new drop_key
// needs the same letter in both key lines, here "d drop".
const GameTexts kEnglishGameTexts = {
    .leave_unsaved = "Leave without saving? The game could not be saved: %s (y/n)"_cp437,
    .open_elsewhere = "This game is open in another window."_cp437,
    .open_elsewhere_line = "gridwright: this game is open in another window, and no other unfinished game is saved",
    .no_folder = "no folder for saved games (neither XDG_STATE_HOME nor HOME is set)",

    .list_title = "Unfinished games"_cp437,
    .list_heading = "Level          Time   Filled   Last played"_cp437,
    .list_row = "%-8s  %9s   %2u/%-2u    %s"_cp437,
    .list_keys = "arrows/jk choose  Enter play  n new game  d drop  q leave"_cp437,
    .list_keys_no_new = "arrows/jk choose  Enter play  d drop  q leave"_cp437,
    .when_format = "%Y-%m-%d %H:%M",
    .drop_key = 'd',
    .drop_question = "Drop this game? Its save is removed. (y/n)"_cp437,
    .dropped = "The game was dropped."_cp437,
    .drop_failed = "The game could not be dropped: %s"_cp437,

    .solution_question = "Show the solution? It counts as a hint and ends the game. (y/n)"_cp437,
    .solution_shown = "The solution; the game ends unsolved."_cp437,
};

}  // namespace play
