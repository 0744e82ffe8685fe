// The player's data folder: preferences, log, analytics file, package cache,
// settings override. Deleting it is a clean first run.
#pragma once

#include <filesystem>

namespace engine {

class DataDir {
public:
    // Chosen by --data-dir; otherwise SDL's pref path for the game. Set creates
    // the folder; an empty path goes back to the default.
    static void Set(const std::filesystem::path& folder);
    static const std::filesystem::path& Get();
};

}  // namespace engine
