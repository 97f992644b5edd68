// The surfaces: a PDF stream surface with the document's information and one
// cairo page per planned page; an SVG stream surface or a white 300 dpi image
// per page. Every byte goes into memory, so a failure leaves nothing behind.
#include "render.h"

#include <cstdlib>
#include <ctime>

#include "draw_page.h"
#include "nearest_whole.h"
#include "page_layout.h"
#include "png_resolution.h"

namespace render {

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The date as cairo takes it for the PDF: ISO 8601 in UTC.
std::string iso8601(std::int64_t seconds) {
    auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

std::string suffix_of(const PagePlan& page, std::size_t pages) {
    std::string suffix;
    if (pages == 1) return suffix;
    suffix += '-';
    suffix += std::to_string(page.number);
    if (page.answers) suffix += "-solution";
    return suffix;
}

// The context's status when it failed, else the surface's; empty when
// all went well.
std::string failure_of(const Cairo& c, cairo_surface_t* surface, cairo_t* cr) {
    cairo_status_t status = cr ? c.status(cr) : CAIRO_STATUS_SUCCESS;
    if (status == CAIRO_STATUS_SUCCESS) status = c.surface_status(surface);
    return status == CAIRO_STATUS_SUCCESS ? std::string() : c.status_to_string(status);
}

// Draws the pages on surface (already of the page's size, scale points to
// its units) and finishes it; the failure, or empty.
template <typename EachPage>
std::string draw_on(const Cairo& c, cairo_surface_t* surface, double scale, EachPage each_page) {
    cairo_t* cr = c.create(surface);
    c.scale(cr, scale, scale);
    each_page(cr);
    std::string failure = failure_of(c, surface, cr);
    c.destroy(cr);
    c.surface_finish(surface);
    if (failure.empty()) failure = failure_of(c, surface, nullptr);
    c.surface_destroy(surface);
    return failure;
}

std::string pdf(const Cairo& c, const Sheet& sheet, const std::vector<PagePlan>& pages, std::string& out) {
    cairo_surface_t* surface = c.pdf_surface_create_for_stream(append, &out, sheet.paper.width, sheet.paper.height);
    c.pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, sheet.title.c_str());
    c.pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, sheet.creator.c_str());
    if (sheet.created) {
        std::string date = iso8601(*sheet.created);
        c.pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    }
    return draw_on(c, surface, 1, [&](cairo_t* cr) {
        for (const PagePlan& page : pages) {
            draw_page(c, cr, sheet, page);
            c.show_page(cr);
        }
    });
}

std::string svg(const Cairo& c, const Sheet& sheet, const PagePlan& page, std::string& out) {
    cairo_surface_t* surface = c.svg_surface_create_for_stream(append, &out, sheet.paper.width, sheet.paper.height);
    return draw_on(c, surface, 1, [&](cairo_t* cr) { draw_page(c, cr, sheet, page); });
}

std::string png(const Cairo& c, const Sheet& sheet, const PagePlan& page, std::string& out) {
    double scale = png_dpi / 72;
    cairo_surface_t* surface =
        c.image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(nearest_whole(sheet.paper.width * scale)),
                               static_cast<int>(nearest_whole(sheet.paper.height * scale)));
    // Written before the surface is finished: a finished image has no pixels to give.
    cairo_status_t written = CAIRO_STATUS_SUCCESS;
    std::string failure = draw_on(c, surface, scale, [&](cairo_t* cr) {
        c.set_source_rgb(cr, 1, 1, 1);
        c.paint(cr);
        draw_page(c, cr, sheet, page);
        written = c.surface_write_to_png_stream(surface, append, &out);
    });
    if (failure.empty() && written != CAIRO_STATUS_SUCCESS) failure = c.status_to_string(written);
    if (failure.empty()) out = with_resolution(std::move(out), png_dpi);
    return failure;
}

}  // namespace

std::optional<std::int64_t> source_date_epoch() {
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (!value || !*value) return std::nullopt;
    char* end = nullptr;
    long long seconds = std::strtoll(value, &end, 10);
    if (*end != '\0' || seconds < 0) return std::nullopt;
    return seconds;
}

Rendering render_sheet(const Sheet& sheet, Surface surface, const Libraries& libraries) {
    Rendering result;
    const Cairo* c = load_cairo(libraries, &result.failure);
    if (!c) return result;
    std::vector<PagePlan> pages = plan_pages(sheet);
    if (surface == Surface::pdf) {
        RenderedFile file;
        result.failure = pdf(*c, sheet, pages, file.bytes);
        if (result.ok()) result.files.push_back(std::move(file));
        return result;
    }
    for (const PagePlan& page : pages) {
        RenderedFile file{suffix_of(page, pages.size()), {}};
        result.failure = surface == Surface::svg ? svg(*c, sheet, page, file.bytes) : png(*c, sheet, page, file.bytes);
        if (!result.ok()) {
            result.files.clear();
            return result;
        }
        result.files.push_back(std::move(file));
    }
    return result;
}

}  // namespace render
