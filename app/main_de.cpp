// feldwirk: the German dialog, command line and play mode.
#include "app/batch_run.h"
#include "dialog/dialog.h"
#include "play/play_run.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/terminal_host.h"

int main(int argc, char** argv) {
    // The message language is set before run_program starts, so that it already holds when the
    // first message is made.
    platform::set_message_language(platform::MessageLanguage::german);
    // PlayEntry is a plain function pointer, so the play lambda must capture nothing; it can name
    // play::german_screen because that is no local variable.
    return run_program(argc, argv, german, german_command_line, [] {
        return platform::run_on_terminal([] { return sudoku_main(german); }, nullptr,
                                         platform::ControlKeys::signals);
    }, [](const PlayStart& start) { return play::play_on_terminal(start, play::german_screen); });
}
