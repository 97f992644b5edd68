// Drawn pages handed on as cairo writes them.
#include "sheet/drawn_delivery.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "sheet/sheet_output.h"

// Passes drawn bytes on, either to standard output through stdio or to named files through a
// platform stream. A file is one begin, its writes and one end. Both classes keep their first
// failure and refuse every later call, so the stored reason stays that of the first.
bool PagesToStandardOutput::begin(const std::string&) { return !error_; }

bool PagesToStandardOutput::write(std::string_view bytes) {
    if (error_) return false;
    // Cleared first, so a failure that sets no errno is not stored with an older one.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size()) return true;
    error_ = errno;
    return false;
}

// Buffered bytes may fail only at this flush.
bool PagesToStandardOutput::end() {
    if (error_) return false;
    errno = 0;
    if (std::fflush(stdout) == 0) return true;
    error_ = errno;
    return false;
}

PagesToDestination::PagesToDestination(std::string output, Format format, platform::DocumentJob job)
    : output_(std::move(output)), format_(format), job_(std::move(job)) {}

bool PagesToDestination::failed(const platform::PrinterFailure& why) {
    failure_ = why;
    return false;
}

bool PagesToDestination::begin(const std::string& suffix) {
    if (failure_) return false;
    platform::PrinterFailure why;
    return stream_.open(file_name(output_, suffix, format_), &why, job_) || failed(why);
}

bool PagesToDestination::write(std::string_view bytes) {
    if (failure_) return false;
    platform::PrinterFailure why;
    return stream_.write(bytes, &why) || failed(why);
}

bool PagesToDestination::end() {
    if (failure_) return false;
    platform::PrinterFailure why;
    return stream_.finish(&why) || failed(why);
}
