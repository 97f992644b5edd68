// The paper sizes read with libpaper's own calls, libpaper loaded at the
// first of them.
#include "paper.h"

#include <cstdlib>

#include "paper_library.h"

namespace render {

namespace {

const PaperLibrary* library() {
    std::string reason;
    return load_paper(Libraries{}, &reason);
}

Paper from(const PaperLibrary& l, const struct paper* p) { return {l.name(p), l.pswidth(p), l.psheight(p)}; }

}  // namespace

std::optional<Paper> paper_named(std::string_view name) {
    const PaperLibrary* l = library();
    if (!l) return std::nullopt;
    const struct paper* p = l->info(std::string(name).c_str());
    if (!p) return std::nullopt;
    return from(*l, p);
}

Paper system_paper() {
    const PaperLibrary* l = library();
    if (!l) return {"a4", 210 / 25.4 * 72, 297 / 25.4 * 72};
    // systempapername reads PAPERSIZE and the files each time, and returns a
    // string of its own allocation.
    char* name = l->system_name();
    const struct paper* p = name ? l->info(name) : nullptr;
    std::free(name);
    if (!p) p = l->info(l->default_name());
    if (!p) p = l->first();
    return from(*l, p);
}

std::vector<std::string> paper_names() {
    std::vector<std::string> names;
    const PaperLibrary* l = library();
    if (!l) return names;
    for (const struct paper* p = l->first(); p; p = l->next(p)) names.emplace_back(l->name(p));
    return names;
}

}  // namespace render
