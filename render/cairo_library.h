// cairo and the font check, loaded with dlopen when the first page is drawn,
// so the programs start (and the dialog runs) where neither is installed.
// cairo's headers give the functions' types; nothing is linked.
#pragma once

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <string>

#include "libraries.h"

namespace render {

// The cairo functions the renderer calls.
struct Cairo {
    decltype(&cairo_status_to_string) status_to_string = nullptr;
    decltype(&cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream = nullptr;
    decltype(&cairo_pdf_surface_set_metadata) pdf_surface_set_metadata = nullptr;
    decltype(&cairo_svg_surface_create_for_stream) svg_surface_create_for_stream = nullptr;
    decltype(&cairo_image_surface_create) image_surface_create = nullptr;
    decltype(&cairo_surface_write_to_png_stream) surface_write_to_png_stream = nullptr;
    decltype(&cairo_surface_status) surface_status = nullptr;
    decltype(&cairo_surface_finish) surface_finish = nullptr;
    decltype(&cairo_surface_destroy) surface_destroy = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_status) status = nullptr;
    decltype(&cairo_scale) scale = nullptr;
    decltype(&cairo_show_page) show_page = nullptr;
    decltype(&cairo_set_source_rgb) set_source_rgb = nullptr;
    decltype(&cairo_paint) paint = nullptr;
    decltype(&cairo_rectangle) rectangle = nullptr;
    decltype(&cairo_fill) fill = nullptr;
    decltype(&cairo_move_to) move_to = nullptr;
    decltype(&cairo_select_font_face) select_font_face = nullptr;
    decltype(&cairo_set_font_size) set_font_size = nullptr;
    decltype(&cairo_text_extents) text_extents = nullptr;
    decltype(&cairo_show_text) show_text = nullptr;
};

// cairo loaded from libraries.cairo, with libraries.font_family found by
// fontconfig; null, and *reason in the message language, when either
// fails. What loaded once stays loaded for the program's life.
const Cairo* load_cairo(const Libraries& libraries, std::string* reason);

}  // namespace render
