// Game locks with flock(). A lock file is removed by the program that
// holds it, so whoever takes a lock checks afterwards that the file it
// locked is still the one at the path; if not, it was removed meanwhile
// and the lock is taken again on the new file.
#include "game_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace play {

namespace {

std::string folder_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Whether fd is still the file at path.
bool still_there(int fd, const std::string& path) {
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

int lock_nowait(int fd) {
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return r;
}

}  // namespace

GameLock::Result GameLock::take(const std::string& path, std::string* why) {
    release();
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            // The folder names the trouble best: the file has a long name.
            if (why) *why = folder_of(path) + ": " + std::strerror(errno);
            return Result::failed;
        }
        if (lock_nowait(fd) != 0) {
            int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return Result::elsewhere;
            if (why) *why = folder_of(path) + ": " + std::strerror(error);
            return Result::failed;
        }
        if (still_there(fd, path)) {
            fd_ = fd;
            path_ = path;
            return Result::taken;
        }
        ::close(fd);  // removed by its last holder: take the new one
    }
    if (why) *why = path + ": " + std::strerror(EAGAIN);
    return Result::failed;
}

void GameLock::release() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());  // while still held: nobody else has it now
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool locked_elsewhere(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno != ENOENT) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool got = lock_nowait(fd) == 0;
    bool elsewhere = !got && errno == EWOULDBLOCK;
    if (got && still_there(fd, path)) ::unlink(path.c_str());  // nobody's: tidied away
    ::close(fd);
    return elsewhere;
}

}  // namespace play
