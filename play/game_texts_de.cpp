// The German texts around the saved games.
#include "game_texts.h"
#include "gridwright/platform/cp437.h"

namespace play {

// Supplies the German wording that game_texts() returns for Language::german. Screen texts carry
// _cp437, which makes "ü" one byte and keeps the columns straight, while open_elsewhere_line and
// no_folder stay UTF-8. list_heading must match the widths in list_row: both start the last column
// after 31 characters. drop_key must agree with the key named in list_keys and list_keys_no_new,
// and must differ from GameList::key()'s fixed letters j, k, n and q.
const GameTexts kGermanGameTexts = {
    .leave_unsaved = "Ohne Speichern verlassen? Das Spiel ließ sich nicht speichern: %s (j/n)"_cp437,
    .open_elsewhere = "Dieses Spiel ist in einem anderen Fenster offen."_cp437,
    .open_elsewhere_line = "feldwirk: dieses Spiel ist in einem anderen Fenster offen, und kein anderes "
                           "unbeendetes Spiel ist gespeichert",
    .no_folder = "kein Ordner für gespeicherte Spiele (weder XDG_STATE_HOME noch HOME ist gesetzt)",

    .list_title = "Unbeendete Spiele"_cp437,
    .list_heading = "Stufe          Zeit   Gefüllt  Zuletzt gespielt"_cp437,
    .list_row = "%-8s  %9s   %2u/%-2u    %s"_cp437,
    .list_keys = "Pfeile/jk wählen  Eingabe spielen  n neues Spiel  v verwerfen  q Ende"_cp437,
    .list_keys_no_new = "Pfeile/jk wählen  Eingabe spielen  v verwerfen  q Ende"_cp437,
    .when_format = "%d.%m.%Y %H:%M",
    .drop_key = 'v',
    .drop_question = "Dieses Spiel verwerfen? Sein Spielstand wird gelöscht. (j/n)"_cp437,
    .dropped = "Das Spiel ist verworfen."_cp437,
    .drop_failed = "Das Spiel ließ sich nicht verwerfen: %s"_cp437,

    .solution_question = "Die Lösung zeigen? Das zählt als Tipp und beendet das Spiel. (j/n)"_cp437,
    .solution_shown = "Die Lösung; das Spiel endet ungelöst."_cp437,
};

}  // namespace play
