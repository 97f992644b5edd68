// A PNG's resolution: cairo writes none, so a viewer or a print filter would
// take a 300 dpi page for a poster at 72 dpi. The pHYs chunk says it.
#pragma once

#include <string>

namespace render {

// png (as cairo writes it: the IHDR chunk first) with a pHYs chunk of that
// resolution after its IHDR chunk; anything else comes back as it was.
std::string with_resolution(std::string png, double dpi);

}  // namespace render
