// Saving sprites into a temporary pictures folder: the PNG in the album and
// in the data folder, one callback per request, failures reported as false
// and hostile names reduced to safe file names.
#include <stdlib.h>

#include <fstream>
#include <optional>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "core/gallery/SaveImageToGallery.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "engine/storage/DataDir.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/engine/EngineFixture.h"

namespace {

// Goes through encoded PNG bytes so that the sprite has a real texture whose pixels can be read
// back. The name matters too: the tests look for the saved file under it.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, int w, int h) {
    const std::string png = test::MakePicture(w, h, 10, 200, 90);
    auto sprite = engine::Sprite::Whole(engine::Texture::FromMemory(png.data(), png.size(), name));
    sprite->name = name;
    return sprite;
}

// Sends both outputs of a save, the pictures folder and the data folder, to temporary folders that
// a test can inspect.
class SaveImageToGalleryTest : public engine::test::EngineTest {
protected:
    SaveImageToGalleryTest() {
        // The value is copied into a string because the pointer from getenv may not survive the
        // setenv that follows. The optional keeps a variable that was unset apart from one that
        // was empty.
        if (const char* old = ::getenv("XDG_PICTURES_DIR")) oldPictures_ = old;
        ::setenv("XDG_PICTURES_DIR", pictures_.Path().c_str(), 1);
        engine::DataDir::Set(data_.Path());
    }
    ~SaveImageToGalleryTest() override {
        // The engine goes first, while the variable and the data folder still point at the
        // temporary folders, so nothing it does on the way out lands in the user's own pictures.
        engine.reset();
        if (oldPictures_) {
            ::setenv("XDG_PICTURES_DIR", oldPictures_->c_str(), 1);
        } else {
            ::unsetenv("XDG_PICTURES_DIR");
        }
        // The folder members are destroyed after this body, so the process-wide data folder must
        // stop naming one of them.
        engine::DataDir::Set({});
    }

    // The fixture does not create this folder; a save has to.
    std::filesystem::path Album() const { return pictures_ / "album"; }

    test::TempFolder pictures_{"pictures"};
    test::TempFolder data_{"data"};
    std::optional<std::string> oldPictures_;
    coretest::LogCapture log_;
};

TEST_F(SaveImageToGalleryTest, ASpriteIsSavedAsPngIntoTheAlbumAndTheDataFolder) {
    std::vector<bool> results;
    // The callback keeps a reference to results, so results has to outlive the Step that runs it.
    SaveImageToGallery::Instance()->SaveToGallery(MakeSprite("p12", 7, 5), [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.empty()) << "the caller hears back on a later frame";
    Step(1, 0.016);
    EXPECT_EQ(results, std::vector<bool>{true});

    SDL_Surface* saved = IMG_Load((Album() / "p12.png").c_str());
    ASSERT_TRUE(saved);
    // Width and height differ, so swapped dimensions would show.
    EXPECT_EQ(saved->w, 7);
    EXPECT_EQ(saved->h, 5);
    SDL_FreeSurface(saved);
    EXPECT_TRUE(std::filesystem::exists(data_ / "p12.png"));
    EXPECT_TRUE(log_.Has("<color=#E50000>====> SaveImage:" + (data_ / "p12.png").string() + "</color>"));
    EXPECT_TRUE(log_.Has("Image saved successfully: " + (Album() / "p12.png").string()));

    // Saving again overwrites the same file.
    SaveImageToGallery::Instance()->SaveToGallery(MakeSprite("p12", 3, 3), [&](bool ok) { results.push_back(ok); });
    Step(1, 0.016);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    saved = IMG_Load((Album() / "p12.png").c_str());
    ASSERT_TRUE(saved);
    // Width 3 instead of 7 proves that the second save replaced the picture under the same name.
    EXPECT_EQ(saved->w, 3);
    SDL_FreeSurface(saved);
}

TEST_F(SaveImageToGalleryTest, EachRequestKeepsItsOwnCallbackAndFailuresReportFalse) {
    // Where the data-folder copy would go is a folder: the write fails.
    std::filesystem::create_directories(data_ / "blocked.png");
    // A sprite with a name but no texture: there is nothing to encode, yet its callback must still
    // be answered.
    auto noPicture = std::make_shared<engine::Sprite>();
    noPicture->name = "empty";

    std::vector<std::pair<std::string, bool>> calls;
    auto* saver = SaveImageToGallery::Instance();
    // All requests are made before the first Step, so they wait together. Each callback records
    // its own name, which exposes an answer given to the wrong request.
    saver->SaveToGallery(MakeSprite("first", 4, 4), [&](bool ok) { calls.emplace_back("first", ok); });
    saver->SaveToGallery(noPicture, [&](bool ok) { calls.emplace_back("empty", ok); });
    saver->SaveToGallery(MakeSprite("blocked", 4, 4), [&](bool ok) { calls.emplace_back("blocked", ok); });
    // The typed empty pointer picks the sprite overload among those for sprites, views and files.
    // With no callback either, this request must pass without adding to calls.
    saver->SaveToGallery(std::shared_ptr<const engine::Sprite>{}, nullptr);
    Step(3, 0.016);
    // Answers come in request order, and the failure in the middle does not stop the request after
    // it. The test does not pin which of the three frames brings each one.
    const std::vector<std::pair<std::string, bool>> expected{{"first", true}, {"empty", false}, {"blocked", false}};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(std::filesystem::exists(Album() / "first.png"));
    // A failed copy into the data folder must leave nothing in the album either.
    EXPECT_FALSE(std::filesystem::exists(Album() / "blocked.png"));
}

TEST_F(SaveImageToGalleryTest, NamesThatAreNoPlainFileNamesFallBackToTheRequestNumber) {
    struct Case {
        const char* name;
        const char* file;
    };
    // The second argument of FileBaseName is the request number, here 7. Letters, digits, "_" and
    // "-" pass unchanged; the rows with a slash, a dot or a space, and the empty name, become
    // "photo_7".
    for (const Case c : {Case{"p12", "p12"}, Case{"photo_bg-3", "photo_bg-3"}, Case{"../x", "photo_7"},
                         Case{"a/b", "photo_7"}, Case{"", "photo_7"}, Case{"..", "photo_7"},
                         Case{"bad name", "photo_7"}}) {
        EXPECT_EQ(SaveImageToGallery::FileBaseName(c.name, 7), c.file) << c.name;
    }

    // Starts as false, so a callback that never runs fails the check as well.
    bool ok = false;
    SaveImageToGallery::Instance()->SaveToGallery(MakeSprite("../x", 2, 2), [&](bool result) { ok = result; });
    Step(1, 0.016);
    EXPECT_TRUE(ok);
    // Only the fallback name was written, in the two folders it belongs in.
    auto names = [](const std::filesystem::path& folder) {
        std::vector<std::string> found;
        // Directory order is unspecified, which does not matter while each folder is expected to
        // hold a single entry.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path().filename());
        return found;
    };
    // The number is 1 because this is the first save request of the test; the direct FileBaseName
    // calls above do not count. Another save placed before it would change the expected name.
    EXPECT_EQ(names(Album()), std::vector<std::string>{"photo_1.png"});
    EXPECT_EQ(names(data_.Path()), std::vector<std::string>{"photo_1.png"});
    // "../x" taken literally from the album would put x.png beside it, so the parent folder is
    // listed too.
    EXPECT_EQ(names(pictures_.Path()), std::vector<std::string>{"album"});
}

}  // namespace

namespace {

TEST_F(SaveImageToGalleryTest, AnImageViewIsSavedAtItsOwnSizeAndAFileUnderItsOwnName) {
    engine::Node* node = engine::CreateNode("view");
    // The fractions show that sizes are cut, not rounded: 20.7 by 11.2 must give 20 by 11, where
    // rounding would give 21. The 7 by 5 sprite shows that the view sets the size.
    node->Rect().sizeDelta = {20.7f, 11.2f};
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(MakeSprite("p3", 7, 5));
    std::vector<bool> results;
    SaveImageToGallery::Instance()->SaveToGallery(engine::Handle<engine::Image>(image),
                                                  [&](bool ok) { results.push_back(ok); });
    Step(1, 0.016);
    EXPECT_EQ(results, std::vector<bool>{true});
    SDL_Surface* saved = IMG_Load((Album() / "p3.png").c_str());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->w, 20) << "the view's size in whole pixels";
    EXPECT_EQ(saved->h, 11);
    SDL_FreeSurface(saved);

    const auto file = data_ / "ready.png";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // save reads it.
    std::ofstream(file, std::ios::binary) << test::MakePicture(4, 4, 1, 2, 3);
    SaveImageToGallery::Instance()->SaveToGallery(file, [&](bool ok) { results.push_back(ok); });
    SaveImageToGallery::Instance()->SaveToGallery(data_ / "missing.png", [&](bool ok) { results.push_back(ok); });
    Step(1, 0.016);
    // The first true is left from the view's save above; the file requests add true for ready.png
    // and false for the missing one.
    EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(std::filesystem::exists(Album() / "ready.png"));
}

TEST_F(SaveImageToGalleryTest, ReadableCopiesAreNewTexturesAndAGoneViewGivesNone) {
    auto sprite = MakeSprite("p4", 6, 2);
    auto copy = SaveImageToGallery::MakeTextureReadable(sprite->texture.get());
    ASSERT_NE(copy, nullptr);
    // Compares pointers: the copy must be a new texture, not another reference to the sprite's
    // own.
    EXPECT_NE(copy, sprite->texture);
    EXPECT_EQ(copy->Width(), 6);
    EXPECT_EQ(SaveImageToGallery::MakeTextureReadable(nullptr), nullptr);
    EXPECT_EQ(SaveImageToGallery::GetImageTexture(nullptr), nullptr);
}

}  // namespace
