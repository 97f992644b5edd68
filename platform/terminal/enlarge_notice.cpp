// The enlarge notice's text: formatted and broken into lines.
#include "enlarge_notice.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/message_language.h"

namespace gridwright::platform {

// Turns the four sizes into the enlarge notice and cuts it to the terminal's width. A null format
// means the one for the message language; the filled text stays UTF-8 while notice_lines wraps it
// by counting characters, and wide decodes such text into wide characters. The functions keep no
// state between calls.
const char* enlarge_notice_format() { return in_message_language(kEnlargeNoticeGerman, kEnlargeNotice); }

std::string enlarge_notice(int want_cols, int want_rows, int have_cols, int have_rows, const char* format) {
    if (!format) format = enlarge_notice_format();
    char text[256];
    // The format must take four ints in this order; output beyond 255 bytes is cut off.
    std::snprintf(text, sizeof text, format, want_cols, want_rows, have_cols, have_rows);
    return text;
}

std::vector<std::string> notice_lines(const std::string& text, int width) {
    // Width in characters: UTF-8 continuation bytes take no column.
    width = std::max(width, 1);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view para(text.data() + start, end - start);
        // An empty paragraph adds no line: "a\n\nb" gives two.
        while (!para.empty()) {
            // The longest head that fits, cut at its last blank where there is one.
            std::size_t len = 0;
            for (int cols = 0; len < para.size(); ++len) {
                if ((para[len] & 0xC0) != 0x80 && ++cols > width) break;
            }
            if (len < para.size()) {
                // The search includes the character just past the width, so "hello world" at width
                // 5 still yields a full "hello". A blank at 0 is ignored, as cutting there would
                // give an empty line.
                std::size_t blank = para.rfind(' ', len);
                if (blank != std::string_view::npos && blank > 0) len = blank;
            }
            lines.emplace_back(para.substr(0, len));
            para.remove_prefix(len);
            while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
        }
        start = end + 1;
    }
    return lines;
}

std::wstring wide(const std::string& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        long c = cp437::decode_utf8(text, i);
        out += c < 0 ? L'?' : static_cast<wchar_t>(c);
    }
    return out;
}

}  // namespace gridwright::platform
