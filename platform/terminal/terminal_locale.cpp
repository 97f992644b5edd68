// LC_CTYPE from the environment, with a fallback for missing locales.
#include "terminal_locale.h"

#include <cctype>
#include <clocale>
#include <cstdlib>

namespace gridwright::platform {

namespace {

// The character set's name as glibc compares it: lower case, only letters
// and digits ("UTF-8", "utf8" and "UTF_8" are all "utf8").
std::string normalised_codeset(std::string_view name) {
    std::string out;
    for (char ch : name)
        if (std::isalnum(static_cast<unsigned char>(ch)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

std::string asked_ctype_locale() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

const char* ctype_fallback(std::string_view asked) {
    // language[_territory][.codeset][@modifier]
    std::size_t dot = asked.find('.');
    if (dot == std::string_view::npos) return "C.UTF-8";
    std::string_view codeset = asked.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    return normalised_codeset(codeset) == "utf8" ? "C.UTF-8" : "C";
}

std::string set_ctype_locale() {
    const char* set = std::setlocale(LC_CTYPE, "");
    if (!set) {
        set = std::setlocale(LC_CTYPE, ctype_fallback(asked_ctype_locale()));
        if (!set) set = std::setlocale(LC_CTYPE, "C");
    }
    return set ? set : "C";
}

}  // namespace gridwright::platform
