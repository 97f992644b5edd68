// Paper sizes through libpaper: names in any case, unknown names refused,
// and the system's paper from PAPERSIZE, else from the file PAPERCONF names.
#include <gtest/gtest.h>

#include <algorithm>

#include "gridwright/platform/printer.h"
#include "printer_test_support.h"
#include "render/paper.h"

namespace {

using printer_test::EnvSetting;

TEST(Paper, NamedInAnyCaseOrNotAtAll) {
    struct Case {
        const char* name;
        const char* canonical;
        double width, height;
    };
    const Case known[] = {
        {"a4", "a4", 595.276, 841.89}, {"A4", "a4", 595.276, 841.89}, {"letter", "letter", 612, 792},
        {"Legal", "legal", 612, 1008}, {"a5", "a5", 419.528, 595.276},
    };
    for (const Case& c : known) {
        std::optional<render::Paper> p = render::paper_named(c.name);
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
    paperconf.set((dir / "papersize").string());
    papersize.set("letter");
    EXPECT_EQ(render::system_paper().name, "letter");
    papersize.set("A5");
    EXPECT_EQ(render::system_paper().name, "a5");
    papersize.unset();
    EXPECT_EQ(render::system_paper().name, "legal");
    printer_test::write_file(dir / "papersize", "a3\n");
    EXPECT_EQ(render::system_paper().name, "a3");
}

}  // namespace
