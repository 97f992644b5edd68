// The games folder: names, the list of unfinished games, the move of the
// old single save, and the tidying of temporary files left by a kill.
#include "game_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "game_lock.h"

namespace play {

namespace {

// Keeps one save per puzzle, named by its givens, so the same puzzle always maps to the same save
// and lock. saved_games() lists what can be resumed, passing over solved games and those locked by
// another program. move_old_save() brings the single old save into this scheme under the target's
// lock, and remove_leftovers() deletes stale temporary files. Modification times decide the list's
// order, which of two saves wins and what is stale.
constexpr std::string_view kSaveEnd = ".game";
constexpr std::string_view kLockEnd = ".lock";

bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The names in dir; none when it cannot be read.
std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

struct timespec modified(const struct stat& st) { return st.st_mtim; }

// Strict, so equal times are later in neither direction, as std::stable_sort requires.
bool later(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// ".game.XXXXXX", ".game.signal.PID" and the same after 81 digits and a dot.
bool temporary_name(std::string_view name) {
    if (name.empty() || name[0] != '.') return false;
    name.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    // Strips exactly 81 digits and a dot, or nothing: ".game.Ab12Cd" leaves "game.Ab12Cd" and
    // passes, while a name with 80 digits is refused.
    if (digits == 81 && name.size() > 81 && name[81] == '.')
        name.remove_prefix(82);
    else if (digits != 0)
        return false;
    return name.size() > 5 && name.substr(0, 5) == "game.";
}

}  // namespace

std::string games_directory() {
    std::string dir = save_directory();
    return dir.empty() ? dir : dir + "/games";
}

std::string old_save_path() {
    std::string dir = save_directory();
    return dir.empty() ? dir : dir + "/game";
}

std::string game_path(const std::string& dir, const Grid& puzzle) {
    std::string name;
    for (std::uint8_t d : puzzle) name += static_cast<char>('0' + d);
    return dir + "/" + name + std::string(kSaveEnd);
}

std::string lock_path(const std::string& save_path) {
    std::string path = save_path;
    if (ends_with(path, kSaveEnd)) path.resize(path.size() - kSaveEnd.size());
    return path + std::string(kLockEnd);
}

std::vector<SavedGame> saved_games(const std::string& dir, const std::string& except, std::string* damaged,
                                   Language language) {
    struct Found {
        SavedGame saved;
        // Finer than saved_s, so two saves within one second still sort by age.
        struct timespec when;
    };
    std::vector<Found> found;
    for (const std::string& name : names_in(dir)) {
        if (name.empty() || name[0] == '.' || !ends_with(name, kSaveEnd)) continue;
        std::string path = dir + "/" + name;
        // except is compared first, so its lock file is left alone; locked_elsewhere() deletes a
        // lock nobody holds. No lock is kept, so the answer holds only for this moment.
        if (path == except || locked_elsewhere(lock_path(path))) continue;
        struct stat st;
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        std::optional<Game> game;
        std::string why;
        LoadResult result = load(path, game, &why, language);
        // With several damaged saves, the last one read gives the reason.
        if (result == LoadResult::damaged && damaged) *damaged = why;
        if (result != LoadResult::loaded || game->solved()) continue;
        found.push_back({{path, std::move(*game), static_cast<std::int64_t>(st.st_mtim.tv_sec)}, modified(st)});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return later(a.when, b.when); });
    std::vector<SavedGame> games;
    for (Found& f : found) games.push_back(std::move(f.saved));
    return games;
}

bool move_old_save(const std::string& old_path, const std::string& dir, std::string* why, Language language) {
    std::optional<Game> game;
    LoadResult result = load(old_path, game, why, language);
    if (result == LoadResult::none) return true;
    if (result == LoadResult::damaged) return false;
    if (game->solved()) return remove_save(old_path);
    struct stat old_st, new_st;
    if (::stat(old_path.c_str(), &old_st) != 0) return true;  // gone meanwhile
    std::string path = game_path(dir, game->puzzle());
    // On equal times the save already in dir stays and the old one is deleted.
    bool newer_there = ::stat(path.c_str(), &new_st) == 0 && !later(modified(old_st), modified(new_st));
    if (!newer_there) {
        // Under the game's lock, so that a program playing it keeps its save.
        GameLock lock;
        // The folder must exist before the lock file can be created in it.
        if (!make_directories(dir, why)) return false;
        GameLock::Result taken = lock.take(lock_path(path), why);
        if (taken == GameLock::Result::elsewhere) return true;  // tried again at the next start
        if (taken == GameLock::Result::failed || !save(*game, path, why)) return false;
        // save() has just given the file a fresh time; the old one is put back so the game keeps
        // its place in the list.
        struct timespec times[2] = {old_st.st_atim, old_st.st_mtim};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    // Comes last, so that a failed lock or save above leaves the old file in place.
    return remove_save(old_path);
}

void remove_leftovers(const std::string& dir, std::int64_t now_s, std::int64_t max_age_s) {
    for (const std::string& name : names_in(dir)) {
        if (!temporary_name(name)) continue;
        std::string path = dir + "/" + name;
        struct stat st;
        // lstat() does not follow links, so a symbolic link fails the regular file test and is
        // left.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A young file may belong to a save still being written: with the default of 60 seconds,
        // an age of 60 stays and 61 goes.
        if (now_s - st.st_mtim.tv_sec > max_age_s) ::unlink(path.c_str());
    }
}

}  // namespace play
