// The list of unfinished games drawn through the screen library.
#include "game_list_screen.h"

#include <string>

#include "gridwright/platform/host.h"
#include "gridwright/platform/platform.h"

namespace play {

namespace {

using gridwright::platform::screen;

constexpr int first_row = 5;     // below the title, the list's title and heading
constexpr std::uint8_t chosen = 0x70;  // reverse video, with or without colour

void put(int x, int y, std::uint8_t attr, const std::string& text) {
    v_attrib(attr);
    v_gotoxy(x, y);
    v_puts(text.c_str());
}

}  // namespace

void draw_game_list(const GameList& list, const ScreenOptions& options) {
    const Styles& s = *options.styles;
    const ScreenTexts& t = list.texts();
    const GameTexts& g = game_texts(t.words);
    Layout l = layout_in({screen().cols(), screen().rows()});
    v_hidecursor();
    v_attrib(0x07);
    v_clear();
    put(l.x + 1, l.title_y(), s.title, t.title);
    put(l.x + 3, l.y + 2, s.title, g.list_title);
    put(l.x + 5, l.y + 4, s.text, g.list_heading);
    // As many rows as fit above the message, the chosen one among them.
    int shown = l.message_y() - 1 - (l.y + first_row);
    int count = static_cast<int>(list.rows().size());
    int top = list.cursor() < shown ? 0 : list.cursor() - shown + 1;
    for (int k = top; k < count && k < top + shown; ++k) {
        bool at = k == list.cursor();
        std::string row = (at ? "> " : "  ") + list.rows()[static_cast<std::size_t>(k)] + "  ";
        put(l.x + 3, l.y + first_row + k - top, at ? chosen : s.text, row);
    }
    if (!list.message().empty())
        put(l.x + 1, l.message_y(), list.asking() ? s.question : s.message,
            list.message().substr(0, static_cast<std::size_t>(l.cols() - 2)));
    put(l.x, l.help_y(), s.help, list.with_new() ? g.list_keys : g.list_keys_no_new);
}

}  // namespace play
