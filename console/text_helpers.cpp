// strip and schieb.
#include "gridwright/console/text_helpers.h"

#include <cstring>

namespace gridwright {

void strip(char* s) {
    std::size_t n = std::strlen(s);
    std::size_t first = 0;
    while (first < n && s[first] == ' ') ++first;
    std::size_t end = n;
    while (end > first && s[end - 1] == ' ') --end;
    std::memmove(s, s + first, end - first);
    s[end - first] = '\0';
}

void schieb(char* s) {
    std::size_t n = std::strlen(s);
    std::size_t trailing = 0;
    while (trailing < n && s[n - 1 - trailing] == ' ') ++trailing;
    // An empty text or one of blanks only comes out unchanged.
    std::memmove(s + trailing, s, n - trailing);
    std::memset(s, ' ', trailing);
}

}  // namespace gridwright
