// The line that says why a printout failed, in the build's language.
#pragma once

#include <cstddef>
#include <string>

#include "gridwright/platform/printer.h"
#include "language.h"

// The failure line (code page 437), at most room cells long. The reason
// always shows: a destination too long for the room loses its middle. The
// destination is a path or name in the locale's encoding.
std::string failure_line(const Language& l, const platform::PrinterFailure& failure, std::size_t room);
