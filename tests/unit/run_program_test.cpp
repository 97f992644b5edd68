// The programs' entry: the dialog runs with its printouts titled for the
// spooler in the build's language.
#include <gtest/gtest.h>

#include <string>

#include "generator/batch_run.h"
#include "gridwright/platform/printer.h"

namespace {

std::string title_in_dialog;

int dialog() {
    title_in_dialog = platform::printout_title();
    return 0;
}

}  // namespace

TEST(RunProgram, TheDialogsPrintoutsAreTitledInItsLanguage) {
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        const char* title;
    };
    const char* argv[] = {"program"};
    for (Case c : {Case{&english, &english_command_line, "gridwright puzzle"},
                   Case{&german, &german_command_line, "feldwirk-Rätsel"}}) {
        title_in_dialog.clear();
        EXPECT_EQ(run_program(1, argv, *c.language, *c.texts, dialog), 0);
        EXPECT_EQ(title_in_dialog, c.title);
    }
    platform::set_printout_title("");
}
