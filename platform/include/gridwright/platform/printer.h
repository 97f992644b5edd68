// The printer device "LPT1": a text stream to the printer, "\n" sent as CR LF.
//
// SUDOKU_PRINTER chooses where the bytes go:
// - unset (or empty): the first parallel port /dev/lp0 when it exists and
//   can be opened for writing (it is never created); else the CUPS default
//   destination, when one is configured; else nowhere (a failure that says so);
// - a path (it holds a "/"): appended to that file or device;
// - "lp" or "lp:QUEUE", or a word without "/" (a queue name): handed to the
//   CUPS spooler; when no queue of that bare word exists, the failure's
//   reason adds that a file needs a path.
// What a destination gets: a device or FIFO the exact code page 437 bytes
// with CR LF; a regular file UTF-8 with LF, each printout appended to a
// non-empty file starting with a form feed (under an exclusive lock from the
// size check to the end of the write, so printouts of several programs at
// once stack up whole); the spooler UTF-8 with LF, or a document of another
// format that the program hands it (set_spooler_document, DocumentJob::format).
// No step (opening, delivering) blocks for more than a few seconds: a FIFO
// without a reader, a device that does not take the bytes or an lp that
// hangs is a failure past that.
// A stream that cannot be opened, written or closed is never reported as a
// success: fopen returns null, fclose returns EOF, and printer_failure() says
// where and why.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace gridwright::platform {

struct PrinterStream;

struct PrinterFailure {
    enum class Kind {
        system,      // reason: the system's or lp's own words
        timed_out,   // the destination did not answer in time
        no_printer,  // unset, and no default printer was found (destination empty)
        terminal,    // a terminal, which takes text only (DocumentJob::format)
    };
    Kind kind = Kind::system;
    std::string destination;  // the device, file or queue
    std::string reason;       // in words, for each kind
};

// Opens the device "LPT1" (the only name known) for writing: mode "w" or "a",
// with any of "+", "t", "b"; with "b" a "\n" goes to a device as it is.
// Under a host that captures printouts (Host::printer_capture) every
// printout goes there instead.
PrinterStream* fopen(const char* device, const char* mode);
int fprintf(PrinterStream* stream, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Delivers and closes; 0, or EOF when anything on the way failed.
int fclose(PrinterStream* stream);
// The last failure of fopen or fclose.
const PrinterFailure& printer_failure();

// Whether the stream's printout goes to the CUPS spooler (known once it is
// open), which takes documents of other formats than text as well.
bool goes_to_spooler(const PrinterStream* stream);
// The spooler gets document, of that MIME type (lp -o document-format=TYPE),
// in place of the text written on the stream; any other destination still
// gets the text.
void set_spooler_document(PrinterStream* stream, std::string document, std::string format);

// The title the spooler shows for the stream's printouts (lp -t), UTF-8;
// empty, as at the start: lp's own.
void set_printout_title(std::string title);
const std::string& printout_title();

// How print_document takes its destination and what it does to a file.
struct DocumentJob {
    // The job's title on the spooler (lp -t), UTF-8; empty: lp's own.
    std::string title;
    // The command line's naming: only "lp" and "lp:QUEUE" go to the spooler
    // and any other name is a path (a bare word a file in the current
    // folder). A path that is the program's own standard output or standard
    // error, or a terminal, gets UTF-8 with LF there, like standard output
    // (and our own waits for its reader as long as standard output would).
    bool names_are_paths = false;
    // A regular file (or a new one) is replaced by the document: written
    // beside it, given its mode, renamed over it (through symbolic links);
    // on any failure, or SIGINT, SIGTERM or SIGHUP, the old file stays whole.
    // Otherwise the document is appended.
    bool replace_file = false;
    // Appended to a regular file that holds something, a document of pages
    // starts a new page, behind a form feed. A document of lines (pages
    // false) goes right behind what is there, without its first head bytes
    // (a table's header line, which the file has already).
    bool pages = true;
    std::size_t head = 0;
    // The document's MIME type when it is not text (application/pdf,
    // image/svg+xml, image/png): its bytes go to a file, a device or our own
    // standard output as they are, to the spooler as one job of that type
    // (lp -o document-format=TYPE); a terminal refuses it (Kind::terminal).
    // Empty: text, as below.
    std::string format{};
};

// Delivers one whole document to a destination named as SUDOKU_PRINTER names it
// (empty: the default printer, as when the setting is unset), or as job says.
// text: code page 437, "\n" line ends, "\f" between pages; converted per
// destination (a regular file UTF-8 LF, a device or FIFO code page 437 CR LF, lp
// one job in UTF-8 LF), with the same bounded waits; a document of
// job.format goes as it is. false and *failure filled
// when it failed.
// Under a host that captures printouts the document goes there, as for fopen.
bool print_document(const std::string& destination, std::string_view text,
                    PrinterFailure* failure, const DocumentJob& job = {});

// A document delivered as print_document delivers it, but piece by piece
// while it is made, so that no more than a piece is held: open names the
// destination, write hands each piece on (converted as above), finish
// completes it. A replaced file is written beside the old one and renamed
// over it by finish, or, where print_document would write it in place,
// emptied by open and written in place; the spooler gets one job at
// finish, the document waiting in a temporary file without a name until
// then. Each step waits at most the printer's bound. A stream that is not
// finished (a step failed, or the caller gave up) leaves a file replaced
// through a temporary file as it was and spools nothing; bytes appended to
// a file, written in place or sent to a device stay.
class DocumentStream {
public:
    DocumentStream();
    ~DocumentStream();
    DocumentStream(const DocumentStream&) = delete;
    DocumentStream& operator=(const DocumentStream&) = delete;

    // Each false with *failure filled when the step failed; after that the
    // stream takes nothing more.
    bool open(const std::string& destination, PrinterFailure* failure, const DocumentJob& job = {});
    bool write(std::string_view piece, PrinterFailure* failure);
    bool finish(PrinterFailure* failure);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gridwright::platform

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace platform = gridwright::platform;
#endif
