// The lock of one game: a file beside its save whose name ends in ".lock",
// held with flock() while a program plays the game, so that a second
// program does not play (and save over) the same game. The kernel lets go
// of it when the process ends, however it ends.
#pragma once

#include <string>

namespace play {

class GameLock {
public:
    GameLock() = default;
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;
    ~GameLock() { release(); }

    enum class Result {
        taken,
        elsewhere,  // another program holds it
        failed,     // no lock could be made (a read-only folder, ...): *why says why
    };
    // Takes the lock at path (made when there is none), letting go of the
    // one held before.
    Result take(const std::string& path, std::string* why);
    // Removes the lock file and lets go of it.
    void release();
    bool held() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

// Whether another program holds the lock at path; a lock file nobody
// holds is removed on the way.
bool locked_elsewhere(const std::string& path);

}  // namespace play
