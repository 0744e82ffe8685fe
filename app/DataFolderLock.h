// One copy of the game per data folder: the first holds a lock on a file in
// it for as long as it runs, and a second copy started on the same folder is
// told so and does not start, rather than both writing the player's data.
#pragma once

#include <filesystem>
#include <string>

namespace game {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "game.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False, with the reason for the player in `error`, when another copy holds it.
    // The lock goes with this object, or with the process however it ends.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    // Also true for a folder the game cannot write (ReadOnly then): a copy
    // started on it reads what it holds and stores nothing.
    bool Held() const { return fd_ >= 0 || readOnly_; }
    bool ReadOnly() const { return readOnly_; }

private:
    int fd_ = -1;
    bool readOnly_ = false;
};

}  // namespace game
