// TEMPORARY: see print_document_shim.h.
#include "print_document_shim.h"

namespace platform {
// Prints nothing: each call reports failure through *failure, which must therefore not be null.
bool print_document(const std::string& destination, std::string_view, PrinterFailure* failure) {
    *failure = PrinterFailure{destination, "printing a sheet is not wired yet"};
    return false;
}
}  // namespace platform
