// TEMPORARY: stands in for platform::print_document until the printer layer
// has it; removed when the branch is put on a main that has it.
#pragma once

#include <string>
#include <string_view>

#include "gridwright/platform/printer.h"

namespace platform {
bool print_document(const std::string& destination, std::string_view text, PrinterFailure* failure);
}
