// The surfaces: a PDF stream surface with the document's information and one
// cairo page per planned page; an SVG stream surface or a white 300 dpi image
// per page. The stream surfaces hand their bytes to the output as cairo
// writes them; render_sheet collects every byte in memory, so a failure
// there leaves nothing behind.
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

// A stream surface's way to the output, and whether the output refused bytes.
struct Stream {
    RenderOutput& output;
    bool refused = false;
};

cairo_status_t to_output(void* closure, const unsigned char* data, unsigned int length) {
    auto* stream = static_cast<Stream*>(closure);
    stream->refused = stream->refused || !stream->output.write({reinterpret_cast<const char*>(data), length});
    return stream->refused ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

// Every file of a rendering in memory.
class Collected : public RenderOutput {
public:
    explicit Collected(std::vector<RenderedFile>& files) : files_(files) {}
    bool begin(const std::string& suffix) override {
        files_.push_back({suffix, {}});
        return true;
    }
    bool write(std::string_view bytes) override {
        files_.back().bytes += bytes;
        return true;
    }
    bool end() override { return true; }

private:
    std::vector<RenderedFile>& files_;
};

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

std::string pdf(const Cairo& c, const Sheet& sheet, const PageSequence& pages, RenderOutput& out) {
    Stream stream{out};
    cairo_surface_t* surface = c.pdf_surface_create_for_stream(to_output, &stream, sheet.paper.width, sheet.paper.height);
    c.pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, sheet.title.c_str());
    c.pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, sheet.creator.c_str());
    if (sheet.created) {
        std::string date = iso8601(*sheet.created);
        c.pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    }
    std::string failure = draw_on(c, surface, 1, [&](cairo_t* cr) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            draw_page(c, cr, sheet, pages.page(i));
            c.show_page(cr);
            // A write that failed stops the pages that would follow.
            if (stream.refused) return;
        }
    });
    if (failure.empty() && stream.refused) failure = c.status_to_string(CAIRO_STATUS_WRITE_ERROR);
    return failure;
}

std::string svg(const Cairo& c, const Sheet& sheet, const PagePlan& page, RenderOutput& out) {
    Stream stream{out};
    cairo_surface_t* surface = c.svg_surface_create_for_stream(to_output, &stream, sheet.paper.width, sheet.paper.height);
    std::string failure = draw_on(c, surface, 1, [&](cairo_t* cr) { draw_page(c, cr, sheet, page); });
    if (failure.empty() && stream.refused) failure = c.status_to_string(CAIRO_STATUS_WRITE_ERROR);
    return failure;
}

std::string png(const Cairo& c, const Sheet& sheet, const PagePlan& page, RenderOutput& out) {
    double scale = png_dpi / 72;
    cairo_surface_t* surface =
        c.image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(nearest_whole(sheet.paper.width * scale)),
                               static_cast<int>(nearest_whole(sheet.paper.height * scale)));
    // Written before the surface is finished: a finished image has no pixels to give.
    cairo_status_t written = CAIRO_STATUS_SUCCESS;
    std::string bytes;
    std::string failure = draw_on(c, surface, scale, [&](cairo_t* cr) {
        c.set_source_rgb(cr, 1, 1, 1);
        c.paint(cr);
        draw_page(c, cr, sheet, page);
        written = c.surface_write_to_png_stream(surface, append, &bytes);
    });
    if (failure.empty() && written != CAIRO_STATUS_SUCCESS) failure = c.status_to_string(written);
    if (failure.empty() && !out.write(with_resolution(std::move(bytes), png_dpi)))
        failure = c.status_to_string(CAIRO_STATUS_WRITE_ERROR);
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

std::size_t file_count(const Sheet& sheet, Surface surface) {
    return surface == Surface::pdf ? 1 : PageSequence(sheet).size();
}

std::string render_sheet_to(const Sheet& sheet, Surface surface, RenderOutput& output, const Libraries& libraries) {
    std::string failure;
    const Cairo* c = load_cairo(libraries, &failure);
    if (!c) return failure;
    PageSequence pages(sheet);
    if (surface == Surface::pdf) {
        if (!output.begin("")) return c->status_to_string(CAIRO_STATUS_WRITE_ERROR);
        failure = pdf(*c, sheet, pages, output);
        if (failure.empty() && !output.end()) failure = c->status_to_string(CAIRO_STATUS_WRITE_ERROR);
        return failure;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        PagePlan page = pages.page(i);
        if (!output.begin(suffix_of(page, pages.size()))) return c->status_to_string(CAIRO_STATUS_WRITE_ERROR);
        failure = surface == Surface::svg ? svg(*c, sheet, page, output) : png(*c, sheet, page, output);
        if (failure.empty() && !output.end()) failure = c->status_to_string(CAIRO_STATUS_WRITE_ERROR);
        if (!failure.empty()) return failure;
    }
    return failure;
}

Rendering render_sheet(const Sheet& sheet, Surface surface, const Libraries& libraries) {
    Rendering result;
    Collected collected(result.files);
    result.failure = render_sheet_to(sheet, surface, collected, libraries);
    if (!result.ok()) result.files.clear();
    return result;
}

}  // namespace render
