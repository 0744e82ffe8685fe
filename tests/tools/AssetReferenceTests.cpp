// Every picture and sound the game names exists and loads: the photos of the
// photo table (full picture and preview), the sprite index, the backgrounds
// and placeholders, the sounds the game plays, and every sprite a template uses.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/data/Config.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"

namespace {

// Loads the picture at a resource path; the failure message names it.
::testing::AssertionResult PictureLoads(const std::string& path) {
    auto file = engine::Resources::Resolve(path, {".png", ".jpg", ".jpeg"});
    if (!file) return ::testing::AssertionFailure() << path << " is missing";
    if (!engine::Texture::FromFile(*file)) return ::testing::AssertionFailure() << path << " does not decode";
    return ::testing::AssertionSuccess();
}

TEST(AssetReferences, every_photo_of_the_table_has_its_picture_and_preview) {
    ASSERT_TRUE(Config::Instance().Init());
    auto photos = Config::Instance().GetPhotoConfigs();
    ASSERT_FALSE(photos.empty());
    for (const auto& photo : photos) {
        EXPECT_TRUE(PictureLoads(photo->AssetPath + "/" + photo->AssetName));
        EXPECT_TRUE(PictureLoads(photo->AssetPath + "/" + photo->PreviewAssetName));
    }
}

TEST(AssetReferences, every_sprite_index_entry_loads) {
    auto index = engine::Resources::LoadJson("Config/Index/SpriteIndex");
    ASSERT_TRUE(index);
    ASSERT_FALSE(index->empty());
    for (const auto& [name, path] : index->items()) EXPECT_TRUE(PictureLoads(path.get<std::string>())) << name;
}

TEST(AssetReferences, backgrounds_and_placeholders_exist) {
    // The background prefetch walks photo_bg_0 .. photo_bg_19.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(PictureLoads("Images/Bg/photo_bg_" + std::to_string(i)));
        EXPECT_TRUE(PictureLoads("Images/Bg/photo_bg_preview_" + std::to_string(i)));
    }
    EXPECT_TRUE(PictureLoads("Images/Common/photo_default"));
    EXPECT_TRUE(PictureLoads("Images/Bg/photo_default"));
    for (const char* special : {"Images/ItemBg/rocket", "Images/ItemBg/blackHole"}) EXPECT_TRUE(PictureLoads(special));
}

TEST(AssetReferences, every_sound_the_game_plays_loads) {
    for (const char* name : {"bg", "click", "clear", "coinfly", "rocket2", "bomb", "blackhole", "gameFinish",
                             "yinzhang", "chouka", "openbox2"}) {
        auto clip = engine::AudioClip::Load(std::string("Sound/") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0.0f) << name;
    }
}

// Every "sprite" or "texture" field in the templates, with where it stands.
void CollectSprites(const nlohmann::ordered_json& j, const std::string& where,
                    std::vector<std::pair<std::string, std::string>>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if ((key == "sprite" || key == "texture") && value.is_string() && !value.get<std::string>().empty()) {
                out.emplace_back(value.get<std::string>(), where);
            } else {
                CollectSprites(value, where, out);
            }
        }
    } else if (j.is_array()) {
        for (const auto& v : j) CollectSprites(v, where, out);
    }
}

TEST(AssetReferences, every_sprite_a_template_names_loads) {
    std::vector<std::pair<std::string, std::string>> sprites;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        auto dir = std::filesystem::path(GAME_RESOURCE_DIR) / folder;
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            auto j = nlohmann::ordered_json::parse(in, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << entry.path();
            CollectSprites(j, std::filesystem::relative(entry.path(), GAME_RESOURCE_DIR).string(), sprites);
        }
    }
    auto index = engine::Resources::LoadJson("Config/Index/SpriteIndex");
    for (const auto& [name, where] : sprites) {
        // Templates name sprites by resource path, by a name under Images/, or by a sprite index name.
        std::string path = name;
        if (index && index->contains(name)) path = (*index)[name].get<std::string>();
        bool found = engine::Resources::Resolve(path, {".png", ".jpg", ".jpeg"}).has_value() ||
                     engine::Resources::Resolve("Images/" + path, {".png", ".jpg", ".jpeg"}).has_value();
        EXPECT_TRUE(found) << where << " names the sprite \"" << name << "\", which does not exist";
    }
}

}  // namespace
