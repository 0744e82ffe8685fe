// Pictures from files on disk shown in image views, and the two loaders with
// caches of their own: what is cached, what is retried, what is logged.
#include <gtest/gtest.h>

#include <fstream>

#include "core/resource/ResourcesLoader.h"
#include "core/resource/ResourcesMgr.h"
#include "core/resource/iResourceManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"
#include "tests/core/FrameworkFixture.h"

namespace loadertest {

// Writes real files to a temporary folder, loads them through three resource loaders and checks
// which results are kept, retried or logged. The caches are static and outlive a test, so the
// fixtures empty iResourceManager or ResourcesLoader before and after each one. Image tests pass
// views as handles, which lets a load notice that its view has been destroyed. The other tests
// change a table between two loads, so the second result shows whether the cache or the file
// answered.
class PersistImageTest : public coretest::FrameworkTest {
protected:
    PersistImageTest() { iResourceManager::UnLoad(); }
    ~PersistImageTest() override { iResourceManager::UnLoad(); }

    // Binary mode keeps the encoded bytes intact on platforms that translate line ends. The stream
    // closes within the statement, so the file is complete when its path is returned.
    std::filesystem::path Picture(const std::string& name, int w, int h) {
        auto file = folder.Path() / name;
        std::ofstream(file, std::ios::binary) << test::MakePicture(w, h, 10, 200, 30);
        return file;
    }
    engine::Image* NewImage() { return engine::CreateNode("view")->AddComponent<engine::Image>(); }

    // Members are destroyed after the destructor body, so the cache is emptied while the folder
    // still exists.
    test::TempFolder folder{"persist-images"};
};

TEST_F(PersistImageTest, a_file_is_decoded_once_and_shown_whole_with_a_lower_left_pivot) {
    // Width and height differ, so swapping them would fail the size checks below.
    const auto file = Picture("photo.png", 12, 8);
    auto* first = NewImage();
    auto* second = NewImage();
    iResourceManager::LoadAndSetImage(file, engine::Handle<engine::Image>(first));
    iResourceManager::LoadAndSetImage(file, engine::Handle<engine::Image>(second));

    ASSERT_NE(first->GetSprite(), nullptr);
    EXPECT_EQ(first->GetSprite(), second->GetSprite()) << "cached by path";
    EXPECT_EQ(first->GetSprite()->w, 12);
    EXPECT_EQ(first->GetSprite()->h, 8);
    EXPECT_EQ(first->GetSprite()->pivotX, 0.0f);
    EXPECT_EQ(first->GetSprite()->pivotY, 0.0f);

    auto* raw = engine::CreateNode("raw")->AddComponent<engine::RawImage>();
    iResourceManager::LoadAndSetImage(file, engine::Handle<engine::RawImage>(raw));
    // The raw view gets the very texture behind the cached sprite, not a second decode of the
    // file.
    EXPECT_EQ(raw->texture, first->GetSprite()->texture);
}

TEST_F(PersistImageTest, a_gone_view_or_an_undecodable_file_changes_nothing) {
    const auto file = Picture("photo.png", 4, 4);
    auto* image = NewImage();
    // The handle is taken while the view is alive. After DestroyImmediate the raw pointer dangles,
    // and only the handle may be used.
    engine::Handle<engine::Image> handle(image);
    engine::DestroyImmediate(&image->GetNode());
    iResourceManager::LoadAndSetImage(file, handle);
    EXPECT_FALSE(iResourceManager::IsPersistImageCached(file)) << "nothing is read for a view that is gone";

    const auto broken = folder.Path() / "broken.png";
    std::ofstream(broken, std::ios::binary) << "not a picture";
    auto* view = NewImage();
    iResourceManager::LoadAndSetImage(broken, engine::Handle<engine::Image>(view));
    EXPECT_EQ(view->GetSprite(), nullptr);
    // A failed decode leaves no cache entry, and the view keeps its null sprite.
    EXPECT_FALSE(iResourceManager::IsPersistImageCached(broken));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "LoadAndSetImage: cannot decode broken.png"));
}

TEST_F(PersistImageTest, from_the_persist_folder_at_once_when_cached_else_as_a_task) {
    const auto file = Picture("photo.png", 4, 4);
    auto* image = NewImage();
    iResourceManager::SetSpriteFromPersistFolder(file, engine::Handle<engine::Image>(image));
    // The first call finds nothing cached and works as a task, so frames have to pass before the
    // sprite is there.
    Step(2);
    ASSERT_NE(image->GetSprite(), nullptr);

    auto* again = NewImage();
    auto none = iResourceManager::SetSpriteFromPersistFolder(file, engine::Handle<engine::Image>(again));
    // With the picture cached, the sprite is set within the call and the returned task has nothing
    // left to run, so no Step is needed.
    EXPECT_FALSE(none.IsRunning());
    EXPECT_EQ(again->GetSprite(), image->GetSprite());
}

class OwnCacheLoaderTest : public coretest::FrameworkTest {
protected:
    OwnCacheLoaderTest() { ResourcesLoader::Clear(); }
    ~OwnCacheLoaderTest() override { ResourcesLoader::Clear(); }
    coretest::TableFolder tables{{}, false};
};

TEST_F(OwnCacheLoaderTest, resources_loader_retries_a_miss_and_caches_a_hit) {
    EXPECT_EQ(ResourcesLoader::Load<std::string>("Config/Later"), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Can't find resouces: Config/Later"));
    // The table appears only after the first miss, so a successful second load proves that the
    // miss wasn't remembered.
    tables.Write("Config/Later", R"({"a": 1})");
    auto first = ResourcesLoader::Load<std::string>("Config/Later");
    ASSERT_NE(first, nullptr);
    tables.Write("Config/Later", R"({"a": 2})");
    // The file now holds 2, but the same pointer comes back, so the hit was served from the cache
    // without reading again.
    EXPECT_EQ(ResourcesLoader::Load<std::string>("Config/Later"), first);
}

TEST_F(OwnCacheLoaderTest, resources_mgr_lives_on_its_node_and_caches_only_when_asked) {
    ResourcesMgr* mgr = ResourcesMgr::GetInstance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->GetNode().Name(), "_ResourceMgr");
    EXPECT_EQ(ResourcesMgr::GetInstance(), mgr);

    // The second argument asks for caching. With false, the miss leaves nothing behind, and the
    // load after the write finds the new table.
    EXPECT_EQ(mgr->LoadResource<std::string>("Config/Gone", false), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path=Config/Gone"));
    tables.Write("Config/Gone", "{}");
    EXPECT_NE(mgr->LoadResource<std::string>("Config/Gone", false), nullptr) << "an uncached miss is tried again";

    EXPECT_EQ(mgr->LoadAsset("Prefabs/Nothing", true), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "ResourcesMgr/LoadAsset()/克隆资源不成功，请检查。 path=Prefabs/Nothing"));
}

}  // namespace loadertest
