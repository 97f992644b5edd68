// A program with names of its own that the toolkit has too (strip, j and
// zeigen): it defines GRIDWRIGHT_NO_GLOBAL_NAMES and reaches the toolkit
// through the namespace gridwright. It exits 0 when all is as expected,
// else 1 with the reasons on stderr.
#define GRIDWRIGHT_NO_GLOBAL_NAMES

#include <cstdio>
#include <string>

#include <gridwright/console/line_editor.h>
#include <gridwright/console/text_helpers.h>
#include <gridwright/platform/platform.h>
#include <gridwright/platform/test_host.h>
#include <gridwright/random/random.h>

// The program's own names, meaning something else than the toolkit's.
int j = 3;
void strip(char* s) { s[0] = '\0'; }
std::string shown;
void zeigen(const char* s) { shown = s; }

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "own_names: %s\n", what);
        ++failures;
    }
}

}  // namespace

int main() {
    gridwright::platform::TestHost host;
    gridwright::platform::system("mode 82,44");

    char text[] = "ab  ";
    gridwright::schieb(text);
    expect(std::string(text) == "  ab", "gridwright::schieb did not right-align the text");
    char mine[] = "xy";
    strip(mine);
    expect(mine[0] == '\0', "the program's own strip was not called");

    zeigen("own");
    expect(shown == "own", "the program's own zeigen was not called");
    gridwright::v_gotoxy(0, 0);
    gridwright::zeigen("a b");
    expect(gridwright::platform::screen().text(0, 0, 3) == "* *", "gridwright::zeigen did not mask the text");

    std::uint32_t before = gridwright::j;
    int digit = gridwright::zuf(42);
    expect(digit >= 1 && digit <= 9, "gridwright::zuf gave no digit");
    expect(gridwright::j != before, "the generator's position did not move");
    expect(j == 3, "the program's own j changed");

    if (failures == 0) std::printf("own_names: the program's names and the toolkit's side by side\n");
    return failures == 0 ? 0 : 1;
}
