// The German build's sheet texts.
#include "sheet/sheet_texts.h"

#include "gridwright/platform/cp437.h"

// Supplies the German wording as constant data that fill() expands. Designated initializers must
// keep the order in which SheetTexts declares its fields. Placeholders go by number, not position,
// so one_file_only can name {2} before {1}, and not_to_terminal uses {1} twice. Page and line
// texts need the _cp437 suffix: without it, the "ä" in "Rätsel" would be two UTF-8 bytes, printed
// as two wrong characters.
const SheetTexts german_sheet_texts = {
    .program = "feldwirk",
    .print_failed = "{0}: der Bogen konnte nicht auf {1} gedruckt werden: {2}",
    .write_failed = "{0}: der Bogen konnte nicht auf die Standardausgabe geschrieben werden: {1}",
    .draw_failed = "{0}: der Bogen konnte nicht gezeichnet werden: {1}",
    .not_to_terminal = "{0}: {1} geht nicht auf ein Terminal: bitte --output DATEI.{1} angeben oder die Standardausgabe in eine Datei oder ein Programm leiten",
    .one_file_only = "{0}: der Bogen ergibt {2} {1}-Dateien, eine je Seite; die Standardausgabe nimmt eine: bitte --output NAME.{1} angeben",
    .sheet_title_one = "{0}: 1 Rätsel",
    .sheet_title = "{0}: {1} Rätsel",
    .puzzle_heading = "Rätsel {1} von {2}"_cp437,
    .solution_heading = "Lösung von Rätsel {1} von {2}"_cp437,
    .several_heading = " · mehrere Lösungen"_cp437,
    .one_solution_heading = "Eine Lösung von Rätsel {1} von {2}"_cp437,
    .line_several = "mehrere"_cp437,
    .one_free_field_last = " leeres Feld."_cp437,
    .words = solver::logic::Language::german,
    .page_rated = "Stufe {1}, Punktzahl {2}."_cp437,
    .page_no_solution = "Dieses Rätsel hat keine Lösung."_cp437,
    .page_several_solutions = "Dieses Rätsel hat mehr als eine Lösung."_cp437,
    .line_no_solution = "keine Lösung"_cp437,
    .line_several_solutions = "mehrere Lösungen"_cp437,
};
