// The pHYs chunk: pixels per metre on both axes, unit metre, behind its
// length and type and before the CRC-32 of type and data (PNG's own CRC,
// the polynomial 0xEDB88320).
#include "png_resolution.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "nearest_whole.h"

namespace render {

namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t ihdr_end = 8 + 4 + 4 + 13 + 4;  // signature, length, type, data, CRC

constexpr std::array<std::uint32_t, 256> crc_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t crc32(std::string_view bytes) {
    static constexpr std::array<std::uint32_t, 256> table = crc_table();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace

std::string with_resolution(std::string png, double dpi) {
    if (png.size() < ihdr_end || std::string_view(png).substr(0, 8) != signature ||
        std::string_view(png).substr(12, 4) != "IHDR")
        return png;
    auto per_metre = static_cast<std::uint32_t>(nearest_whole(dpi / 0.0254));
    std::string body = "pHYs";
    put32(body, per_metre);
    put32(body, per_metre);
    body += '\x01';
    std::string chunk;
    put32(chunk, 9);
    chunk += body;
    put32(chunk, crc32(body));
    png.insert(ihdr_end, chunk);
    return png;
}

}  // namespace render
