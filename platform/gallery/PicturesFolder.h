// The user's pictures folder on the desktop: $XDG_PICTURES_DIR, else the
// XDG_PICTURES_DIR line of user-dirs.dirs (read here, no helper is run), else
// ~/Pictures. Empty when not even a home folder is known.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

std::filesystem::path UserPicturesFolder();

// The value of XDG_PICTURES_DIR in the text of a user-dirs.dirs file, with
// "$HOME" expanded; empty when absent or not an absolute path.
std::filesystem::path ParseUserDirsPictures(std::string_view text, const std::filesystem::path& home);

}  // namespace platform
