// The formats by name and by file extension.
#include "sheet/sheet_options.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// Lookups in both directions read this table, and its names double as file extensions, so renaming
// an entry also changes which --output files choose that format.
constexpr std::pair<std::string_view, Format> formats[] = {
    {"page", Format::page}, {"line", Format::line}, {"csv", Format::csv}, {"grid", Format::grid},
    {"pdf", Format::pdf},   {"svg", Format::svg},   {"png", Format::png},
};

// The formats an --output file's extension chooses.
constexpr Format file_formats[] = {Format::pdf, Format::svg, Format::png, Format::csv};

// The four-iterator equal also compares lengths, so "pd" does not match "pdf". The casts keep
// bytes above 127 from reaching tolower as negative values, which is undefined.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool to_spooler(std::string_view output) { return output == "lp" || output.starts_with("lp:"); }

std::string_view format_name(Format format) {
    for (const auto& [name, f] : formats)
        if (f == format) return name;
    return {};
}

std::optional<Format> format_named(std::string_view name) {
    for (const auto& [n, f] : formats)
        if (n == name) return f;
    return std::nullopt;
}

std::optional<Format> format_of_file(std::string_view output) {
    if (output == "-" || to_spooler(output)) return std::nullopt;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    // Cutting the directories first keeps the dot in "a.b/sheet" from counting.
    std::string_view file = output.substr(output.rfind('/') + 1);
    std::size_t dot = file.rfind('.');
    // A dot at position 0 starts a hidden file's name: ".pdf" has no extension, "x.PDF" has one.
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    for (Format f : file_formats)
        if (same_ignoring_case(file.substr(dot + 1), format_name(f))) return f;
    return std::nullopt;
}
