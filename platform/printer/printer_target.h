// Where a printout goes, and how it gets there: the one path from a setting
// (as SUDOKU_PRINTER names a destination, or as the command line does) to the
// delivered printout, shared by the "LPT1" stream and print_document. Two
// steps, each with its own bounded wait: open (choose and open the
// destination), then deliver (convert the bytes for it, write or spool them,
// close).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gridwright/platform/printer.h"
#include "printer_delivery.h"
#include "printer_wait.h"

namespace gridwright::platform::printer_target {

struct Target {
    enum class Kind {
        capture,  // the host's
        file,     // a file or device, open for appending
        text,     // standard output or error, or a terminal: UTF-8 with LF as it is
        replace,  // a regular file (or none yet) that the printout replaces
        spooler,  // lp
    };
    Kind kind = Kind::file;
    std::string destination;         // for a failure
    std::string* capture = nullptr;  // capture: the host's
    int fd = -1;                     // file, text: the descriptor
    bool owns_fd = true;             // text: false for standard output and error
    std::string path;                // replace: the file, symbolic links followed
    std::string queue;               // spooler: empty for lp's own default
    std::string title;               // spooler: the job's title, empty for lp's own
    bool bare_word = false;          // spooler: named by a bare word, which may have meant a file
    bool pages = true;               // file: appended behind a form feed, or
    std::size_t head = 0;            // without these first bytes (DocumentJob)
    std::string format;              // a document's MIME type; empty for text (DocumentJob)
    // While a printout is delivered piece by piece (begin to finish):
    bool text_mode = true;           // a device gets "\n" as CR LF
    bool regular = false;            // file: a regular file, which gets UTF-8
    bool behind = false;             // file: appended to what a regular file holds
    std::size_t skip = 0;            // file: of the head, bytes still to leave out
    std::unique_ptr<printer_delivery::Replacement> replacement;  // replace: the file being made
    int spool_fd = -1;               // spooler: the document gathered for lp
};

// Chooses and opens the destination of setting (empty: the default printer)
// or the host's capture, setting read as job says. false, with failure
// filled, when there is none.
bool open(std::string_view setting, const DocumentJob& job, Target& target, PrinterFailure& failure);

// The default printer: port when it exists and opens for writing, else the
// CUPS default destination, else a no_printer failure.
bool open_default(const std::string& port, Target& target, PrinterFailure& failure,
                  const printer_wait::Deadline& deadline);

// Delivers bytes (code page 437, "\n" line ends; with text_mode false a
// device gets "\n" as it is) as the target wants them, and closes it. A
// document of target.format goes as it is; a terminal refuses it.
bool deliver(Target& target, std::string_view bytes, bool text_mode, PrinterFailure& failure);

// The same delivery piece by piece, for a printout made while it goes out:
// begin once the target is open (a file is locked, a replacement's
// temporary file made, a terminal refuses a document), write each piece as
// deliver converts it, finish to close (a replacement renamed over its
// file, the spooler given the whole document, which waits in a temporary
// file meanwhile). Each step waits at most its own bound. After a failure,
// or instead of finish, abandon: a file replaced through a temporary file
// stays as it was, nothing is spooled; what was appended to a file, written
// in place or sent to a device stays.
bool begin(Target& target, bool text_mode, PrinterFailure& failure);
bool write(Target& target, std::string_view bytes, PrinterFailure& failure);
bool finish(Target& target, PrinterFailure& failure);
void abandon(Target& target);

}  // namespace gridwright::platform::printer_target
