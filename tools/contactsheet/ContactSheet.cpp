// Draws the game's art on one sheet so anyone can look it over in one picture:
// the six tile sets on their tile background, the special tiles, a sample of
// photo previews and backgrounds, and every interface sprite.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/Sprites.h"
#include "engine/storage/Resources.h"

using namespace engine;

namespace {

// Wide enough for 20 tiles at a step of 110, the last one ending at 2204, and for exactly 16 icon
// boxes of 140.
constexpr int kWidth = 2240;
constexpr int kTile = 104;

// Draws the sprite fitted into the box, keeping its aspect; answers whether it existed.
bool DrawFitted(RenderTarget& target, const std::string& path, float x, float y, float w, float h) {
    auto sprite = Sprites::Load(path);
    if (!sprite) {
        target.FillRect(Placement::Box(x, y, w, h), Color{1, 0, 1, 1});  // a missing picture shows magenta
        return false;
    }
    // The smaller ratio makes both sides fit. A 200 x 100 sprite in a 104 x 104 box gets min(0.52,
    // 1.04) = 0.52, is drawn at 104 x 52 and sits 26 below the top. Small sprites are enlarged in
    // the same way.
    float scale = std::min(w / sprite->w, h / sprite->h);
    float dw = sprite->w * scale, dh = sprite->h * scale;
    target.DrawSprite(*sprite, Placement::Box(x + (w - dw) / 2, y + (h - dh) / 2, dw, dh), Color::White());
    return true;
}

// Every image under a folder of the generated resources, as resource paths.
std::vector<std::string> ImagesUnder(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& root : Resources::Roots()) {
        auto dir = root / folder;
        // A root need not have this folder, and the directory iterator would throw on a path that
        // does not exist.
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            auto ext = e.path().extension();
            if (ext != ".png" && ext != ".jpg") continue;
            // Turns a file such as <root>/Images/Common/a.png into "Images/Common/a", the form
            // Sprites::Load is given, with forward slashes on every platform.
            auto rel = std::filesystem::relative(e.path(), root).replace_extension("").generic_string();
            out.push_back(rel);
        }
    }
    // std::unique removes only neighbouring duplicates, so the list is sorted first. Duplicates
    // arise when two roots hold the same picture, or when it exists as both png and jpg.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact-sheet OUTPUT.png\n");
        return 2;
    }
    // The dummy driver needs no display. The final 0 keeps a driver already set in the
    // environment.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::vector<std::string> interface = ImagesUnder("Images/Common");
    for (const auto& more : ImagesUnder("Images/SpecailUI")) interface.push_back(more);
    // Must happen before the rows are counted, because the sheet's height depends on how many
    // sprites remain.
    interface.erase(std::remove_if(interface.begin(), interface.end(),
                                   [](const std::string& p) { return p.find("photo_default") != std::string::npos; }),
                    interface.end());
    const int iconBox = 140;
    const int perRow = kWidth / iconBox;
    // Rounds up, so a part-filled row gets its full height: 33 sprites at 16 a row give (33 + 15)
    // / 16 = 3 rows.
    int interfaceRows = (static_cast<int>(interface.size()) + perRow - 1) / perRow;
    // Seven tile rows (six sets and the special tiles), two photo rows of 400, the icon grid and
    // three gaps of 40. photoY and iconY below repeat these sums, so a change here has to be made
    // there too.
    int height = 7 * kTile + 40 + 2 * 400 + 40 + interfaceRows * iconBox + 40;

    auto target = RenderTarget::CreateSoftware(kWidth, height);
    if (!target) return 1;
    target->Clear(Color{0.55f, 0.55f, 0.6f, 1});
    int missing = 0;

    const char* sets[] = {"fruit", "animal", "sweet", "gem", "sea", "space"};
    for (int row = 0; row < 6; ++row) {
        for (int n = 1; n <= 20; ++n) {
            float x = 10 + (n - 1) * (kTile + 6), y = 10 + row * kTile;
            DrawFitted(*target, "Images/ItemBg/item_bg", x, y, kTile, kTile);
            std::string path = std::string("Images/Tiles/") + sets[row] + "/img_" + sets[row] + "_" + std::to_string(n);
            // Adds 1 when the picture is missing. The inset of 8 leaves an 88 x 88 area, so the
            // tile background shows around it.
            missing += !DrawFitted(*target, path, x + 8, y + 8, kTile - 16, kTile - 16);
        }
    }
    int specialY = 10 + 6 * kTile;
    const char* specials[] = {"Images/ItemBg/item_bg_select", "Images/ItemBg/rocket", "Images/ItemBg/blackHole",
                              "Images/ItemBg/bomb", "Images/ItemBg/bombProgress", "Images/ItemBg/bombHint"};
    for (int i = 0; i < 6; ++i) missing += !DrawFitted(*target, specials[i], 10 + i * (kTile + 6), specialY, kTile, kTile);

    int photoY = 7 * kTile + 40;
    const int photoIds[] = {0, 7, 15, 23, 31, 100, 104, 108, 201, 213, 222, 236};
    for (int i = 0; i < 12; ++i) {
        int id = photoIds[i];
        // The number picks the folder: 31 is in Level, 104 in Rewards and 236 in Special.
        std::string folder = id < 100 ? "Level" : id < 200 ? "Rewards" : "Special";
        missing += !DrawFitted(*target, "Images/Photos/" + folder + "/photo_" + std::to_string(id) + "_preview",
                               10 + i * 186, photoY, 176, 313);
    }
    for (int i = 0; i < 10; ++i) {
        missing += !DrawFitted(*target, "Images/Bg/photo_bg_preview_" + std::to_string(i * 2), 10 + i * 222,
                               photoY + 400, 212, 377);
    }
    int iconY = photoY + 2 * 400 + 40;
    for (size_t i = 0; i < interface.size(); ++i) {
        // Column and row come from whole-number division before the result becomes a float: sprite
        // 17 lands in column 1 of row 1, at x = 150 and y = iconY + 140.
        float x = 10 + (i % perRow) * iconBox, y = iconY + (i / perRow) * iconBox;
        missing += !DrawFitted(*target, interface[i], x, y, iconBox - 12, iconBox - 12);
    }
    // Missing pictures are only counted in the message. The exit code is 1 when the target cannot
    // be created or the file cannot be saved, and 2 for wrong arguments.
    if (!target->SavePng(argv[1])) return 1;
    std::printf("contact sheet written to %s (%d missing pictures shown in magenta)\n", argv[1], missing);
    return 0;
}
