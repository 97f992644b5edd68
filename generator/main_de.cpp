// feldwirk: the generator with the German dialog.
#include "dialog.h"
#include "gridwright/platform/terminal_host.h"

int main() {
    return platform::run_on_terminal(
        [] { return sudoku_main(german); },
        "Bitte das Terminal auf %d x %d vergrößern (jetzt %d x %d).\nBeenden mit q, Esc oder Strg+C.");
}
