// Paper sizes through libpaper, as Debian programs take them: the system's
// paper (PAPERSIZE, then the file PAPERCONF names, then /etc/papersize, then
// libpaper's default) or one named by the user (a4, letter, ...; any case).
// libpaper is loaded when the first size is asked for; where it cannot be
// loaded no name is known and the system's paper is A4.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet.h"

namespace render {

// The paper of that name, or none when libpaper does not know it.
std::optional<Paper> paper_named(std::string_view name);

// The system's paper; libpaper's default when the system names an unknown one.
Paper system_paper();

// The names libpaper knows, in its order.
std::vector<std::string> paper_names();

}  // namespace render
