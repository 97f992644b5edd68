// The printer device "LPT1": a text stream to the printer, "\n" sent as CR LF.
//
// SUDOKU_PRINTER chooses where the bytes go: unset, the first parallel port
// /dev/lp0 (opened, never created); a path, appended to that file or device;
// "lp" or "lp:QUEUE", handed to the CUPS spooler in UTF-8 with LF line ends.
// A stream that cannot be opened, written or closed is never reported as a
// success: fopen returns null, fclose returns EOF, and printer_failure() says
// where and why.
#pragma once

#include <string>

namespace platform {

struct PrinterStream;

struct PrinterFailure {
    std::string destination;  // the device, file or queue
    std::string reason;       // the system's reason
};

// Opens the device "LPT1" (the only name known) for writing: mode "w" or "a",
// with any of "+", "t", "b"; with "b" a "\n" goes to a device or file as it is.
// Under a host that captures printouts (Host::printer_capture) every
// printout goes there instead.
PrinterStream* fopen(const char* device, const char* mode);
int fprintf(PrinterStream* stream, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Delivers and closes; 0, or EOF when anything on the way failed.
int fclose(PrinterStream* stream);
// The last failure of fopen or fclose.
const PrinterFailure& printer_failure();

}  // namespace platform
