// The line of free fields without its text-page indent, as UTF-8.
#include "free_fields_line.h"

#include "gridwright/platform/cp437.h"

std::string free_fields_line(unsigned n, const char* trailer_first, const char* trailer_last) {
    std::string line = trailer_first + std::to_string(n) + trailer_last;
    line.erase(0, line.find_first_not_of(' '));
    return cp437::to_utf8(line);
}
