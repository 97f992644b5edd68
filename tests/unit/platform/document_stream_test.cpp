// A document delivered piece by piece (DocumentStream): a replaced file
// takes the pieces on disk beside the old one and is renamed over it at the
// end, or left as it was when the stream is not finished; the spooler gets
// one job at the end and none from a stream given up; an appended text
// starts behind its form feed, or leaves out its head across pieces; a
// failed write ends the stream with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"
#include "message_test_support.h"
#include "printer_test_support.h"

namespace fs = std::filesystem;
using namespace printer_test;

namespace {

const std::string kPdfType = "application/pdf";

std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The pieces of a drawn document: many, so that they go out one by one.
std::vector<std::string> pieces_of(std::size_t count) {
    std::vector<std::string> pieces;
    for (std::size_t k = 0; k < count; ++k) pieces.push_back(kPdf + std::to_string(k) + std::string(4000, '\0'));
    return pieces;
}

class DocumentStream : public ::testing::Test {
protected:
    void SetUp() override { host.capture_printer = false; }

    platform::DocumentJob job(bool replace, const std::string& format = kPdfType) const {
        return {.title = "gridwright: 3 puzzles", .names_are_paths = true, .replace_file = replace, .format = format};
    }

    platform::TestHost host;
    TempDir dir;
    message_test::MessageLanguageSetting language{platform::MessageLanguage::english};
};

TEST_F(DocumentStream, AReplacedFileTakesThePiecesBesideItAndIsRenamedOverItOnlyAtTheEnd) {
    for (bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "given up");
        TempDir folder;
        fs::path sheet = folder / "sheet.pdf";
        write_file(sheet, "old sheet\n");
        std::vector<std::string> pieces = pieces_of(50);
        std::string whole;
        {
            platform::DocumentStream stream;
            platform::PrinterFailure failure;
            ASSERT_TRUE(stream.open(sheet.string(), &failure, job(true))) << failure.reason;
            for (const std::string& piece : pieces) {
                ASSERT_TRUE(stream.write(piece, &failure)) << failure.reason;
                whole += piece;
            }
            // Halfway the old file is whole, the new one on disk beside it.
            std::vector<std::string> names = names_in(folder.path());
            ASSERT_EQ(names.size(), 2u);
            EXPECT_TRUE(names[0].starts_with(".sheet.pdf.")) << names[0];
            EXPECT_EQ(read_file(folder / names[0]), whole);
            EXPECT_EQ(read_file(sheet), "old sheet\n");
            if (finished) {
                EXPECT_TRUE(stream.finish(&failure)) << failure.reason;
            }
        }
        EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"sheet.pdf"});
        EXPECT_EQ(read_file(sheet), finished ? whole : "old sheet\n");
    }
}

// A signal that ends the program halfway through a replaced file's pieces,
// or the file size limit reached by one, removes the file being made.
TEST_F(DocumentStream, ASignalOrTheFileSizeLimitHalfwayLeavesTheOldFileAndNoTemporaryOne) {
    struct Case {
        int signal;
        bool limit;  // the file size limit ends it, else the signal raised
    };
    const Case cases[] = {{SIGTERM, false}, {SIGQUIT, false}, {SIGPIPE, false}, {SIGXFSZ, false}, {SIGXFSZ, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.limit ? " at the limit" : ""));
        TempDir folder;
        fs::path sheet = folder / "sheet.pdf";
        write_file(sheet, "old sheet\n");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            std::signal(c.signal, SIG_DFL);
            platform::DocumentStream stream;
            if (!stream.open(sheet.string(), nullptr, job(true))) ::_exit(3);
            std::vector<std::string> pieces = pieces_of(20);
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                if (k == 10) {
                    if (!c.limit) ::raise(c.signal);
                    rlimit small{20000, 20000};  // below what is written so far and the next piece
                    ::setrlimit(RLIMIT_FSIZE, &small);
                }
                if (!stream.write(pieces[k], nullptr)) ::_exit(4);
            }
            ::_exit(5);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
        EXPECT_EQ(read_file(sheet), "old sheet\n");
        EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"sheet.pdf"});
    }
}

TEST_F(DocumentStream, AFailedWriteEndsTheStreamWithItsReason) {
    platform::DocumentStream stream;
    platform::PrinterFailure failure;
    ASSERT_TRUE(stream.open("/dev/full", &failure, job(true)));
    EXPECT_FALSE(stream.write(kPdf, &failure));
    EXPECT_EQ(failure.destination, "/dev/full");
    EXPECT_EQ(failure.reason, std::strerror(ENOSPC));
    // Nothing more is taken, and the end is no success.
    failure = {};
    EXPECT_FALSE(stream.write(kPdf, &failure));
    EXPECT_FALSE(failure.reason.empty());
    EXPECT_FALSE(stream.finish(&failure));

    // A folder that is not there fails at the open, naming the file.
    std::string nowhere = (dir / "no-such-folder" / "sheet.pdf").string();
    EXPECT_FALSE(stream.open(nowhere, &failure, job(true)));
    EXPECT_EQ(failure.destination, nowhere);
    EXPECT_EQ(failure.reason, std::strerror(ENOENT));
}

TEST_F(DocumentStream, TheSpoolerGetsOneJobAtTheEndAndNoneFromAStreamGivenUp) {
    FakePrograms programs(dir / "bin");
    fs::path args = dir / "args", input = dir / "stdin";
    programs.add("lp", "printf '%s\\n' \"$@\" > '" + args.string() + "'\ncat > '" + input.string() + "'\n");
    std::vector<std::string> pieces = pieces_of(30);
    std::string whole;
    {
        platform::DocumentStream given_up;
        ASSERT_TRUE(given_up.open("lp:office", nullptr, job(true)));
        ASSERT_TRUE(given_up.write(pieces.front(), nullptr));
    }
    EXPECT_FALSE(fs::exists(args));

    platform::DocumentStream stream;
    ASSERT_TRUE(stream.open("lp:office", nullptr, job(true)));
    for (const std::string& piece : pieces) {
        ASSERT_TRUE(stream.write(piece, nullptr));
        whole += piece;
    }
    EXPECT_FALSE(fs::exists(args));
    platform::PrinterFailure failure;
    ASSERT_TRUE(stream.finish(&failure)) << failure.reason;
    EXPECT_EQ(read_file(args), "-d\noffice\n-t\ngridwright: 3 puzzles\n-o\ndocument-format=application/pdf\n");
    EXPECT_EQ(read_file(input), whole);
}

TEST_F(DocumentStream, TextAppendedToAFileGoesBehindItsFormFeedOrWithoutItsHeadAcrossPieces) {
    struct Case {
        const char* name;
        bool pages;
        std::string before, after;
    };
    // The head ("id,puzzle\n", 10 bytes) is longer than the first piece, so
    // leaving it out takes two pieces.
    const std::vector<std::string> pieces = {"id,pu", "zzle\n1,", "\x84\n"};
    const Case cases[] = {
        {"pages behind", true, "earlier\n", "earlier\n\fid,puzzle\n1,ä\n"},
        {"pages into an empty file", true, "", "id,puzzle\n1,ä\n"},
        {"rows behind", false, "id,puzzle\n0,x\n", "id,puzzle\n0,x\n1,ä\n"},
        {"rows into an empty file", false, "", "id,puzzle\n1,ä\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir / c.name;
        write_file(file, c.before);
        platform::DocumentJob append = job(false, "");
        append.pages = c.pages;
        append.head = 10;
        platform::DocumentStream stream;
        ASSERT_TRUE(stream.open(file.string(), nullptr, append));
        for (const std::string& piece : pieces) ASSERT_TRUE(stream.write(piece, nullptr));
        ASSERT_TRUE(stream.finish(nullptr));
        EXPECT_EQ(read_file(file), c.after);
    }
}

}  // namespace
