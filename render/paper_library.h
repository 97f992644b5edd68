// libpaper, loaded with dlopen when a paper size is first needed (a drawn
// page, --paper), so that the dialog and the text modes never map it.
// libpaper's header gives the functions' types; nothing is linked.
#pragma once

#include <paper.h>

#include <string>

#include "libraries.h"

namespace render {

// The libpaper functions the paper sizes are read with.
struct PaperLibrary {
    decltype(&paperinfo) info = nullptr;
    decltype(&papername) name = nullptr;
    decltype(&paperpswidth) pswidth = nullptr;
    decltype(&paperpsheight) psheight = nullptr;
    decltype(&systempapername) system_name = nullptr;
    decltype(&defaultpapername) default_name = nullptr;
    decltype(&paperfirst) first = nullptr;
    decltype(&papernext) next = nullptr;
};

// libpaper loaded from libraries.paper and initialised (it has read the
// system's settings); null, and *reason in the message language, when it
// cannot be loaded. What loaded once stays loaded for the program's life.
const PaperLibrary* load_paper(const Libraries& libraries, std::string* reason);

}  // namespace render
