// The German play screen.
#include "gridwright/platform/cp437.h"
#include "play_texts.h"

namespace play {

namespace {

// The list for a game in digits, one screen line per entry. The key names are padded to 18
// characters so that the descriptions start in one column; count characters and not source bytes,
// since an umlaut takes two bytes in UTF-8 but one in code page 437. These lines only describe the
// keys: command_of() decides what a key does, so a changed binding has to be changed in both
// places.
const char* const keys[] = {
    "Pfeile, h j k l   bewegen (am Rand weiter von vorn)"_cp437,
    "Tab               das nächste freie Feld"_cp437,
    "1 bis 9           die Ziffer setzen, im Notizmodus notieren"_cp437,
    "0 Leer Entf Rück  das Feld leeren (Ziffer, sonst Notizen)"_cp437,
    "n                 zwischen Setzen und Notizen wechseln"_cp437,
    "a                 alle Notizen eintragen"_cp437,
    "f, dann 1 bis 9   zeigen, wo sie steht oder stehen kann; f noch einmal: aus"_cp437,
    "u, Strg+R         rückgängig, wiederholen"_cp437,
    "c                 prüfen: falsche Einträge markieren"_cp437,
    "H                 Tipp: wo; noch einmal: der Schritt; dann: ausführen"_cp437,
    "p                 das Rätsel drucken, wie es gegeben war"_cp437,
    "S                 die ganze Lösung zeigen (gefragt; zählt als Tipp)"_cp437,
    "?                 diese Liste"_cp437,
    "q                 verlassen (das Spiel ist gespeichert)"_cp437,
};

const char* const keys_letters[] = {
    "Pfeile, y j k l   bewegen (am Rand weiter von vorn)"_cp437,
    "Tab               das nächste freie Feld"_cp437,
    "A bis I, a bis i  den Buchstaben setzen, im Notizmodus notieren"_cp437,
    "1 bis 9           ebenso: 1 ist A, 9 ist I"_cp437,
    "0 Leer Entf Rück  das Feld leeren (Buchstabe, sonst Notizen)"_cp437,
    "n                 zwischen Setzen und Notizen wechseln"_cp437,
    "m                 alle Notizen eintragen"_cp437,
    "/, dann A bis I   zeigen, wo er steht oder stehen kann; / noch einmal: aus"_cp437,
    "u, Strg+R         rückgängig, wiederholen"_cp437,
    "x                 prüfen: falsche Einträge markieren"_cp437,
    "t                 Tipp: wo; noch einmal: der Schritt; dann: ausführen"_cp437,
    "p                 das Rätsel drucken, wie es gegeben war"_cp437,
    "S                 die ganze Lösung zeigen (gefragt; zählt als Tipp)"_cp437,
    "?                 diese Liste"_cp437,
    "q                 verlassen (das Spiel ist gespeichert)"_cp437,
};

}  // namespace

// The initializers must keep the order in which ScreenTexts declares its fields, and a pointer
// left out would be null without an error. The conversions must match the calls that fill them:
// .solved gets the time, the hints and the checks in that order, for example "Gelöst in 4:05 mit 1
// Tipp und 0 Prüfungen." The (j/n) in the questions has to agree with .yes_key and .no_key,
// whereas the n and q named in .solved_keys are fixed in Session::key(), so changing the text
// alone would not move them.
const ScreenTexts german_screen = {
    .title = "feldwirk: spielen"_cp437,
    .help_line = "1-9 setzen  0 leer  n Notiz  f Filter  u zurück  H Tipp  ? Tasten  q Ende"_cp437,
    .help_line_letters = "A-I/1-9 setzen  0 leer  n Notiz  / Filter  u zurück  t Tipp  ? Tasten  q Ende"_cp437,
    .keys = keys,
    .keys_letters = keys_letters,
    .keys_close = "Eine beliebige Taste schließt die Liste."_cp437,

    .cell_label = "Zeile %d, Spalte %d"_cp437,
    .given_label = "(vorgegeben)"_cp437,
    .marks_label = "Notizen:"_cp437,
    .digit_label = "Im Feld: %c"_cp437,
    .filter_label = "Hervorgehoben: %c"_cp437,
    .mode_place = "Modus: setzen"_cp437,
    .mode_pencil = "Modus: Notizen"_cp437,
    .time_label = "Zeit"_cp437,
    .hints_label = "Tipps"_cp437,
    .checks_label = "Prüfungen"_cp437,
    .conflicts_off = "Konflikte nicht gezeigt"_cp437,

    .leave_question = "Verlassen? Das Spiel ist gespeichert. (j/n)"_cp437,
    .resume_question = "Das gespeicherte Spiel fortsetzen? (j/n)"_cp437,
    .yes_key = 'j',
    .no_key = 'n',

    .is_given = "Diese Ziffer ist vorgegeben und lässt sich nicht ändern."_cp437,
    .nothing_to_undo = "Nichts rückgängig zu machen."_cp437,
    .nothing_to_redo = "Nichts zu wiederholen."_cp437,
    .check_right = "Prüfung: keine falschen Einträge."_cp437,
    .check_wrong = {"Prüfung: %u falscher Eintrag markiert."_cp437, "Prüfung: %u falsche Einträge markiert."_cp437},
    .solved = "Gelöst in %s mit %s und %s."_cp437,
    .hints_counted = {"%u Tipp"_cp437, "%u Tipps"_cp437},
    .checks_counted = {"%u Prüfung"_cp437, "%u Prüfungen"_cp437},
    .filter_ask = "Welche Ziffer hervorheben? (1-9; jede andere Taste: keine)"_cp437,
    .filter_ask_letters = "Welchen Buchstaben hervorheben? (A-I oder 1-9; jede andere Taste: keinen)"_cp437,
    .solved_keys = "n: ein neues Rätsel, q: verlassen"_cp437,
    .printed = "Das Rätsel ging an den Drucker."_cp437,
    .making_puzzle = "Ein neues Rätsel entsteht ..."_cp437,
    .no_new_puzzle = "Kein neues Rätsel rechtzeitig gefunden; n versucht es noch einmal."_cp437,
    .save_failed = "Das Spiel ließ sich nicht speichern: %s"_cp437,
    .save_damaged = "Das gespeicherte Spiel war beschädigt: %s"_cp437,
    .resumed = "Das gespeicherte Spiel geht weiter."_cp437,
    .no_hint = "Kein Tipp: das Gitter ist voll."_cp437,

    .dialog = &german,
    .words = solver::logic::Language::german,
};

}  // namespace play
