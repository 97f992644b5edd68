// The German build's command-line texts.
#include "command_line_texts.h"
#include "gridwright/platform/cp437.h"

// Supplies the wording a German user sees from the command line: the help page, the refusals of
// wrong options and values, the batch progress and give-up notices, and the complaints about
// puzzles that are read in. It is constant data without logic; code that holds a CommandLineTexts
// picks a field and fills its numbered slots. The sheet wording is reached through a pointer to
// german_sheet_texts, so that object has to exist for as long as this table is used. What a slot
// number stands for is a contract shared with the English table, so a change of slots here has to
// be made there too.
const CommandLineTexts german_command_line = {
    .sheet = &german_sheet_texts,
    .help =
        "Aufruf: feldwirk\n"
        "        feldwirk [--free N] [--difficulty STUFE] [--technique NAME]\n"
        "                 [--symmetry S] [--letters]\n"
        "                 [--count K] [--allow-several] [--solutions]\n"
        "                 [--output ZIEL [--append]] [--seed S] [--time-limit T]\n"
        "                 [--format F] [--per-page P] [--paper NAME]\n"
        "        feldwirk --solve [DATEI] [--explain] [--letters] [--format F]\n"
        "                 [--output ZIEL [--append]] [--per-page P] [--paper NAME]\n"
        "        feldwirk --rate [DATEI] [--letters] [--format F]\n"
        "                 [--output ZIEL [--append]] [--per-page P] [--paper NAME]\n"
        "        feldwirk --play [DATEI [--pick K]] [--difficulty STUFE] [--free N]\n"
        "                 [--letters] [--seed S]\n"
        "        feldwirk -h | --help | --version\n"
        "\n"
        "Erzeugt SUDOKU-Rätsel mit 9 x 9 Feldern und druckt sie aus.\n"
        "\n"
        "Ohne Optionen führt feldwirk seinen Dialog im Terminal (mindestens 82 x 44).\n"
        "Jede Antwort ist ein Buchstabe, auf der Seite für die Anzahl die Zahl der\n"
        "freien Felder, und wird mit Enter bestätigt. Verlassen wird das Programm mit\n"
        "der Antwort v auf der Seite des Gesamtfelds, bei der Druckfrage oder bei der\n"
        "letzten Frage.\n"
        "\n"
        "Mit --free oder --difficulty (oder beiden) entsteht ein Bogen von Rätseln\n"
        "(Stapelbetrieb), ohne Terminal und ohne Fragen. Jedes Rätsel ist eine Seite\n"
        "im Layout des Ausdrucks mit der Überschrift „Rätsel k von K“, die Seiten sind\n"
        "durch Seitenvorschübe getrennt. Die erste Seite endet mit dem Befehl, der\n"
        "denselben Bogen wieder erzeugt, samt Startwert.\n"
        "  --free N        N freie Felder in jedem Rätsel (1 bis 79)\n"
        "  --difficulty STUFE\n"
        "                  nur Rätsel dieser Stufe: leicht, mittel, schwer, experte\n"
        "                  oder extrem (auch easy, medium, hard, expert, extreme),\n"
        "                  nach der schwersten Technik, die ein Mensch zum Lösen\n"
        "                  braucht, eine Stufe höher bei langem Lösungsweg (wenn die\n"
        "                  Gewichte seiner Schritte zusammen 800, 1000, 1600, 1800\n"
        "                  für leicht bis experte übersteigen). Ohne --free hat ein\n"
        "                  Rätsel so viele freie Felder, wie die Suche nach der\n"
        "                  Stufe erreicht\n"
        "  --technique NAME[,NAME...]\n"
        "                  nur Rätsel, deren Lösung die Technik braucht (x-wing oder\n"
        "                  schwertfisch, ...; der Bogen nimmt die Namen reihum): als\n"
        "                  schwersten Schritt, mit --difficulty als einen der\n"
        "                  Schritte. Ein falscher Name zeigt alle\n"
        "  --symmetry S    die freien Felder bilden ein Muster: none (ohne Angabe),\n"
        "                  rotate180, rotate90 (N durch 4 teilbar oder um 1 größer),\n"
        "                  mirror (links-rechts), flip (oben-unten) oder diagonal\n"
        "  --letters       die Buchstaben A bis I statt der Ziffern 1 bis 9\n"
        "  --count K       K Rätsel (1 bis 1000; ohne Angabe 1)\n"
        "  --allow-several auch Rätsel mit mehreren Lösungen zulassen, N bis 79; ein\n"
        "                  solches Rätsel ist so gekennzeichnet, seine Lösung ist\n"
        "                  eine von ihnen. Ohne diese Option hat jedes Rätsel genau\n"
        "                  eine Lösung und N ist höchstens 62: mit weniger als 19\n"
        "                  vorgegebenen Feldern sind sie zu selten, um gefunden zu\n"
        "                  werden\n"
        "  --unique        genau eine Lösung, die Vorgabe (für alte Skripte)\n"
        "  --solutions     nach den Rätseln ihre Lösungen, jede auf einer Seite\n"
        "  --output ZIEL   wohin der Bogen geht: - für die Standardausgabe (ohne\n"
        "                  Angabe), lp, lp:WARTESCHLANGE, jeder andere Name ist eine\n"
        "                  Datei (wird ersetzt) oder ein Gerät\n"
        "  --append        den Bogen an die Datei von --output anhängen (Seiten hinter\n"
        "                  einem Seitenvorschub), statt sie zu ersetzen\n"
        "  --seed S        derselbe Startwert (0 bis 18446744073709551615) ergibt\n"
        "                  denselben Bogen\n"
        "  --time-limit T  nach T Sekunden aufhören (1 bis 86400; ohne Angabe 60) und\n"
        "                  die bis dahin erzeugten Rätsel ausgeben\n"
        "  --format F      page: die Seiten (ohne Angabe); line: eine Zeile je Rätsel,\n"
        "                  seine 81 Felder mit . für ein freies Feld, mit --solutions\n"
        "                  ein Leerzeichen und die Lösung; csv: die Spalten puzzle,\n"
        "                  solution, free, level, score, technique, seed; grid: eine\n"
        "                  Überschrift und 13 Zeilen je Rätsel, nebeneinander, so\n"
        "                  weit das Terminal breit ist (ohne Angabe auf einem\n"
        "                  Terminal); pdf, svg, png: die Seiten gezeichnet wie in\n"
        "                  einem Rätselheft, die Lösungen 9 je Seite (svg und png\n"
        "                  eine Datei je Seite, NAME-1.svg ... NAME-1-solution.svg,\n"
        "                  wenn es mehrere sind).\n"
        "                  Ohne --format bestimmt die Endung der Datei von --output\n"
        "                  (.pdf, .svg, .png, .csv), lp bekommt pdf, ein Terminal grid,\n"
        "                  alles andere page\n"
        "  --per-page P    gezeichnete Seiten: 1, 2, 4 oder 6 Rätsel je Seite (ohne\n"
        "                  Angabe 1)\n"
        "  --paper NAME    gezeichnete Seiten: das Papier, etwa a4 oder letter (ohne\n"
        "                  Angabe das des Systems, aus PAPERSIZE oder /etc/papersize)\n"
        "Die Rätsel des Dialogs können mehr als eine Lösung haben, die des Bogens nur\n"
        "mit --allow-several. Lange Optionen dürfen abgekürzt werden, solange der\n"
        "Anfang nur eine benennt (--diff hard); Wörter für Stufe, Symmetrie, Format\n"
        "und Papier gelten in jeder Schreibweise.\n"
        "\n"
        "Mit --solve liest feldwirk Rätsel aus DATEI (ohne DATEI, oder für -, aus der\n"
        "Standardeingabe) und gibt jedes mit seiner Lösung, seiner Stufe (leicht,\n"
        "mittel, schwer, experte, extrem) und seiner Punktzahl aus, oder dass es\n"
        "keine oder mehrere Lösungen hat. Ein Rätsel ist eine Zeile mit 81 Feldern\n"
        "(1 bis 9 oder A bis I, . oder 0 für ein freies Feld), eine csv-Zeile oder\n"
        "ein Gitter aus 9 Zeilen mit oder ohne Striche; die Bögen dieses Programms\n"
        "lassen sich wieder einlesen. Dazu passen --letters, --format, --output,\n"
        "--append, --per-page und --paper.\n"
        "  --solve [DATEI] die Rätsel aus DATEI lösen\n"
        "  --rate [DATEI]  sie nur bewerten: Stufe und Punktzahl, als Zeilen, wenn\n"
        "                  --format nichts anderes sagt\n"
        "  --explain       mit --solve die Schritte jeder Lösung, einer je Zeile\n"
        "\n"
        "Mit --play lösen Sie ein Rätsel im Terminal (mindestens 80 x 24): ein neues\n"
        "(mittel, wenn --difficulty oder --free nichts anderes sagen, stets mit einer\n"
        "Lösung), das erste aus DATEI, gelesen wie mit --solve, oder mit\n"
        "--pick K das K-te. Pfeile oder h j k l bewegen, Tab geht zum nächsten freien\n"
        "Feld, 1 bis 9 setzen (A bis I mit --letters), 0, Leertaste, Entf oder\n"
        "Rücktaste leeren, n wechselt zu Notizen und zurück, a trägt alle Notizen ein,\n"
        "u macht rückgängig, Strg+R wiederholt, c prüft, H gibt Tipps (wo, der\n"
        "Schritt, dann wird er ausgeführt), p druckt das Rätsel, ? zeigt die Tasten,\n"
        "q verlässt. Das Spiel wird bei jeder Änderung in $XDG_STATE_HOME/gridwright/\n"
        "(~/.local/state/gridwright/) gespeichert; --play allein bietet an, es\n"
        "fortzusetzen.\n"
        "  --play [DATEI]  ein Rätsel im Terminal lösen\n"
        "  --pick K        mit --play DATEI ihr K-tes Rätsel (Vorgabe 1)\n"
        "\n"
        "  -h, --help      diese Hilfe zeigen und enden\n"
        "  --version       die Version zeigen und enden\n"
        "\n"
        "Einstellungen (Umgebung):\n"
        "  SUDOKU_PRINTER  wohin der Dialog druckt: ein Datei- oder Gerätepfad (wird\n"
        "                  angehängt), lp, lp:WARTESCHLANGE oder der Name einer\n"
        "                  Warteschlange; nicht gesetzt: /dev/lp0, wenn es das gibt,\n"
        "                  sonst der CUPS-Standarddrucker. CUPS bekommt eine PDF-Seite\n"
        "  SUDOKU_PRINT_FORMAT\n"
        "                  text: die Ausdrucke des Dialogs gehen als Text an CUPS\n"
        "  SUDOKU_SOUND    Töne: auto (Vorgabe), speaker, alsa, bell, off oder log:DATEI\n"
        "  NO_COLOR        wenn gesetzt, zeigen Dialog und Spielen keine Farben\n"
        "  SUDOKU_CONFLICTS\n"
        "                  off: Spielen zeigt widersprüchliche Ziffern nicht\n"
        "\n"
        "Rückgabewert: 0, wenn alles gelang; 1, wenn die Zeitgrenze den Bogen\n"
        "verkürzte oder er nicht gezeichnet oder ausgegeben werden konnte, oder ein zu\n"
        "lösendes Rätsel keine oder mehrere Lösungen hat; 2 bei einer falschen Option\n"
        "oder einem falschen Wert, gezeichneten Seiten für ein Terminal, oder einer\n"
        "Zeile der zu lösenden Rätsel, die wie ein Rätsel beginnt, aber keines ist.\n"
        "\n"
        "Ausführlich: man -L de feldwirk\n",
    .unknown_option = "{0}: unbekannte Option „{1}“; „{0} --help“ zeigt die Optionen",
    .ambiguous_option = "{0}: Option „{1}“ ist mehrdeutig: sie könnte {2} sein",
    .list_or = " oder ",
    .unexpected_argument = "{0}: unerwartetes Argument „{1}“; „{0} --help“ zeigt die Optionen",
    .missing_value = "{0}: {1} braucht einen Wert; „{0} --help“ zeigt die Optionen",
    .takes_no_value = "{0}: {1} nimmt keinen Wert",
    .wrong_number = "{0}: {1} nimmt eine ganze Zahl von {2} bis {3}, nicht „{4}“",
    .empty_destination = "{0}: {1} braucht ein Ziel: - für die Standardausgabe, lp, lp:WARTESCHLANGE oder einen Pfad",
    .needs_free = "{0}: {1} gehört zum Stapelbetrieb: bitte auch --free N oder --difficulty STUFE angeben",
    .unique_limit = "{0}: Rätsel mit genau einer Lösung haben höchstens {1} freie Felder (mit weniger als {2} vorgegebenen Feldern sind sie zu selten, um sie rechtzeitig zu finden); --allow-several lässt Rätsel mit mehreren Lösungen zu",
    .unique_limit_always = "{0}: ein Rätsel mit genau einer Lösung hat höchstens {1} freie Felder: mit weniger als {2} vorgegebenen Feldern sind solche Rätsel zu selten, um sie rechtzeitig zu finden",
    .several_not_leveled = "{0}: --allow-several passt nicht zu --difficulty: ein Rätsel einer Stufe hat genau eine Lösung",
    .several_not_practised = "{0}: --allow-several passt nicht zu --technique: ein Rätsel für eine Technik hat genau eine Lösung",
    .wrong_difficulty = "{0}: --difficulty nimmt leicht, mittel, schwer, experte oder extrem (auch easy, medium, hard, expert, extreme), nicht „{1}“",
    .wrong_technique = "{0}: --technique nimmt Namen von Techniken, durch Kommas getrennt: {2}; nicht „{1}“",
    .technique_above_level = "{0}: {1} ist eine Technik der Stufe {2}: ein Rätsel der Stufe {3} braucht sie nicht; --difficulty weglassen oder {2} oder höher angeben",
    .wrong_symmetry = "{0}: --symmetry nimmt none, rotate180, rotate90, mirror, flip oder diagonal, nicht „{1}“",
    .symmetry_misfit = "{0}: --symmetry rotate90 gibt ganze Gruppen von vier Feldern frei und vielleicht die Mitte, N muss also durch 4 teilbar oder um 1 größer sein, nicht {1}; das nächste passende N ist {2}",
    .append_needs_file = "{0}: --append hängt den Bogen an eine Datei an: bitte --output DATEI angeben, nicht {1}",
    .wrong_format = "{0}: --format nimmt page, line, csv, grid, pdf, svg oder png, nicht „{1}“",
    .not_with_solve = "{0}: {1} dient dem Erzeugen von Rätseln und passt nicht zu {2}",
    .solve_or_rate = "{0}: --solve und --rate passen nicht zusammen: bitte eines davon angeben",
    .explain_needs_solve = "{0}: --explain gehört zu --solve",
    .explain_needs_lines = "{0}: --explain schreibt die Schritte als Zeilen: bitte --format page oder line angeben, nicht {1}",
    .wrong_per_page = "{0}: --per-page nimmt 1, 2, 4 oder 6, nicht „{1}“",
    .wrong_paper = "{0}: --paper nimmt ein Papierformat wie a4, letter oder legal, nicht „{1}“",
    .drawn_only = "{0}: {1} ordnet gezeichnete Seiten an: bitte --format pdf, svg oder png angeben, oder eine Datei mit dieser Endung für --output (das Format ist {2})",
    .append_not_drawn = "{0}: --append hängt Text an eine Datei an; eine {1}-Datei wird ganz geschrieben: bitte --append weglassen",
    .files_not_spooler = "{0}: {1} schreibt eine Datei je Seite; lp nimmt pdf, page, line oder csv",
    .not_with_play = "{0}: {1} geht nicht mit --play",
    .not_with_play_file = "{0}: {1} macht Rätsel und geht nicht mit --play DATEI, das das Rätsel der Datei spielt",
    .pick_needs_file = "{0}: --pick wählt ein Rätsel der Datei: bitte auch --play DATEI angeben",
    .progress = "{0}: Rätsel {1} von {2}, Versuch {3}",
    .gave_up = "{0}: aufgegeben: kein Rätsel mit genau einer Lösung und {2} freien Feldern innerhalb von {1} s gefunden "
               "(Rätsel {3} von {4}, Versuch {5}); nichts wurde ausgegeben. Weniger freie Felder oder ein längeres --time-limit können helfen.",
    .gave_up_level = "{0}: aufgegeben: kein Rätsel der Stufe {2} innerhalb von {1} s gefunden (Rätsel {3} von {4}, Versuch {5}); "
                     "nichts wurde ausgegeben. Eine andere Stufe oder ein längeres --time-limit können helfen.",
    .gave_up_level_free = "{0}: aufgegeben: kein Rätsel der Stufe {2} mit {6} freien Feldern innerhalb von {1} s gefunden "
                          "(Rätsel {3} von {4}, Versuch {5}); nichts wurde ausgegeben. Eine andere Zahl freier Felder oder ein längeres --time-limit können helfen.",
    .gave_up_technique = "{0}: aufgegeben: kein Rätsel, das {2} braucht, innerhalb von {1} s gefunden (Rätsel {3} von {4}, Versuch {5}); "
                         "nichts wurde ausgegeben. Eine andere Technik oder ein längeres --time-limit können helfen.",
    .time_limit = "{0}: Zeitgrenze: {1} von {2} Rätseln ausgegeben",
    .output_failed = "{0}: konnte nicht auf die Standardausgabe schreiben: {1}",
    .standard_input = "Standardeingabe",
    .read_failed = "{0}: {1} kann nicht gelesen werden: {2}",
    .no_puzzle = "{0}: kein Rätsel in {1}: ein Rätsel ist 81 Felder in einer Zeile, eine CSV-Spalte mit der Überschrift "
                 "puzzle, quizzes, grid, sudoku oder givens, oder ein Gitter aus 9 Zeilen; seine Felder 1 bis 9 oder A "
                 "bis I, und . 0 - x X * _ ? für ein freies Feld (oder ein Leerzeichen in einer Zeile aus 9 Zeichen)",
    .input_cells = "{0}: {1}, Zeile {2}: {3} Felder; eine Zeile des Gitters hat 9, ein Rätsel in einer Zeile 81 (ein "
                   "freies Feld ist . 0 - x X * _ ? oder ein Leerzeichen in einer Zeile aus 9 Zeichen)",
    .input_grid_rows = "{0}: {1}, Zeile {2}: ein Gitter mit {3} Zeilen; ein Gitter hat 9 (ein freies Feld ist "
                       ". 0 - x X * _ ? oder ein Leerzeichen in einer Zeile aus 9 Zeichen)",
    .input_not_a_cell = "{0}: {1}, Zeile {2}: „{3}“ ist kein Feld: 1 bis 9 oder A bis I, und . 0 - x X * _ ? für ein "
                        "freies Feld (oder ein Leerzeichen in einer Zeile aus 9 Zeichen)",
    .input_mixed = "{0}: {1}, Zeile {2}: Ziffern und Buchstaben in einem Rätsel; seine Vorgaben sind 1 bis 9 oder A "
                   "bis I, nicht beides",
    .input_csv_column = "{0}: {1}, Zeile {2}: kein Rätsel in der Spalte {3}; 81 Felder erwartet, 1 bis 9 oder A bis "
                        "I, und . 0 - x X * _ ? für ein freies Feld",
    .has_no_solution = "{0}: {1}, Zeile {2}: das Rätsel hat keine Lösung ({3})",
    .has_several_solutions = "{0}: {1}, Zeile {2}: das Rätsel hat mehr als eine Lösung",
    .no_such_pick = "{0}: --pick {2}: {1} enthält {3} Rätsel",
    .no_such_pick_one = "{0}: --pick {2}: {1} enthält 1 Rätsel",
    .reading_terminal = "{0}: Rätsel werden vom Terminal gelesen, eines je Zeile (81 Felder) oder als Gitter aus 9 "
                        "Zeilen; Strg+D beendet die Eingabe",
    .clash = "zweimal {1} in {2}: {3} und {4}",
    .no_candidate = "{1} bleibt ohne Kandidaten",
    .no_place = "für {1} bleibt in {2} kein Platz",
    .none_fits = "kein Kandidat von {1} ({2}) führt zu einer Lösung",
};
