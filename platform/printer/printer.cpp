// The printer device "LPT1": a stream that collects what the program writes
// (and a document for the spooler, when the program hands one) and delivers
// it at fclose, and print_document, which delivers a whole document at once. Both go the one way of printer_target (printer.h says
// where SUDOKU_PRINTER sends a printout and in which form).
#include "gridwright/platform/printer.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "gridwright/platform/message_language.h"
#include "printer_target.h"

namespace gridwright::platform {

namespace {

PrinterFailure last_failure;
std::string stream_title;

void fail(std::string destination, int error) {
    last_failure = PrinterFailure{PrinterFailure::Kind::system, std::move(destination), system_reason(error)};
}

// A writing mode of fopen: "w" or "a", then any of "+", "b", "t".
bool writing_mode(const char* mode) {
    if (!mode || (mode[0] != 'w' && mode[0] != 'a')) return false;
    return std::strspn(mode + 1, "+bt") == std::strlen(mode + 1);
}

}  // namespace

struct PrinterStream {
    printer_target::Target target;
    bool text_mode = true;
    std::string bytes;  // as the program wrote them
    // The spooler's document in place of the bytes, and its MIME type; none
    // when format is empty.
    std::string document;
    std::string format;
};

PrinterStream* fopen(const char* device, const char* mode) {
    if (!device || std::strcmp(device, "LPT1") != 0) {
        fail(device ? device : "", ENODEV);
        return nullptr;
    }
    if (!writing_mode(mode)) {
        fail(device, EINVAL);
        return nullptr;
    }
    auto* s = new PrinterStream;
    s->text_mode = std::strchr(mode, 'b') == nullptr;
    const char* setting = std::getenv("SUDOKU_PRINTER");
    if (!printer_target::open(setting ? setting : "", DocumentJob{.title = stream_title}, s->target, last_failure)) {
        delete s;
        return nullptr;
    }
    return s;
}

int fprintf(PrinterStream* stream, const char* fmt, ...) {
    if (!stream) {
        errno = EBADF;
        return -1;
    }
    va_list args, again;
    va_start(args, fmt);
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    if (n > 0) {
        std::size_t old = stream->bytes.size();
        stream->bytes.resize(old + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(stream->bytes.data() + old, static_cast<std::size_t>(n) + 1, fmt, again);
        stream->bytes.resize(old + static_cast<std::size_t>(n));
    }
    va_end(again);
    return n;
}

int fclose(PrinterStream* stream) {
    if (!stream) return EOF;
    bool handed = goes_to_spooler(stream) && !stream->format.empty();
    if (handed) stream->target.format = stream->format;
    bool delivered = printer_target::deliver(stream->target, handed ? stream->document : stream->bytes,
                                             stream->text_mode, last_failure);
    delete stream;
    return delivered ? 0 : EOF;
}

const PrinterFailure& printer_failure() { return last_failure; }

bool goes_to_spooler(const PrinterStream* stream) {
    return stream && stream->target.kind == printer_target::Target::Kind::spooler;
}

void set_spooler_document(PrinterStream* stream, std::string document, std::string format) {
    if (!stream) return;
    stream->document = std::move(document);
    stream->format = std::move(format);
}

void set_printout_title(std::string title) { stream_title = std::move(title); }
const std::string& printout_title() { return stream_title; }

bool print_document(const std::string& destination, std::string_view text, PrinterFailure* failure,
                    const DocumentJob& job) {
    printer_target::Target target;
    PrinterFailure why;
    if (printer_target::open(destination, job, target, why) && printer_target::deliver(target, text, true, why))
        return true;
    if (failure) *failure = why;
    return false;
}

struct DocumentStream::State {
    printer_target::Target target;
    bool open = false;  // begun, and no step has failed since
};

DocumentStream::DocumentStream() : state_(std::make_unique<State>()) {}

DocumentStream::~DocumentStream() {
    if (state_->open) printer_target::abandon(state_->target);
}

bool DocumentStream::open(const std::string& destination, PrinterFailure* failure, const DocumentJob& job) {
    if (state_->open) printer_target::abandon(state_->target);
    state_->open = false;
    PrinterFailure why;
    if (printer_target::open(destination, job, state_->target, why) && printer_target::begin(state_->target, true, why)) {
        state_->open = true;
        return true;
    }
    printer_target::abandon(state_->target);
    if (failure) *failure = why;
    return false;
}

bool DocumentStream::write(std::string_view piece, PrinterFailure* failure) {
    PrinterFailure why{PrinterFailure::Kind::system, "", system_reason(EBADF)};
    if (state_->open && printer_target::write(state_->target, piece, why)) return true;
    if (state_->open) printer_target::abandon(state_->target);
    state_->open = false;
    if (failure) *failure = why;
    return false;
}

bool DocumentStream::finish(PrinterFailure* failure) {
    PrinterFailure why{PrinterFailure::Kind::system, "", system_reason(EBADF)};
    bool done = state_->open && printer_target::finish(state_->target, why);
    if (state_->open && !done) printer_target::abandon(state_->target);
    state_->open = false;
    if (done) return true;
    if (failure) *failure = why;
    return false;
}

}  // namespace gridwright::platform
