// Prints one puzzle on "LPT1" through the real printer targets, for the
// end-to-end printer tests (SUDOKU_PRINTER says where it goes).
//
// Usage: printout_tool en|de CELLS
//   CELLS: the 81 cells row by row, a symbol or "." for a free field.
// Exit status 0 when the printout was delivered; otherwise 1 and one line on
// stderr with the destination (when there is one) and the reason, in the
// language given, as the program of that language says it.
#include <cstdio>
#include <cstring>

#include "dialog/language.h"
#include "puzzle/main_field.h"
#include "dialog/printout.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::strlen(argv[2]) != 81 || (std::strcmp(argv[1], "en") != 0 && std::strcmp(argv[1], "de") != 0)) {
        std::fprintf(stderr, "usage: printout_tool en|de CELLS (81 cells, \".\" for a free field)\n");
        return 2;
    }
    const bool in_german = std::strcmp(argv[1], "de") == 0;
    const Language& language = in_german ? german : english;
    platform::set_message_language(in_german ? platform::MessageLanguage::german : platform::MessageLanguage::english);
    unsigned free_fields = 0;
    for (int i = 0; i < 81; ++i) {
        char c = argv[2][i];
        if (c == '.') ++free_fields;
        g[i / 9][i % 9] = static_cast<unsigned char>(c == '.' ? ' ' : c);
    }
    if (!print_puzzle(free_fields, language.trailer_first, language.trailer_last)) {
        const platform::PrinterFailure& failure = platform::printer_failure();
        if (failure.destination.empty())
            std::fprintf(stderr, "%s\n", failure.reason.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", failure.destination.c_str(), failure.reason.c_str());
        return 1;
    }
    return 0;
}
