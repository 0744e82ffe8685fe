// Every picture the game loads: its path under the resource folder, what it
// shows, and the seed that makes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/photos/Scenes.h"

namespace art {

enum class PhotoFormat {
    PhotoWithPreview,  // 1080x1920 JPEG plus a 360x640 JPEG preview
    Card,              // 360x640 PNG
    Plain,             // 1080x1920 JPEG alone
};

struct PhotoJob {
    std::string path;         // full picture, relative to the resource folder
    std::string previewPath;  // empty when there is none
    Theme theme = Theme::Abstract;
    int variant = 0;
    std::uint64_t seed = 0;
    PhotoFormat format = PhotoFormat::PhotoWithPreview;
    bool placeholderCard = false;
    bool placeholderBackground = false;
};

std::vector<PhotoJob> BuildPhotoCatalog();

// Paints one job at its full size.
Canvas PaintJob(const PhotoJob& job);

}  // namespace art
