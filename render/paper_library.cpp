// Loading libpaper: dlopen, every function of the table resolved with dlsym,
// then paperinit. A success is kept for the program's life (paperdone is
// left to its end, as the sizes stay valid until then); a failure is tried
// again at the next call.
#include "paper_library.h"

#include <map>

#include "gridwright/platform/message_language.h"
#include "loaded_symbol.h"

namespace render {

namespace {

bool bind_all(void* library, PaperLibrary& p, decltype(&paperinit)& init) {
    return bind(library, "paperinit", init) && bind(library, "paperinfo", p.info) &&
           bind(library, "papername", p.name) && bind(library, "paperpswidth", p.pswidth) &&
           bind(library, "paperpsheight", p.psheight) && bind(library, "systempapername", p.system_name) &&
           bind(library, "defaultpapername", p.default_name) && bind(library, "paperfirst", p.first) &&
           bind(library, "papernext", p.next);
}

}  // namespace

const PaperLibrary* load_paper(const Libraries& libraries, std::string* reason) {
    using gridwright::platform::in_message_language;
    static std::map<std::string, PaperLibrary> loaded;
    if (auto found = loaded.find(libraries.paper); found != loaded.end()) return &found->second;

    void* library = dlopen(libraries.paper.c_str(), RTLD_NOW | RTLD_LOCAL);
    PaperLibrary paper;
    decltype(&paperinit) init = nullptr;
    if (!library || !bind_all(library, paper, init)) {
        if (library) dlclose(library);
        *reason = std::string(in_message_language("die Bibliothek der Papierformate lässt sich nicht laden: ",
                                                  "cannot load the paper size library: ")) +
                  libraries.paper + in_message_language(" (Debian-Paket ", " (Debian package ") +
                  libraries.paper_package + ")";
        return nullptr;
    }
    init();
    return &loaded.emplace(libraries.paper, paper).first->second;
}

}  // namespace render
