// Replacing a file from the command line only where ">" could write it: run
// as an unprivileged user in a folder anyone may write, a file that does not
// open for writing is refused and left as it was; another user's writable
// file, one whose group is not the user's and one in a folder the user may
// not write are written in place, keeping their owner; the user's own file
// is replaced whole. The same whether the document is delivered at once or
// streamed piece by piece. As root, a replaced file keeps its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"
#include "printer_test_support.h"

namespace fs = std::filesystem;
using namespace printer_test;

namespace {

const platform::DocumentJob kReplace{.title = {}, .names_are_paths = true, .replace_file = true};

struct User {
    uid_t uid;
    gid_t gid;
};

// The user nobody, when the tests run as root and can become that user.
std::optional<User> nobody() {
    if (::geteuid() != 0) return std::nullopt;
    const passwd* pw = ::getpwnam("nobody");
    if (!pw || pw->pw_uid == 0 || pw->pw_gid == 0) return std::nullopt;
    return User{pw->pw_uid, pw->pw_gid};
}

// Runs body in a child process as user (their group only) and returns what
// it returned; "child failed" when the child could not become the user.
std::string as_user(const User& user, const std::function<std::string()>& body) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return "no pipe";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_fds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) ::_exit(3);
        std::string out = body();
        for (std::size_t off = 0; off < out.size();) {
            ssize_t n = ::write(pipe_fds[1], out.data() + off, out.size() - off);
            if (n <= 0) ::_exit(4);
            off += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = ::read(pipe_fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(pipe_fds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return out;
}

// The two ways a document reaches a file: whole, or streamed in pieces.
enum class Way { whole, streamed };

// Delivers kDocument to path the given way: empty when it was printed, else
// the failure's reason.
std::string deliver(const fs::path& path, Way way) {
    platform::PrinterFailure failure;
    bool printed = false;
    if (way == Way::whole) {
        printed = platform::print_document(path.string(), kDocument, &failure, kReplace);
    } else {
        platform::DocumentStream stream;
        printed = stream.open(path.string(), &failure, kReplace);
        for (std::size_t at = 0; printed && at < kDocument.size(); at += 4)
            printed = stream.write(std::string_view(kDocument).substr(at, 4), &failure);
        printed = printed && stream.finish(&failure);
    }
    return printed ? "" : failure.reason;
}

struct Owned {
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
    ino_t inode = 0;
};

Owned owned(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), st.st_ino};
}

// Longer than the new document, so a file written in place shows whether
// it was emptied first.
const std::string kOldSheet = "the old sheet, longer than the new one\n";

void make_file(const fs::path& p, uid_t uid, gid_t gid, mode_t mode) {
    write_file(p, kOldSheet);
    ASSERT_EQ(::chown(p.c_str(), uid, gid), 0) << p;
    ASSERT_EQ(::chmod(p.c_str(), mode), 0) << p;
}

class ReplaceAsUser : public ::testing::Test {
protected:
    void SetUp() override {
        host.capture_printer = false;
        user = nobody();
        if (!user) GTEST_SKIP() << "needs root and the user nobody";
        ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);  // a folder anyone may write
        // A temporary folder below one the user may not enter is no test.
        std::string reach = as_user(*user, [&] { return ::access(dir.path().c_str(), W_OK | X_OK) == 0 ? "yes" : "no"; });
        if (reach != "yes") GTEST_SKIP() << dir.path() << " is out of the user's reach";
    }

    platform::TestHost host;
    TempDir dir;
    std::optional<User> user;
};

TEST_F(ReplaceAsUser, OnlyWhatTheUserMayWriteIsReplacedAndEveryFileKeepsItsOwner) {
    enum class Then { refused, in_place, replaced };
    struct Case {
        const char* name;
        bool users;  // else root's
        gid_t gid;
        mode_t mode;
        Then then;
    };
    const User u = *user;
    const Case cases[] = {
        {"own, read-only", true, u.gid, 0444, Then::refused},
        {"root's", false, 0, 0644, Then::refused},
        {"root's, writable by all", false, 0, 0666, Then::in_place},
        {"own, in root's group", true, 0, 0664, Then::in_place},
        {"own", true, u.gid, 0640, Then::replaced},
    };
    for (Way way : {Way::whole, Way::streamed}) {
        SCOPED_TRACE(way == Way::whole ? "whole" : "streamed");
        const fs::path top = dir / (way == Way::whole ? "whole" : "streamed");
        fs::create_directory(top);
        ASSERT_EQ(::chmod(top.c_str(), 0777), 0);
        // The user's own file in a folder only root may write.
        fs::create_directory(top / "closed");
        const fs::path closed = top / "closed" / "own";
        make_file(closed, u.uid, u.gid, 0644);

        std::vector<Owned> before;
        for (const Case& c : cases) {
            make_file(top / c.name, c.users ? u.uid : 0, c.gid, c.mode);
            before.push_back(owned(top / c.name));
        }
        const Owned closed_before = owned(closed);

        std::string said = as_user(u, [&] {
            std::string out;
            std::vector<fs::path> paths{closed, top / "new"};
            for (const Case& c : cases) paths.push_back(top / c.name);
            for (const fs::path& p : paths) {
                std::string reason = deliver(p, way);
                out += p.filename().string() + ": " + (reason.empty() ? "printed" : reason) + "\n";
            }
            return out;
        });
        const std::string denied = platform::system_reason(EACCES);
        EXPECT_EQ(said, "own: printed\nnew: printed\nown, read-only: " + denied + "\nroot's: " + denied +
                            "\nroot's, writable by all: printed\nown, in root's group: printed\nown: printed\n");

        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.name);
            const Owned now = owned(top / c.name);
            EXPECT_EQ(read_file(top / c.name), c.then == Then::refused ? kOldSheet : kDocumentUtf8);
            EXPECT_EQ(now.uid, before[i].uid);
            EXPECT_EQ(now.gid, before[i].gid);
            EXPECT_EQ(now.mode, before[i].mode);
            // Written in place or refused: the same file; replaced: a new one.
            EXPECT_EQ(now.inode == before[i].inode, c.then != Then::replaced);
        }
        EXPECT_EQ(read_file(closed), kDocumentUtf8);
        EXPECT_EQ(owned(closed).inode, closed_before.inode);
        const Owned made = owned(top / "new");
        EXPECT_EQ(made.uid, u.uid);
        EXPECT_EQ(made.gid, u.gid);

        // Nothing else in the folders: no temporary file stayed behind.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(top)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"closed", "new", "own", "own, in root's group", "own, read-only",
                                                   "root's", "root's, writable by all"}));
        EXPECT_EQ(std::distance(fs::directory_iterator(top / "closed"), fs::directory_iterator{}), 1);
    }
}

TEST_F(ReplaceAsUser, RootReplacingAnotherUsersFileKeepsTheirOwnerAndMode) {
    for (Way way : {Way::whole, Way::streamed}) {
        SCOPED_TRACE(way == Way::whole ? "whole" : "streamed");
        const fs::path p = dir / "theirs";
        make_file(p, user->uid, user->gid, 0604);
        const Owned before = owned(p);
        ASSERT_EQ(deliver(p, way), "");
        const Owned now = owned(p);
        EXPECT_EQ(read_file(p), kDocumentUtf8);
        EXPECT_NE(now.inode, before.inode);
        EXPECT_EQ(now.uid, before.uid);
        EXPECT_EQ(now.gid, before.gid);
        EXPECT_EQ(now.mode, 0604u);
    }
}

}  // namespace
