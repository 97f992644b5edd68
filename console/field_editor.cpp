// The field editor: the editing core's text drawn at a given place on one
// row, with the error sequence for an empty field.
#include "gridwright/console/field_editor.h"

#include <algorithm>
#include <cstring>

#include "entry_check.h"
#include "overwrite_text.h"
#include "gridwright/console/terminal.h"
#include "gridwright/platform/platform.h"

namespace gridwright {

using namespace detail;

void ZwEditStr(char* out, unsigned char width, int x, int y, unsigned char bg, unsigned char fg,
               unsigned char ebg, unsigned char efg, const char* msg1, const char* msg2) {
    const int kept_attr = v_getattr();
    const EntryField errors{x, y, width, ebg, efg, kept_attr};
    int size[2];
    _scrsize(size);
    OverwriteText field(width);
    // Empty text in the input colours, cursor on the first cell.
    auto reset = [&] {
        field.clear();
        v_attr(bg, fg);
        blank_cells(x, y, width);
    };
    reset();

    for (;;) {
        switch (field.read_key()) {
        case TextKey::enter:
            if (!field.blank()) {
                std::memcpy(out, field.text(), static_cast<std::size_t>(width) + 1);
                v_attrib(kept_attr);
                return;
            }
            entry_error_sequence(errors, msg1, msg2);
            reset();
            break;
        case TextKey::escape: reset(); break;
        case TextKey::changed:
            // Each byte in its own cell: a typed line feed (Ctrl+J) must not
            // move the rest of the field to the next row.
            write_cells(x, y, field.text(), width);
            [[fallthrough]];
        case TextKey::moved:
            // Where the field runs past the row's end the cursor stays on the
            // row's last column.
            v_gotoxy(std::min(x + field.index(), size[0] - 1), y);
            break;
        case TextKey::none: break;
        }
    }
}

}  // namespace gridwright
