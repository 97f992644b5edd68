// Loading cairo: dlopen, every function of the table resolved with dlsym,
// then the font check. A success is kept for the program's life; a failure
// is tried again at the next drawing (the user may install the package).
#include "cairo_library.h"

#include <map>
#include <utility>

#include "font_check.h"
#include "gridwright/platform/message_language.h"
#include "loaded_symbol.h"

namespace render {

namespace {

// Resolves cairo's functions at run time and hands out one filled table for each pair of library
// file and font family. load_cairo() looks for a finished table first, then opens the library, has
// bind_all() fill a new table, checks the font and only then stores the result. The && chain stops
// at the first name not found, so a table counts as usable only when every pointer in it is set.
bool bind_all(void* library, Cairo& c) {
    return bind(library, "cairo_status_to_string", c.status_to_string) &&
           bind(library, "cairo_pdf_surface_create_for_stream", c.pdf_surface_create_for_stream) &&
           bind(library, "cairo_pdf_surface_set_metadata", c.pdf_surface_set_metadata) &&
           bind(library, "cairo_svg_surface_create_for_stream", c.svg_surface_create_for_stream) &&
           bind(library, "cairo_image_surface_create", c.image_surface_create) &&
           bind(library, "cairo_surface_write_to_png_stream", c.surface_write_to_png_stream) &&
           bind(library, "cairo_surface_status", c.surface_status) &&
           bind(library, "cairo_surface_finish", c.surface_finish) &&
           bind(library, "cairo_surface_destroy", c.surface_destroy) && bind(library, "cairo_create", c.create) &&
           bind(library, "cairo_destroy", c.destroy) && bind(library, "cairo_status", c.status) &&
           bind(library, "cairo_scale", c.scale) && bind(library, "cairo_show_page", c.show_page) &&
           bind(library, "cairo_set_source_rgb", c.set_source_rgb) && bind(library, "cairo_paint", c.paint) &&
           bind(library, "cairo_rectangle", c.rectangle) && bind(library, "cairo_fill", c.fill) &&
           bind(library, "cairo_move_to", c.move_to) &&
           bind(library, "cairo_select_font_face", c.select_font_face) &&
           bind(library, "cairo_set_font_size", c.set_font_size) &&
           bind(library, "cairo_text_extents", c.text_extents) && bind(library, "cairo_show_text", c.show_text);
}

}  // namespace

const Cairo* load_cairo(const Libraries& libraries, std::string* reason) {
    using gridwright::platform::in_message_language;
    // A std::map never moves its entries, so a pointer handed out earlier stays valid when another
    // pair is added. The fontconfig file is not part of the key: once a pair is loaded, a
    // different one is not consulted.
    static std::map<std::pair<std::string, std::string>, Cairo> loaded;
    auto key = std::make_pair(libraries.cairo, libraries.font_family);
    if (auto found = loaded.find(key); found != loaded.end()) return &found->second;

    void* library = dlopen(libraries.cairo.c_str(), RTLD_NOW | RTLD_LOCAL);
    Cairo cairo;
    // The null test must come first: dlsym with a null handle can search the symbols already in
    // the process instead of failing.
    if (!library || !bind_all(library, cairo)) {
        if (library) dlclose(library);
        *reason = std::string(in_message_language("die Grafikbibliothek lässt sich nicht laden: ",
                                                  "cannot load the graphics library: ")) +
                  libraries.cairo + in_message_language(" (Debian-Paket ", " (Debian package ") +
                  libraries.cairo_package + ")";
        return nullptr;
    }
    // font_found() writes *reason itself. Nothing has been stored yet, so the next call goes
    // through the whole check again.
    if (!font_found(libraries.fontconfig, libraries.font_family, libraries.font_package, reason)) return nullptr;
    // The table is copied into the map, and the library is left open because the copied pointers
    // lead into its code.
    return &loaded.emplace(key, cairo).first->second;
}

}  // namespace render
