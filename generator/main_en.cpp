// gridwright: the generator with the English dialog.
#include "dialog.h"
#include "gridwright/platform/terminal_host.h"

int main() {
    return platform::run_on_terminal([] { return sudoku_main(english); });
}
