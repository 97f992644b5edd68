// The ways drawn pages leave the program while cairo draws them (render.h's
// RenderOutput): standard output as the bytes come, or each file delivered
// piece by piece where --output names it (a file replaced only once it is
// whole, the spooler one job at the end), so that a drawing of any length
// holds no more than a page of its bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gridwright/platform/printer.h"
#include "render/render.h"
#include "sheet/sheet_options.h"

// One file, to standard output through stdio.
class PagesToStandardOutput : public render::RenderOutput {
public:
    bool begin(const std::string& suffix) override;
    bool write(std::string_view bytes) override;
    bool end() override;
    // The errno of the write that failed (0 unknown); none while all went well.
    const std::optional<int>& error() const { return error_; }

private:
    std::optional<int> error_;
};

// Each file to the destination output names, NAME-2.svg and so on beside
// it for the files after a suffix (file_name), as job says.
class PagesToDestination : public render::RenderOutput {
public:
    PagesToDestination(std::string output, Format format, platform::DocumentJob job);
    bool begin(const std::string& suffix) override;
    bool write(std::string_view bytes) override;
    bool end() override;
    // Where and why a file could not be delivered; none while all went well.
    const std::optional<platform::PrinterFailure>& failure() const { return failure_; }

private:
    bool failed(const platform::PrinterFailure& why);

    std::string output_;
    Format format_;
    platform::DocumentJob job_;
    platform::DocumentStream stream_;
    std::optional<platform::PrinterFailure> failure_;
};
