// The libraries the renderer loads at run time and the font it needs.
#pragma once

#include <string>

namespace render {

// The libraries the renderer loads and the font it needs; a test names
// others to see the failures.
struct Libraries {
    std::string cairo = "libcairo.so.2";
    std::string cairo_package = "libcairo2";
    std::string fontconfig = "libfontconfig.so.1";
    std::string paper = "libpaper.so.1";
    std::string paper_package = "libpaper1";
    std::string font_family = "DejaVu Sans";
    std::string font_package = "fonts-dejavu-core";  // the Debian package that brings the font
};

}  // namespace render
