// A temporary pictures folder for the desktop gallery: XDG_PICTURES_DIR points
// into a fresh folder while the object lives and goes back afterwards. Block()
// points it below a plain file instead, so every gallery save fails as a
// refused permission would.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace test {

class PicturesFolder {
public:
    PicturesFolder() {
        if (const char* old = ::getenv("XDG_PICTURES_DIR")) old_ = old;
        Unblock();
    }
    ~PicturesFolder() {
        if (old_) {
            ::setenv("XDG_PICTURES_DIR", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_PICTURES_DIR");
        }
    }
    PicturesFolder(const PicturesFolder&) = delete;
    PicturesFolder& operator=(const PicturesFolder&) = delete;

    std::filesystem::path Album() const { return folder_ / "album"; }
    void Block() {
        const auto file = folder_ / "not-a-folder";
        std::ofstream(file) << "x";
        ::setenv("XDG_PICTURES_DIR", (file / "pictures").c_str(), 1);
    }
    void Unblock() { ::setenv("XDG_PICTURES_DIR", folder_.Path().c_str(), 1); }
    // The PNG files in the album, by name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Album(), ec)) {
            if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    TempFolder folder_{"pictures"};
    std::optional<std::string> old_;
};

}  // namespace test
