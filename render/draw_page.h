// One planned page drawn on a cairo context, in black on whatever the
// surface starts with.
#pragma once

#include "cairo_library.h"
#include "page_layout.h"
#include "sheet.h"

namespace render {

// The font every text of a page is set in.
inline constexpr const char* page_font = "DejaVu Sans";

void draw_page(const Cairo& c, cairo_t* cr, const Sheet& sheet, const PagePlan& page);

}  // namespace render
