// Name indexes and the cached resource loader, with the sprite path rules.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "CoreTestSupport.h"
#include "engine/render/Sprites.h"
#include "engine/storage/Resources.h"
#include "core/resource/IndexManager.h"
#include "core/resource/ResourceKinds.h"
#include "core/resource/iResourceManager.h"

namespace {

// Stands in for the engine's sprite until it exists: records every load.
struct FakeSprite {
    std::string path;
};

// Gives iResourceManager a loader for FakeSprite that notes each path it is asked for. Comparing
// loads_ with the calls made shows which were answered from the cache, without decoding a picture.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loader captures this and is kept in static state that outlives the fixture. TearDown
        // has to unregister it, or a later load would call into a destroyed object.
        iResourceManager::RegisterLoader<FakeSprite>("Sprite", [this](const std::string& path) {
            loads_.push_back(path);
            // The path is recorded before the result is chosen, so a load that yields null is
            // counted too.
            return path == "Images/missing" ? nullptr : std::make_shared<const FakeSprite>(FakeSprite{path});
        });
    }
    void TearDown() override { iResourceManager::UnregisterLoader<FakeSprite>(); }

    coretest::TableFolder tables_{coretest::SmallTables()};
    // Paths in the order they reached the loader. A cache hit adds nothing.
    std::vector<std::string> loads_;
};

TEST_F(ResourceTest, paths_bypass_the_indexes) {
    coretest::LogCapture log;
    EXPECT_EQ(IndexManager::Instance().getPrefabPath("Prefabs/UI/MainUI"), "Prefabs/UI/MainUI");
    // The literal is a single backslash, which marks a path just as a forward slash does. The
    // warning flag is on, yet no lookup takes place and nothing is logged.
    EXPECT_EQ(IndexManager::Instance().getSpritePath("Images\\x", true), "Images\\x");
    EXPECT_TRUE(log.Empty());
}

TEST_F(ResourceTest, names_are_looked_up_with_warnings_as_asked) {
    coretest::LogCapture log;
    EXPECT_EQ(IndexManager::Instance().getPrefabPath("MainUI"), "Prefabs/UI/MainUI");
    EXPECT_EQ(IndexManager::Instance().getSpritePath("img_fruit_1", true), "Images/Tiles/fruit/img_fruit_1");
    EXPECT_EQ(IndexManager::Instance().getSpritePath("absent", false), "");
    // Has to come before the lookups that warn, because the capture keeps collecting until the end
    // of the test. Up to here the flag was false or the name was found.
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(IndexManager::Instance().getSpritePath("absent", true), "");
    EXPECT_TRUE(log.Has("The jsondata dont have key:absent"));
    // getPrefabPath takes no flag and warns about an unknown name by itself.
    EXPECT_EQ(IndexManager::Instance().getPrefabPath("Other"), "");
    EXPECT_TRUE(log.Has("The jsondata dont have key:Other"));
    EXPECT_EQ(IndexManager::Instance().getSpritePath("", true), "");
}

TEST_F(ResourceTest, sprite_path_rules) {
    coretest::LogCapture log;
    // Three rules are tried in turn. A name in the index gives its indexed path, a name with a
    // slash is used as it is, and both may be cached. Another name gets "Images/" in front, so
    // btn_close becomes Images/btn_close, and isn't cached.
    auto indexed = iResourceManager::ResolveSprite("img_fruit_1");
    EXPECT_EQ(indexed.path, "Images/Tiles/fruit/img_fruit_1");
    EXPECT_TRUE(indexed.cached);
    auto fallback = iResourceManager::ResolveSprite("Common/photo_default");
    EXPECT_EQ(fallback.path, "Common/photo_default") << "a path goes through unchanged";
    EXPECT_TRUE(fallback.cached);
    auto unindexed = iResourceManager::ResolveSprite("btn_close");
    EXPECT_EQ(unindexed.path, "Images/btn_close");
    EXPECT_FALSE(unindexed.cached);
    // Checked before the empty name is resolved, since that one does log.
    EXPECT_TRUE(log.Empty()) << "no warning for a name the index lacks";
    EXPECT_EQ(iResourceManager::ResolveSprite("").path, "");
    EXPECT_TRUE(log.Has("cant find sprite:"));
}

TEST_F(ResourceTest, indexed_sprites_are_cached_and_fallbacks_are_not) {
    auto a = iResourceManager::LoadSprite<FakeSprite>("img_fruit_1");
    auto b = iResourceManager::LoadSprite<FakeSprite>("img_fruit_1");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    iResourceManager::LoadSprite<FakeSprite>("btn_close");
    iResourceManager::LoadSprite<FakeSprite>("btn_close");
    EXPECT_EQ(iResourceManager::LoadSprite<FakeSprite>(""), nullptr);
    // Five calls give three loads: one for the indexed sprite asked for twice, two for the
    // uncached fallback, and none for the empty name.
    EXPECT_EQ(loads_, (std::vector<std::string>{"Images/Tiles/fruit/img_fruit_1", "Images/btn_close",
                                                "Images/btn_close"}));
}

TEST_F(ResourceTest, misses_are_cached_too) {
    EXPECT_EQ(iResourceManager::Load<FakeSprite>("Images/missing"), nullptr);
    EXPECT_EQ(iResourceManager::Load<FakeSprite>("Images/missing"), nullptr);
    // The second call got its null from the cache. UnLoad forgets the miss, so the call after it
    // reaches the loader again and the count becomes 2.
    EXPECT_EQ(loads_.size(), 1u);
    iResourceManager::UnLoad();
    iResourceManager::Load<FakeSprite>("Images/missing");
    EXPECT_EQ(loads_.size(), 2u);
}

TEST_F(ResourceTest, text_loads_share_one_object_and_missing_text_is_not_retried) {
    auto a = iResourceManager::LoadTextAsset("Config/Common");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, iResourceManager::LoadTextAsset("Config/Common"));
    // Loading by type name shares the cache entry of the typed call, so the pointer is the same.
    EXPECT_EQ(iResourceManager::LoadFromResource("Config/Common", "TextAsset"), a);

    coretest::LogCapture log;
    EXPECT_EQ(iResourceManager::LoadTextAsset("Config/Nope"), nullptr);
    std::ofstream(tables_.Root() / "Config" / "Nope.json") << "{}";
    // With the file written and the engine's cache emptied, a null result can only come from
    // iResourceManager's own record of the miss. UnLoad removes that record.
    engine::Resources::ClearCache();
    EXPECT_EQ(iResourceManager::LoadTextAsset("Config/Nope"), nullptr) << "the miss stays cached";
    iResourceManager::UnLoad();
    EXPECT_NE(iResourceManager::LoadTextAsset("Config/Nope"), nullptr);
}

TEST_F(ResourceTest, unknown_types_are_errors) {
    coretest::LogCapture log;
    EXPECT_FALSE(iResourceManager::GetAssemblyType("MovieTexture"));
    // An unknown type name gives null and an error in the log before any resource of that kind can
    // be returned.
    EXPECT_EQ(iResourceManager::LoadFromResource("Video/intro", "MovieTexture"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Can not find type:MovieTexture"));
    EXPECT_EQ(iResourceManager::LoadAssets("Video/intro", "MovieTexture"), nullptr);
}

TEST_F(ResourceTest, materials_videos_and_fonts_load_by_path_once_and_misses_stay_missing) {
    tables_.Write("Materials/Grey", R"({"shader": "UI/Grayscale"})");
    // An output stream doesn't create missing folders, so they have to exist before the files are
    // written.
    std::filesystem::create_directories(tables_.Root() / "Video");
    std::filesystem::create_directories(tables_.Root() / "Fonts");
    // The contents are plain text, not real media. The loads below still succeed, so they depend
    // on the file being there and not on decoding it.
    std::ofstream(tables_.Root() / "Video" / "intro.mp4") << "clip";
    std::ofstream(tables_.Root() / "Fonts" / "Plain.ttf") << "font";
    // Both layers are emptied, so that neither answers from what it knew before these files were
    // written.
    engine::Resources::ClearCache();
    iResourceManager::UnLoad();

    auto material = iResourceManager::LoadMaterial("Materials/Grey");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->fields.value("shader", ""), "UI/Grayscale");
    EXPECT_EQ(material, iResourceManager::LoadMaterial("Materials/Grey"));
    auto clip = iResourceManager::LoadVideoClip("Video/intro");
    ASSERT_TRUE(clip);
    // Callers leave out the extension, and the loader finds the matching file.
    EXPECT_EQ(clip->file.filename(), "intro.mp4");
    auto font = iResourceManager::LoadFont("Fonts/Plain");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->file.filename(), "Plain.ttf");

    // The named forms hand out the same cached objects.
    struct Case {
        const char* path;
        const char* type;
        // A pointer to const void lets one table hold three resource types. Equality then compares
        // addresses, which is what shows that the object is shared.
        std::shared_ptr<const void> loaded;
    } cases[] = {{"Materials/Grey", "Material", material}, {"Video/intro", "VideoClip", clip}, {"Fonts/Plain", "Font", font}};
    for (const Case& c : cases) {
        EXPECT_TRUE(iResourceManager::GetAssemblyType(c.type)) << c.type;
        EXPECT_EQ(iResourceManager::LoadAssets(c.path, c.type), c.loaded) << c.type;
    }
    EXPECT_EQ(iResourceManager::LoadMaterial("Materials/None"), nullptr);
    EXPECT_EQ(iResourceManager::LoadVideoClip("Video/none"), nullptr);
    EXPECT_EQ(iResourceManager::LoadFont("Fonts/None"), nullptr);
}

// The engine keeps its own sprites (interface art for the run, a large picture
// while held); the resource cache must not hold them on top, or every tile and
// photo a closed screen loaded would stay.
TEST_F(ResourceTest, engine_sprites_and_textures_go_with_their_last_holder) {
    std::filesystem::create_directories(tables_.Root() / "Images");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (tables_.Root() / "Images" / "tile.png").string().c_str()), 0);
    // Saving doesn't release the surface, so it is freed here once the file is written.
    SDL_FreeSurface(s);
    engine::Resources::ClearCache();
    // The engine's sprite cache is separate from its resource cache, so it needs clearing too,
    // along with iResourceManager's.
    engine::Sprites::ClearCache();
    iResourceManager::UnLoad();

    auto sprite = iResourceManager::Load<engine::Sprite>("Images/tile");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(iResourceManager::Load<engine::Sprite>("Images/tile"), sprite) << "shared while held";
    // This was the last holder the test had. If the resource cache kept a reference of its own,
    // the sprite would stay alive and the next check would fail.
    sprite.reset();
    EXPECT_FALSE(engine::Sprites::IsCached("Images/tile"));

    // The same rule seen through the texture: once it is released, the picture behind it has to
    // leave the engine's cache as well.
    auto texture = iResourceManager::LoadTexture("Images/tile");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 300);
    texture.reset();
    EXPECT_FALSE(engine::Sprites::IsCached("Images/tile"));
    EXPECT_EQ(iResourceManager::Load<engine::Sprite>("Images/absent"), nullptr);
    EXPECT_TRUE(engine::Sprites::IsCached("Images/absent")) << "the engine remembers the miss";
    // Removes the remembered miss, so that it doesn't reach later tests.
    engine::Sprites::ClearCache();
}

}  // namespace
