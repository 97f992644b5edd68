// The enlarge notice: the text shown in place of the screen while the
// terminal is smaller than the console model, as lines of the terminal's
// width (the host puts its letters in the locale's characters).
#pragma once

#include <string>
#include <vector>

namespace gridwright::platform {

// The notice's printf format (UTF-8) of four ints: the wanted columns and
// rows and the terminal's; a "\n" starts a new line. While it shows, keys do
// not reach the program, and q, Esc or Ctrl+C end it (status 0).
inline constexpr const char* kEnlargeNotice =
    "Please enlarge the terminal to %d x %d (now %d x %d).\nPress q, Esc or Ctrl+C to quit.";
inline constexpr const char* kEnlargeNoticeGerman =
    "Bitte das Terminal auf %d x %d vergrößern (jetzt %d x %d).\nBeenden mit q, Esc oder Strg+C.";

// The notice's format in the message language.
const char* enlarge_notice_format();

// The notice for those sizes; format nullptr: enlarge_notice_format().
std::string enlarge_notice(int want_cols, int want_rows, int have_cols, int have_rows,
                           const char* format = nullptr);

// The notice's text (UTF-8) as the lines of a terminal width columns wide:
// a new line at each "\n", long lines broken at blanks where possible.
std::vector<std::string> notice_lines(const std::string& text, int width);

// UTF-8 text as wide characters.
std::wstring wide(const std::string& text);

}  // namespace gridwright::platform
