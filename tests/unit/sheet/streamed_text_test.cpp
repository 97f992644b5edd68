// A document written piece by piece: standard output has each piece long
// before the document ends, converted as the whole would be; a failed write
// is said once and ends the writing; a file named by --output takes the
// pieces beside it and is replaced by them at the end, or stays as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line_texts.h"
#include "sheet/streamed_text.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/test_host.h"
#include "message_test_support.h"
#include "printer_test_support.h"

namespace {

using namespace printer_test;

// Standard output sent to a file for the life of the object.
class StandardOutputTo {
public:
    // The swap is made on the descriptor, so output through stdio and direct writes to
    // STDOUT_FILENO both land in the file.
    explicit StandardOutputTo(const std::string& path) {
        // Text still buffered in stdout belongs to the old destination; without this flush it
        // would come out in the file.
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    ~StandardOutputTo() {
        // Flushed before the descriptor is put back, so that the last buffered text goes to the
        // file and not to the real standard output.
        std::fflush(stdout);
        // A failed flush, as on /dev/full, leaves stdout's error flag set, and dup2 does not reset
        // it; later tests would inherit it.
        std::clearerr(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }

private:
    // A duplicate of the original descriptor, held open until the destructor restores it.
    int saved_;
};

// The bytes in the file at this moment, or -1 when it cannot be examined, which fails every
// "greater than" check below.
long long size_of(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// A page's worth of lines, with a code page 437 letter and a form feed.
const std::string kPiece = [] {
    std::string piece = "\f";
    // Each line is 54 bytes, so a piece is 1 + 40 * 54 = 2161 bytes. The escape \x84 ends at the
    // "t"; a letter from a to f there would be read as part of it.
    for (int k = 0; k < 40; ++k) piece += "         R\x84tsel \xFA row of a grid with some cells in it\n";
    return piece;
}();

TEST(StreamedText, StandardOutputHasEachPieceLongBeforeTheEnd) {
    TempDir dir;
    fs::path out = dir / "out.txt";
    BatchOptions options;
    options.output = "-";
    std::string whole;
    long long before_end = 0;
    {
        StandardOutputTo redirected(out.string());
        StreamedText text(options, english_command_line, 7);
        // 400 * 1024 = 409600 bytes are passed with the 190th piece, at 190 * 2161 = 410590.
        while (whole.size() < 400 * 1024) {
            text.write(kPiece);
            whole += kPiece;
        }
        // Measured before finish(), so only what the writes themselves sent on is counted.
        before_end = size_of(out);
        EXPECT_EQ(text.finish(), 0);
    }
    // About 100 KB may still be held back at that point; a writer that kept the whole document
    // would leave the file near empty.
    EXPECT_GT(before_end, 300 * 1024);
    EXPECT_EQ(read_file(out), cp437::to_utf8(whole, true));
}

TEST(StreamedText, AFailedWriteIsSaidOnceAndEndsTheWriting) {
    BatchOptions options;
    options.output = "-";
    bool failed_early = false, failed_at_end = false;
    int status = 0;
    std::string said;
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    {
        StandardOutputTo full("/dev/full");
        testing::internal::CaptureStderr();
        StreamedText text(options, english_command_line, 7);
        // The failure may show only once a buffer is sent on, so up to 100 pieces (some 216 KB)
        // are tried before giving up.
        for (int k = 0; k < 100 && !text.failed(); ++k) text.write(kPiece);
        failed_early = text.failed();
        // A write after the failure must add no second message; the exact comparison of stderr
        // below would show one.
        text.write(kPiece);
        status = text.finish();
        failed_at_end = text.failed();
        said = testing::internal::GetCapturedStderr();
    }
    // Checked after the block, when standard output is restored: a failure report of the test's
    // own would otherwise go to /dev/full.
    EXPECT_TRUE(failed_early);
    EXPECT_TRUE(failed_at_end);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(said, "gridwright: the sheet could not be written to standard output: No space left on device\n");
}

// The names in a folder but the given one: the temporary file beside it.
std::vector<std::string> others_in(const fs::path& dir, const std::string& name) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename() != name) names.push_back(entry.path().filename().string());
    return names;
}

TEST(StreamedText, AFileNamedByOutputTakesThePiecesBesideItAndIsReplacedAtTheEnd) {
    platform::TestHost host;
    host.capture_printer = false;
    TempDir dir;
    fs::path file = dir / "sheet.txt";
    write_file(file, "the old sheet\n");
    BatchOptions options;
    options.output = file.string();
    StreamedText text(options, english_command_line, 200);
    std::string whole;
    while (whole.size() < 400 * 1024) {
        text.write(kPiece);
        whole += kPiece;
    }
    std::vector<std::string> beside = others_in(dir.path(), "sheet.txt");
    // An assertion that stops the test, since the next line indexes the first name.
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_GT(size_of(dir / beside[0]), 300 * 1024);
    // Until finish() the old content is what a reader of the named file gets.
    EXPECT_EQ(read_file(file), "the old sheet\n");
    EXPECT_EQ(text.finish(), 0);
    EXPECT_EQ(read_file(file), cp437::to_utf8(whole, true));
    EXPECT_TRUE(others_in(dir.path(), "sheet.txt").empty());
}

TEST(StreamedText, AFailedWriteToAFileEndsTheWritingAndLeavesTheOldFile) {
    platform::TestHost host;
    host.capture_printer = false;
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    TempDir dir;
    fs::path file = dir / "sheet.txt";
    write_file(file, "the old sheet\n");
    BatchOptions options;
    options.output = file.string();
    bool failed_early = false;
    int status = 0;
    std::string said;
    {
        // The limit lasts only for this block. At 204800 bytes it is met after some 90 pieces, far
        // short of the 1000 the loop allows.
        SmallFileLimit limit(200 * 1024);
        testing::internal::CaptureStderr();
        StreamedText text(options, english_command_line, 3);
        for (int k = 0; k < 1000 && !text.failed(); ++k) text.write(kPiece);
        failed_early = text.failed();
        // The failure came earlier, in a write, yet finish() must still report it as status 1.
        status = text.finish();
        said = testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(failed_early);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(said, "gridwright: the sheet could not be printed on " + file.string() + ": File too large\n");
    EXPECT_EQ(read_file(file), "the old sheet\n");
    // The partly written temporary file must be gone as well, not just kept from replacing the old
    // one.
    EXPECT_TRUE(others_in(dir.path(), "sheet.txt").empty());
}

}  // namespace
