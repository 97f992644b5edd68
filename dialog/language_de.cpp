// The German build's texts, positions and answer keys.
#include "language.h"
#include "gridwright/platform/cp437.h"

namespace {

// The answer field stands right behind the last line, which starts at column 8 and takes 41 cells,
// hence answer_x 49. An umlaut counts as one cell, since the texts are code page 437.
constexpr Placed opening[] = {
    {12, 7, "Programm zum Erzeugen und Ausdrucken von SUDOKU-Rätseln"_cp437},
    {8, 10, "Es gibt Menschen, denen Buchstaben sympatischer als Zahlen sind."_cp437},
    {8, 11, "Mit dem folgenden Programm können Sie SUDOKU-Rätsel erzeugen,"_cp437},
    {8, 12, "für deren Felder zwei verschiedene Arten von Symbolen wählbar sind,"_cp437},
    {8, 13, "nämlich entweder Buchstaben oder Zahlen."_cp437},
    {8, 14, "Möchten Sie für das folgende SUDOKU-Rätsel als Symbole"_cp437},
    {8, 15, "Buchstaben? (b) oder Zahlen (z) wählen ? "_cp437},
};

// Row 40 is the first used because the grid above ends on row 38. The second line fills columns 1
// to 80, so it relies on the 82-column mode set at start-up.
constexpr Placed main_field[] = {
    {1, 40, "Soll von diesem Sudoku-Gesamtfeld ein SUDOKU-Rätsel erzeugt werden? (j),"_cp437},
    {1, 41, "oder soll ein SUDOKU-Gesamtfeld mit anderen Symbolpositionen erzeugt werden? (a)"_cp437},
    {1, 42, "oder soll das Programm verlassen werden? (v) "_cp437},
};

// A number outside 1 to 79 repeats only the entry at (53, 19), not these lines.
constexpr Placed count[] = {
    {2, 17, "Für ein SUDOKU-Rätsel müssen an zufallsbedingten Stellen"_cp437},
    {2, 18, "des Gesamtfeldes freie Felder erzeugt werden."_cp437},
    {2, 19, "Wie viele freie Felder sollen denn erzeugt werden? "_cp437},
};

// Row 40 is left to count_line, which carries N in its middle and is written before these lines.
constexpr Placed puzzle[] = {
    {2, 41, "     (Wenn Sie  a  eingeben, werden die leeren Felder anders verteilt.)"_cp437},
    {2, 42, "(Alle Varianten beruhen auf demselben, hierfür erzeugten SUDOKU-Gesamtfeld.)"_cp437},
};

// Lead, text and trail make 87 cells in each row (15 + 49 + 23, 17 + 44 + 26), more than the 80
// from column 2 to the screen's edge, so nothing of the puzzle question stays.
constexpr PaddedLine print[] = {
    {2, 40, 15, "Möchten Sie dieses Sudoku-Rätsel ausdrucken? (j),"_cp437, 23},
    {2, 41, 17, "oder soll das Programm verlassen werden? (v)"_cp437, 26},
    {2, 42, 87, ""_cp437, 0},
};

// The first entry also places the failure line, two rows higher at (10, 19). A long one may need
// row 20 too, so both rows stay free.
constexpr Placed final_question[] = {
    {10, 21, "Soll das Programm verlassen werden? (v) "_cp437},
    {10, 22, "oder soll von dem selben vollständig ausgefüllten SUDOKU-Grundschema"_cp437},
    {10, 23, "ein weiteres SUDOKU-Rätsel mit einer anderen Anzahl freier Felder"_cp437},
    {10, 24, "erzeugt werden? (j) "_cp437},
};

}  // namespace

// Keys within one question must differ and match the letters in its text; across questions they
// may repeat, as 'a' does. The puzzle answer at column 79 fits a two-digit N: 2 + 39 + 2 + 36.
const Language german = {
    .opening = {opening, 49, 15},
    .letters_key = 'b',
    .digits_key = 'z',

    .main_field = {main_field, 46, 42},
    .puzzle_key = 'j',
    .other_main_field_key = 'a',
    .leave_key = 'v',

    .count = {count, 53, 19},
    .count_tone_hz = 1200,
    .count_tone_ms = 500,

    .count_line = {2, 40, "Möchten Sie eine andere Verteilung der "_cp437},
    .count_line_rest = " leeren Felder (a) oder weiter (w)? "_cp437,
    .puzzle = {puzzle, 79, 40},
    .keep_key = 'w',
    .change_key = 'a',
    .one_solution = {8, 39, "Diese Verteilung hat genau eine Lösung."_cp437},
    .several_solutions = "Diese Verteilung hat mehrere Lösungen: a verteilt neu."_cp437,

    .print_lines = print,
    .print_answer_x = 64,
    .print_answer_y = 41,
    .print_key = 'j',
    .print_leave_key = 'v',

    .final_question = {final_question, 30, 24},
    .final_leave_key = 'v',
    .another_puzzle_key = 'j',

    .trailer_first = "                   Dieses SUDOKU-Rätsel enthält "_cp437,
    .trailer_last = " leere Felder."_cp437,
    .printout_title = "feldwirk-Rätsel"_cp437,

    .print_failed_first = "Das Rätsel konnte nicht auf "_cp437,
    .print_failed_middle = " gedruckt werden: "_cp437,
    .print_failed_timed_out = "keine Antwort in der Wartezeit"_cp437,
    .print_failed_no_printer =
        "Das Rätsel konnte nicht gedruckt werden: kein Drucker: SUDOKU_PRINTER auf eine Datei, ein Gerät oder lp:WARTESCHLANGE setzen"_cp437,
};
