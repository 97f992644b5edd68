// The font check through libfontconfig, loaded with dlopen (cairo loads it
// too, so it costs nothing more); its header gives the functions' types.
#include "font_check.h"

#include <fontconfig/fontconfig.h>

#include "gridwright/platform/message_language.h"
#include "loaded_symbol.h"

namespace render {

namespace {

struct Fontconfig {
    decltype(&FcNameParse) name_parse = nullptr;
    decltype(&FcConfigSubstitute) config_substitute = nullptr;
    decltype(&FcDefaultSubstitute) default_substitute = nullptr;
    decltype(&FcFontMatch) font_match = nullptr;
    decltype(&FcPatternGetString) pattern_get_string = nullptr;
    decltype(&FcPatternDestroy) pattern_destroy = nullptr;

    bool load(void* library) {
        return bind(library, "FcNameParse", name_parse) && bind(library, "FcConfigSubstitute", config_substitute) &&
               bind(library, "FcDefaultSubstitute", default_substitute) &&
               bind(library, "FcFontMatch", font_match) && bind(library, "FcPatternGetString", pattern_get_string) &&
               bind(library, "FcPatternDestroy", pattern_destroy);
    }
};

// The family of the font fontconfig picks for family, as a program's text
// would get it; empty when it picks none.
std::string matched_family(const Fontconfig& fc, const std::string& family) {
    FcPattern* pattern = fc.name_parse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return {};
    fc.config_substitute(nullptr, pattern, FcMatchPattern);
    fc.default_substitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc.font_match(nullptr, pattern, &result);
    fc.pattern_destroy(pattern);
    if (!match) return {};
    FcChar8* name = nullptr;
    std::string found;
    if (fc.pattern_get_string(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
        found = reinterpret_cast<const char*>(name);
    fc.pattern_destroy(match);
    return found;
}

}  // namespace

bool font_found(const std::string& fontconfig_file, const std::string& family, const std::string& package,
                std::string* reason) {
    using gridwright::platform::in_message_language;
    void* library = dlopen(fontconfig_file.c_str(), RTLD_NOW | RTLD_LOCAL);
    Fontconfig fc;
    if (!library || !fc.load(library)) {
        if (library) dlclose(library);
        *reason = std::string(in_message_language("die Schriftenverwaltung lässt sich nicht laden: ",
                                                  "cannot load the font configuration: ")) +
                  fontconfig_file;
        return false;
    }
    // Stays loaded: cairo holds it as well.
    if (matched_family(fc, family) == family) return true;
    *reason = std::string(in_message_language("die Schrift ", "the font ")) + family +
              in_message_language(" ist nicht installiert (Debian-Paket ", " is not installed (Debian package ") +
              package + ")";
    return false;
}

}  // namespace render
