// The paper sizes read with libpaper's own calls.
#include "paper.h"

#include <paper.h>

#include <cstdlib>

namespace render {

namespace {

// paperinit reads the system's settings once; paperdone is left to the
// program's end, as the sizes table stays valid until then.
void init_once() {
    static const bool done = (paperinit(), true);
    (void)done;
}

Paper from(const struct paper* p) { return {papername(p), paperpswidth(p), paperpsheight(p)}; }

}  // namespace

std::optional<Paper> paper_named(std::string_view name) {
    init_once();
    const struct paper* p = paperinfo(std::string(name).c_str());
    if (!p) return std::nullopt;
    return from(p);
}

Paper system_paper() {
    init_once();
    // systempapername reads PAPERSIZE and the files each time, and returns a
    // string of its own allocation.
    char* name = systempapername();
    const struct paper* p = name ? paperinfo(name) : nullptr;
    std::free(name);
    if (!p) p = paperinfo(defaultpapername());
    if (!p) p = paperfirst();
    return from(p);
}

std::vector<std::string> paper_names() {
    init_once();
    std::vector<std::string> names;
    for (const struct paper* p = paperfirst(); p; p = papernext(p)) names.emplace_back(papername(p));
    return names;
}

}  // namespace render
