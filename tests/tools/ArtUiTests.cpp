// The interface sprites that the build draws: every one in the inventory is
// present, decodes, has the listed size and an alpha channel, is not blank,
// and is documented in the table that screen templates are written from.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Holds each sprite listed in the inventory against the generated picture and the README table.
// The fixture reads the inventory afresh before each of its tests, so they share no state and can
// run in any order. ReadInventory reports a row with the wrong number of fields as a failure and
// goes on to the next, and the tests then loop over the rows it kept. The material test stands
// apart and needs no inventory.
struct Sprite {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<int> border;  // left, top, right, bottom; empty when not nine-sliced
};

std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> parts;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, sep)) parts.push_back(part);
    // getline gives nothing after a trailing separator, so the empty last field is added by hand:
    // "a|b|" becomes a, b and an empty third part. Without this a row with a blank last field
    // would come out one field short.
    if (!line.empty() && line.back() == sep) parts.emplace_back();
    return parts;
}

std::vector<Sprite> ReadInventory() {
    std::ifstream in(fs::path(UI_ART_SOURCE_DIR) / "inventory.csv");
    EXPECT_TRUE(in) << "inventory missing";
    std::vector<Sprite> sprites;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto f = Split(line, '|');
        if (f.size() != 6) {
            ADD_FAILURE() << "inventory row needs 6 fields: " << line;
            continue;
        }
        Sprite s{f[0], std::stoi(f[1]), std::stoi(f[2]), {}};
        std::stringstream b(f[3]);
        // Reads integers until one fails to parse, so a blank field leaves border empty, which
        // marks the sprite as not nine-sliced.
        for (int v; b >> v;) s.border.push_back(v);
        EXPECT_TRUE(s.border.empty() || s.border.size() == 4) << "border needs 4 numbers: " << line;
        sprites.push_back(s);
    }
    return sprites;
}

class ArtUiTest : public ::testing::Test {
protected:
    void SetUp() override { sprites = ReadInventory(); }
    std::vector<Sprite> sprites;
};

TEST_F(ArtUiTest, every_sprite_loads_at_its_listed_size_with_alpha_and_visible_pixels) {
    ASSERT_FALSE(sprites.empty());
    for (const auto& s : sprites) {
        SCOPED_TRACE(s.path);
        fs::path file = fs::path(GAME_GENERATED_RESOURCE_DIR) / (s.path + ".png");
        ASSERT_TRUE(fs::exists(file)) << file;
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        EXPECT_EQ(raw->w, s.width);
        EXPECT_EQ(raw->h, s.height);
        EXPECT_NE(raw->format->Amask, 0u) << "no alpha channel";
        // RGBA32 has the bytes in R, G, B, A order on every platform, so x * 4 + 3 below is the
        // alpha byte whatever format the file had.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(rgba, nullptr);
        int visible = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) visible += row[x * 4 + 3] > 32 ? 1 : 0;
        }
        SDL_FreeSurface(rgba);
        // More than one pixel in 50 must have alpha above 32: a 100x100 sprite needs at least 201.
        EXPECT_GT(visible, s.width * s.height / 50) << "sprite is (nearly) blank";
    }
}

TEST_F(ArtUiTest, nine_slice_borders_leave_a_stretchable_middle) {
    for (const auto& s : sprites) {
        if (s.border.empty()) continue;
        SCOPED_TRACE(s.path);
        // Strictly less, so at least one column is left to stretch: borders of 20 and 20 pass at
        // width 41 and fail at 40.
        EXPECT_LT(s.border[0] + s.border[2], s.width);
        EXPECT_LT(s.border[1] + s.border[3], s.height);
        for (int v : s.border) EXPECT_GT(v, 0);
    }
}

TEST_F(ArtUiTest, readme_table_lists_every_sprite_with_its_size) {
    std::ifstream in(fs::path(UI_ART_SOURCE_DIR) / "README.md");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    for (const auto& s : sprites) {
        std::string cell = "| `" + s.path + "` | " + std::to_string(s.width) + "x" + std::to_string(s.height) + " |";
        // The match is on exact text, spaces and backticks included, so a row laid out differently
        // counts as missing.
        EXPECT_NE(readme.find(cell), std::string::npos) << "README lacks the row for " << s.path;
    }
}

TEST(ArtUiMaterial, greyscale_material_names_its_shader) {
    std::ifstream in(fs::path(GAME_GENERATED_RESOURCE_DIR) / "Materials/UI-Grayscale.json");
    ASSERT_TRUE(in);
    auto json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json.value("shader", ""), "grayscale");
    EXPECT_DOUBLE_EQ(json["properties"].value("_GrayscaleAmount", 0.0), 1.0);
}

}  // namespace
