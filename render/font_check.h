// Whether fontconfig finds a font family itself, not a stand-in: cairo's
// text falls back to any font without a word, so the renderer asks first.
#pragma once

#include <string>

namespace render {

// True when fontconfig (loaded from fontconfig_file) matches family to a
// font of that family; otherwise false and *reason in the message language,
// naming package as the one that brings the font.
bool font_found(const std::string& fontconfig_file, const std::string& family, const std::string& package,
                std::string* reason);

}  // namespace render
