// The message language: the system's reasons in German for the common
// errno values and in the system's words otherwise, and every reason of the
// printer in the language set.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"
#include "message_test_support.h"
#include "platform/printer/printer_target.h"
#include "printer_test_support.h"

using platform::MessageLanguage;
using platform::system_reason;
using message_test::MessageLanguageSetting;

namespace {

TEST(SystemReason, GermanWordsForTheCommonErrorsAndTheSystemsOtherwise) {
    struct Case {
        int error;
        const char* german;
    };
    // A nullptr marks an error without German words of its own; for it strerror's text is expected
    // in both languages.
    const Case cases[] = {
        {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
        {EACCES, "Keine Berechtigung"},
        {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
        {EISDIR, "Ist ein Verzeichnis"},
        {ENOTDIR, "Ist kein Verzeichnis"},
        {ENAMETOOLONG, "Der Dateiname ist zu lang"},
        {EROFS, "Das Dateisystem ist nur lesbar"},
        {ENXIO, "Kein passendes Gerät bzw. keine passende Adresse gefunden"},
        {EBUSY, "Das Gerät oder die Ressource ist belegt"},
        {EIO, "Eingabe-/Ausgabefehler"},
        // Beyond the table: the system's own words.
        {EPIPE, nullptr},
        {EINVAL, nullptr},
        {ENODEV, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        {
            MessageLanguageSetting german(MessageLanguage::german);
            EXPECT_EQ(system_reason(c.error), c.german ? c.german : std::strerror(c.error));
        }
        MessageLanguageSetting english(MessageLanguage::english);
        EXPECT_EQ(system_reason(c.error), std::strerror(c.error));
    }
}

TEST(SystemReason, GermanIsTheDefault) { EXPECT_EQ(platform::message_language(), MessageLanguage::german); }

// Every reason the printer gives, in German; lp's own words as lp wrote them.
TEST(PrinterReasons, InGerman) {
    using namespace printer_test;
    MessageLanguageSetting german(MessageLanguage::german);
    platform::TestHost host;
    host.capture_printer = false;
    TempDir dir;
    FakePrograms programs(dir / "bin");
    ShortWait wait;
    make_fifo(dir / "fifo");

    // An empty script and nullptr differ: with "" an lp that does nothing is installed, with
    // nullptr lp is removed so that starting it fails.
    struct Case {
        std::string destination;
        const char* lp;  // the stand-in lp's script, or nullptr for none at all
        const char* reason;
    };
    // Two of the scripts read all their input before they end, so that the exit status or the
    // signal is what goes wrong, not the writing to lp. With $$ the shell kills itself, which
    // makes signal 9 the end of lp. Where lp writes to standard error, its line becomes the reason
    // in place of the status. In "lp:-d" the queue name would look like an option to lp.
    const Case cases[] = {
        {(dir / "missing" / "sheet.txt").string(), "", "Datei oder Verzeichnis nicht gefunden"},
        {"/dev/full", "", "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
        {(dir / "fifo").string(), "", "keine Antwort in der Wartezeit"},
        {"lp:-d", "", "kein Name einer Druckerwarteschlange"},
        {"lp:q", "cat >/dev/null\nexit 3\n", "lp endete mit Status 3"},
        {"lp:q", "cat >/dev/null\nkill -9 $$\n", "lp endete durch Signal 9"},
        {"lp:q", "echo 'lp: Fehler - unbekanntes Ziel \"q\".' >&2\nexit 1\n", "lp: Fehler - unbekanntes Ziel \"q\"."},
        {"lp:q", nullptr, "lp lässt sich nicht starten: Datei oder Verzeichnis nicht gefunden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination + " " + (c.lp ? c.lp : "(no lp)"));
        if (c.lp) {
            programs.add("lp", c.lp);
        } else {
            fs::remove(dir / "bin" / "lp");
            // Nothing in the loop takes this back, so a row added behind the one without lp would
            // run under it too.
            programs.alone();
        }
        platform::PrinterFailure failure;
        EXPECT_FALSE(platform::print_document(c.destination, "x\n", &failure));
        EXPECT_EQ(failure.reason, c.reason);
    }

    programs.add("lpstat", "echo 'no system default destination'\n");
    platform::printer_target::Target target;
    platform::PrinterFailure failure;
    EXPECT_FALSE(platform::printer_target::open_default((dir / "no-port").string(), target, failure,
                                                       platform::printer_wait::Deadline{}));
    EXPECT_EQ(failure.reason, "kein Drucker: SUDOKU_PRINTER auf eine Datei, ein Gerät oder lp:WARTESCHLANGE setzen");
}

}  // namespace
