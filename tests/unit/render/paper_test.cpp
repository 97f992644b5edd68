// Paper sizes through libpaper: names in any case, unknown names refused,
// the system's paper from PAPERSIZE, else from the file PAPERCONF names, and
// a libpaper that cannot be loaded named with its package.
#include <gtest/gtest.h>

#include <algorithm>

#include "gridwright/platform/printer.h"
#include "message_test_support.h"
#include "printer_test_support.h"
#include "render/paper.h"
#include "render/paper_library.h"

namespace {

using printer_test::EnvSetting;

// Checks the paper lookup on two levels: papers found by name or from the environment, and the
// loader beneath them that hands out the library's own functions. Sizes are compared in points,
// with a tolerance since the expected values are rounded. The environment test changes one
// variable or file at a time, so its steps depend on their order. The failure test swaps in a
// library name that does not exist and reads the reason text.
TEST(Paper, NamedInAnyCaseOrNotAtAll) {
    struct Case {
        const char* name;
        const char* canonical;
        double width, height;
    };
    // A point is 1/72 inch: A4's 210 mm give 210 / 25.4 * 72 = 595.276, letter's 8.5 inches give
    // 612.
    const Case known[] = {
        {"a4", "a4", 595.276, 841.89}, {"A4", "a4", 595.276, 841.89}, {"letter", "letter", 612, 792},
        {"Legal", "legal", 612, 1008}, {"a5", "a5", 419.528, 595.276},
    };
    for (const Case& c : known) {
        std::optional<render::Paper> p = render::paper_named(c.name);
        // Stops the test here, since the next lines read through the optional.
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->name, c.canonical);
        EXPECT_NEAR(p->width, c.width, 0.01) << c.name;
        EXPECT_NEAR(p->height, c.height, 0.01) << c.name;
    }
    for (const char* unknown : {"", "a44", "napkin"}) EXPECT_FALSE(render::paper_named(unknown)) << unknown;
    std::vector<std::string> names = render::paper_names();
    for (const char* name : {"a4", "letter", "legal", "a5"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST(Paper, TheSystemsFromPapersizeElseFromPaperconf) {
    printer_test::TempDir dir;
    EnvSetting papersize("PAPERSIZE");
    EnvSetting paperconf("PAPERCONF");
    printer_test::write_file(dir / "papersize", "# the paper here\nlegal\n");
    // PAPERCONF holds a file's path, not a paper's name; the file's first line, a # comment, has
    // to be skipped to reach "legal".
    paperconf.set((dir / "papersize").string());
    // Both sources are set now and disagree, so "letter" shows that PAPERSIZE wins.
    papersize.set("letter");
    EXPECT_EQ(render::system_paper().name, "letter");
    papersize.set("A5");
    EXPECT_EQ(render::system_paper().name, "a5");
    papersize.unset();
    EXPECT_EQ(render::system_paper().name, "legal");
    // The path stays the same and only the content changes, so an answer remembered from the
    // previous call would fail here.
    printer_test::write_file(dir / "papersize", "a3\n");
    EXPECT_EQ(render::system_paper().name, "a3");
}

TEST(Paper, LibraryLoadedOnceAndKept) {
    std::string reason;
    const render::PaperLibrary* first = render::load_paper(render::Libraries{}, &reason);
    ASSERT_NE(first, nullptr) << reason;
    // Compares addresses: a second load has to give back the same object, not an equal copy.
    EXPECT_EQ(render::load_paper(render::Libraries{}, &reason), first);
    const struct paper* a4 = first->info("a4");
    ASSERT_NE(a4, nullptr);
    EXPECT_NEAR(first->pswidth(a4), 595.276, 0.01);
}

TEST(Paper, LibraryThatCannotBeLoadedIsNamedWithItsPackageInTheMessageLanguage) {
    render::Libraries missing;
    missing.paper = "libgridwright-test-no-paper.so.1";
    struct Case {
        platform::MessageLanguage language;
        const char* reason;
    };
    const Case cases[] = {
        {platform::MessageLanguage::german,
         "die Bibliothek der Papierformate lässt sich nicht laden: libgridwright-test-no-paper.so.1 (Debian-Paket "
         "libpaper1)"},
        {platform::MessageLanguage::english,
         "cannot load the paper size library: libgridwright-test-no-paper.so.1 (Debian package libpaper1)"},
    };
    for (const Case& c : cases) {
        message_test::MessageLanguageSetting language(c.language);
        std::string reason;
        // Null is expected even if an earlier test in this process loaded the real library, so the
        // kept one must not answer for a different name.
        EXPECT_EQ(render::load_paper(missing, &reason), nullptr);
        EXPECT_EQ(reason, c.reason);
    }
}

}  // namespace
