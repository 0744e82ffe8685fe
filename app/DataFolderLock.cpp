// An advisory lock (flock) on "game.lock" in the data folder, holding the
// process id of the copy that owns it for the message of the next one.
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace game {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    const auto file = folder / kFileName;
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM || errno == ENOSPC)) {
        // A folder the game cannot write: no copy can change the player's data
        // in it, so the lock is taken on the file as it is, or not at all, and
        // the game plays on without saving.
        fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            readOnly_ = true;
            return true;
        }
    }
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        char owner[32] = {};
        const ssize_t got = pread(fd, owner, sizeof owner - 1, 0);
        close(fd);
        if (why != EWOULDBLOCK) {
            error = "cannot lock " + file.string() + ": " + std::strerror(why);
            return false;
        }
        std::string pid = got > 0 ? std::string(owner, static_cast<std::size_t>(got)) : std::string();
        pid.erase(pid.find_last_not_of(" \n") + 1);
        error = "another copy of the game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                " is using the data folder " + folder.string() +
                "; close it first, or start this one with --data-dir and another folder";
        return false;
    }
    fd_ = fd;
    if ((fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        readOnly_ = true;
        return true;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
    return true;
}

}  // namespace game
