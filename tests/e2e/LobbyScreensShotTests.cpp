// Every screen the lobby opens, drawn through the real game and written as a
// PNG beside the build for a person to look at; probes check that each one
// shows what it should where it should.
#include "core/data/SaveModel.h"
#include "lobby/gallery/GalleryUI.h"
#include "lobby/settings/IntroductionUI.h"
#include "lobby/settings/LanguageUI.h"
#include "lobby/settings/SettingUI.h"
#include "lobby/spare/NoviceGuideUI.h"
#include "tests/e2e/LobbyPopUpFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/ViewUtils.h"

namespace lobby::test {
namespace {

class LobbyScreensShotTest : public LobbyPopUpTest {
protected:
    // A player with a few won photos, one liked and one disliked.
    void BootWithPhotos() {
        std::vector<PhotoPtr> photos;
        for (int id = 0; id < 8; ++id) {
            photos.push_back(LevelPhoto(id, id == 2 ? PhotoStatus::Heart : id == 5 ? PhotoStatus::Down : PhotoStatus::Own));
        }
        BootOwning(photos);
    }
};

TEST_F(LobbyScreensShotTest, each_screen_of_the_lobby) {
    BootWithPhotos();
    ASSERT_TRUE(Lobby());
    Tap("BottomArea/ShopBtn");
    Run(0.5);
    Shot("lobby_shop.png");
    Tap("BottomArea/LobbyBtn");

    Tap("SetBtn");
    auto settings = Open<SettingUI>();
    ASSERT_TRUE(settings);
    Run(0.5);
    Shot("settings.png");
    const Rgb on = PixelAt(810, 490);  // the sound switch's green face
    EXPECT_TRUE(on.g > 150 && on.r < 160 && on.b < 120) << on.r << "," << on.g << "," << on.b;

    TapIn(*settings, "LanguageBtn", 0.5);
    auto language = Open<LanguageUI>();
    ASSERT_TRUE(language);
    Shot("language.png");
    TapIn(*language, "btn_close", 0.5);

    TapIn(*settings, "IntroBtn", 0.5);
    auto intro = Open<IntroductionUI>();
    ASSERT_TRUE(intro);
    Shot("introduction.png");
    TapIn(*intro, "CloseBtn", 0.5);
    TapIn(*settings, "CloseBtn", 0.5);

    Tap("GalleryBtn");
    auto album = Open<GalleryUI>();
    ASSERT_TRUE(album);
    Run(0.5);
    Shot("album.png");
    const Rgb heart = PixelAt(949, 415);  // the heart on the liked third photo
    EXPECT_TRUE(heart.r > 200 && heart.g < 120 && heart.b < 140) << heart.r << "," << heart.g << "," << heart.b;
    TapIn(*album, "PhotoAlbum/Content/Scroll View/Viewport/Content/2/photo", 0.6);
    Shot("album_preview.png");
    const Rgb download = PixelAt(625, 1535);  // the green download button under the photo
    EXPECT_TRUE(download.g > 150 && download.r < 150 && download.b < 120) << download.r << "," << download.g << "," << download.b;
    // The tile-set list, which the album as the lobby opens it does not show,
    // in a list of its own over the album.
    ViewUtils::SetActive(album->Root(), "PhotoAlbum/PreviewContent", false);
    engine::Node* holder = album->Root()->CreateChild("TileSets");
    holder->Rect().sizeDelta = {960, 1700};
    auto* grid = holder->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {960, 360};
    grid->spacing = {0, 20};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    album->ShowGalleryList(holder);
    Run(0.3);
    Shot("album_tile_sets.png");
}

TEST_F(LobbyScreensShotTest, the_spare_screens) {
    BootWithPhotos();
    NoviceGuideUI::Create();
    Run(0.5);
    Shot("novice_guide.png");
    engine::Node* loading =
        ViewUtils::CreatePrefabAndSetParent(UIManager::GetInstance()->_CanTransformFront.Get(), "LoadingUI");
    ASSERT_TRUE(loading);
    Run(0.5);
    Shot("loading_panel.png");
}

}  // namespace
}  // namespace lobby::test
