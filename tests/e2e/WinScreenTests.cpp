// The win screen through the real game: a level won by tapping pairs opens
// it once every star has arrived; it grants the photo at once, pays its gold
// once (claim, double claim, the tutorial's own claim), keeps an earlier
// like or dislike mark, saves only the real picture, and leaves once.
#include <SDL.h>

#include <algorithm>

#include "core/data/SaveModel.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/win/WinHooks.h"
#include "play/win/WinUI.h"
#include "tests/e2e/GameScreenFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/HintUI.h"

namespace play::test {
namespace {

class WinScreenTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        captureWins = false;
        WinHooks::Reset();
        WinHooks::Get().saveToGallery = [this](std::shared_ptr<engine::Sprite> sprite, const std::string& name,
                                               WinHooks::Done done) {
            saved.push_back({sprite, name});
            done(gallerySucceeds);
        };
    }
    void TearDown() override {
        WinHooks::Reset();
        GameScreenTest::TearDown();
    }

    std::shared_ptr<WinUI> Win() {
        std::shared_ptr<WinUI> win;
        UIManager::TryGetAView(win);
        return win;
    }
    int OpenWinScreens() {
        int n = 0;
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) n += std::dynamic_pointer_cast<WinUI>(ui) != nullptr;
        return n;
    }
    // Plays the open level to an empty board, then waits for the stars.
    void PlayBoard() {
        auto ui = Screen();
        ASSERT_TRUE(ui);
        int matches = 0;
        while (!ui->CanLinkList().empty() && matches < 100) {
            const auto pair = ui->CanLinkList().front();
            TapPair(*pair[0], *pair[1]);
            ++matches;
        }
        ASSERT_TRUE(ui->Won());
        score = ui->Score();
        remain = ui->Level().levelRemainTime;
        EXPECT_FALSE(Win()) << "the win screen waits for the last star";
        Run(4.0);
    }
    engine::Node* Node(const std::string& path) { return Win() ? Win()->FindAChild(path) : nullptr; }
    std::string TextOf(const std::string& path) {
        engine::Node* n = Node(path);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    bool Shown(const std::string& path) {
        engine::Node* n = Node(path);
        return n != nullptr && n->ActiveInHierarchy();
    }
    void Tap(const std::string& path) {
        engine::Node* n = Node(path);
        ASSERT_NE(n, nullptr) << path;
        engine::UiSystem::Tap(*n);
        app->Frame();
    }
    int Gold() const { return SaveModel::GetPlayer().gold; }
    PhotoPtr Owned(int id) {
        for (const auto& p : SaveModel::GetPlayer().ownPhotoIds)
            if (p && p->ID == id) return p;
        return nullptr;
    }

    struct Saved {
        std::shared_ptr<engine::Sprite> sprite;
        std::string name;
    };
    std::vector<Saved> saved;
    bool gallerySucceeds = true;
    int score = 0;
    int remain = 0;
};

TEST_F(WinScreenTest, a_won_level_grants_the_photo_pays_the_claim_once_and_continues_to_the_next_level) {
    Boot();
    OpenLevel(2);
    const PhotoPtr photo = Screen()->Level().curPhoto;
    ASSERT_TRUE(photo);
    const int goldBefore = Gold();
    PlayBoard();

    auto win = Win();
    ASSERT_TRUE(win);
    EXPECT_EQ(OpenWinScreens(), 1);
    EXPECT_EQ(win->level, 2);
    // Granted and stored the moment it opened, before any gold.
    ASSERT_TRUE(Owned(photo->ID));
    EXPECT_EQ(Owned(photo->ID)->Status, PhotoStatus::Own);
    const auto stored = StoredRecord()["ownPhotoIds"];
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [&](const auto& p) { return p["ID"] == photo->ID; }));
    EXPECT_EQ(Gold(), goldBefore);

    const int base = score / 3 + remain / 8;
    EXPECT_EQ(win->totalAddGoldValue, base);
    EXPECT_EQ(TextOf("Content/SpinnerContent/Coins/Text"), std::to_string(base));
    EXPECT_FALSE(Shown("Content/SpinnerContent/AdBtn/ad"));
    EXPECT_FALSE(Shown("Content/Buttons"));

    Run(2.0);  // the spinner content has faded in
    EXPECT_EQ(TextOf("Content/SpinnerContent/AdBtn/num"), "X" + std::to_string(win->Multiplier()));
    Tap("Content/SpinnerContent/NothanksBtn");
    EXPECT_EQ(Gold(), goldBefore + base);
    EXPECT_EQ(StoredRecord()["gold"].get<int>(), goldBefore + base);
    EXPECT_FALSE(Shown("Content/SpinnerContent"));
    EXPECT_TRUE(Shown("Content/Buttons"));
    // A second tap, or a double claim after it, pays nothing more.
    win->OnClickClaim();
    win->OnClickDoubleClaim();
    Run(5.0);
    EXPECT_EQ(Gold(), goldBefore + base);
    EXPECT_EQ(TextOf("Content/SpinnerContent/TopArea/Gold/Text"), std::to_string(goldBefore + base));

    EXPECT_TRUE(Shown("Content/Buttons/ReStartBtn"));
    EXPECT_FALSE(Shown("Content/Buttons/BackHomeBtn"));
    auto before = Screen();
    Tap("Content/Buttons/ReStartBtn");
    Run(1.0);
    EXPECT_FALSE(Win());
    ASSERT_TRUE(Screen());
    EXPECT_NE(Screen(), before);
    EXPECT_EQ(Screen()->Level().level, 3);
}

TEST_F(WinScreenTest, the_double_claim_pays_the_multiplier_shown_at_the_tap_after_the_video) {
    Boot();
    OpenLevel(2);
    const int goldBefore = Gold();
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    Run(2.3);
    const int m = win->Multiplier();
    ASSERT_EQ(m, WinUI::MultiplierAt(win->currentAngle) ? WinUI::MultiplierAt(win->currentAngle) : m);
    Tap("Content/SpinnerContent/AdBtn");
    const int shown = win->Multiplier();
    const float angle = win->currentAngle;
    EXPECT_FALSE(Shown("Content/SpinnerContent/NothanksBtn"));
    std::shared_ptr<AdLoadingUI> loading;
    EXPECT_TRUE(UIManager::TryGetAView(loading)) << "the ad-loading overlay stands for the video";
    win->OnClickClaim();  // the claim is gone while the video plays
    Run(1.5);
    EXPECT_FLOAT_EQ(win->currentAngle, angle) << "the needle stopped at the tap";
    EXPECT_FALSE(UIManager::TryGetAView(loading));
    EXPECT_EQ(Gold(), goldBefore) << "paid when the coin text has counted up";
    Run(2.0);
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue * shown);
    EXPECT_EQ(TextOf("Content/SpinnerContent/Coins/Text"), std::to_string(win->totalAddGoldValue * shown));
    EXPECT_FALSE(Shown("Content/Buttons"));
    Run(3.0);
    EXPECT_TRUE(Shown("Content/Buttons"));
    win->OnClickDoubleClaim();
    win->OnClickClaim();
    Run(4.0);
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue * shown);
}

TEST_F(WinScreenTest, a_video_that_fails_pays_nothing_and_gives_the_claim_back) {
    Boot();
    OpenLevel(2);
    const int goldBefore = Gold();
    PlayBoard();
    WinHooks::Get().showRewardAndRetry = [](const std::string&, WinHooks::Done done) { done(false); };
    auto win = Win();
    ASSERT_TRUE(win);
    Run(2.3);
    Tap("Content/SpinnerContent/AdBtn");
    EXPECT_EQ(Gold(), goldBefore);
    EXPECT_TRUE(Shown("Content/SpinnerContent/NothanksBtn"));
    const float angle = win->currentAngle;
    Run(0.5);
    EXPECT_NE(win->currentAngle, angle) << "the needle swings again";
    Tap("Content/SpinnerContent/NothanksBtn");
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue);
}

TEST_F(WinScreenTest, the_tutorial_claims_by_itself_once_without_the_needle) {
    Boot();  // the first run opens the tutorial level
    ASSERT_EQ(Screen()->Level().level, 1);
    const int goldBefore = Gold();
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->level, 1);
    Run(2.0);
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue);
    EXPECT_FALSE(Shown("Content/SpinnerContent"));
    EXPECT_TRUE(Shown("Content/Buttons"));
    win->OnClickClaim();
    win->OnClickDoubleClaim();
    Run(4.0);
    EXPECT_EQ(Gold(), goldBefore + win->totalAddGoldValue);
}

TEST_F(WinScreenTest, home_leaves_once_and_chooses_the_next_game_once) {
    Boot();
    OpenLevel(3);
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    Run(2.0);
    win->OnClickClaim();
    app->Frame();
    // Level 3 leads to the special topics: home only, until the reward-level offer was seen.
    EXPECT_FALSE(Shown("Content/Buttons/ReStartBtn"));
    EXPECT_TRUE(Shown("Content/Buttons/BackHomeBtn"));
    SaveModel::GetPlayer().guideTypes.push_back(GuideType::REWARD_LEVEL_PLAY);
    win->Refresh();
    EXPECT_TRUE(Shown("Content/Buttons/ReStartBtn"));
    EXPECT_FALSE(Shown("Content/Buttons/BackHomeBtn"));

    int lobbies = 0, choices = 0;
    UIManager::hooks.createMainUI = [&] { ++lobbies; };
    auto next = WinHooks::Get().nextLevelPhoto;
    WinHooks::Get().nextLevelPhoto = [&, next] {
        ++choices;
        return next();
    };
    Tap("Content/Buttons/BackBtn");
    win->OnClickHome();
    win->OnClickContinue();
    win->Close();
    Run(0.5);
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(choices, 1);
    EXPECT_FALSE(Win());
    EXPECT_EQ(SaveModel::GetPlayer().CurGameLevelType, GameLevelType::NORMAL) << "level 4 is not a reward level";
}

TEST_F(WinScreenTest, a_photo_won_again_keeps_its_like_or_dislike_mark) {
    Boot();
    const PhotoPtr base = SaveModel::GetPlayer().curPhoto;
    ASSERT_TRUE(base);
    struct Case {
        PhotoStatus before, after;
        bool heart, down;
    } cases[] = {
        {PhotoStatus::Heart, PhotoStatus::Heart, true, false},
        {PhotoStatus::Down, PhotoStatus::Down, false, true},
        {PhotoStatus::Unknown, PhotoStatus::Own, false, false},  // handed out, not yet won
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Save& save = SaveModel::GetPlayer();
        auto mine = std::make_shared<Photo>(*base);
        mine->Status = c.before;
        std::erase_if(save.ownPhotoIds, [&](const PhotoPtr& p) { return p && p->ID == base->ID; });
        save.ownPhotoIds.push_back(mine);
        save.curPhoto = std::make_shared<Photo>(*base);  // the level's own copy, as loaded
        save.curPhoto->Status = PhotoStatus::Unknown;
        OpenLevel(2);
        PlayBoard();
        auto win = Win();
        ASSERT_TRUE(win);
        EXPECT_EQ(Owned(base->ID)->Status, c.after);
        Run(2.0);
        win->OnClickClaim();
        app->Frame();
        EXPECT_EQ(Shown("Content/Buttons/HeartBtn/Selected"), c.heart);
        EXPECT_EQ(Shown("Content/Buttons/DownBtn/Selected"), c.down);
        win->OnClickLike();
        win->OnClickDislike();
        EXPECT_EQ(Owned(base->ID)->Status, PhotoStatus::Down) << "the two marks replace each other";
        EXPECT_TRUE(Shown("Content/Buttons/DownBtn/Selected"));
        EXPECT_FALSE(Shown("Content/Buttons/HeartBtn/Selected"));
        win->OnClickContinue();
        Run(0.5);
        EXPECT_EQ(Owned(base->ID)->Status, PhotoStatus::Down);
        const auto stored = StoredRecord()["ownPhotoIds"];
        auto entry = std::find_if(stored.begin(), stored.end(), [&](const auto& p) { return p["ID"] == base->ID; });
        ASSERT_NE(entry, stored.end());
        EXPECT_EQ((*entry)["Status"].get<int>(), static_cast<int>(PhotoStatus::Down));
    }
}

TEST_F(WinScreenTest, download_saves_only_the_real_picture_and_shows_the_outcome) {
    Boot();
    OpenLevel(2);
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->PhotoLoaded());
    Run(2.0);
    win->OnClickClaim();
    app->Frame();
    auto* download = Node("Content/Buttons/DownloadBtn")->GetComponent<engine::Button>();
    EXPECT_TRUE(download->interactable);

    struct Case {
        bool succeeds;
        const char* toast;
    } cases[] = {{true, "Success"}, {false, "permission"}};
    for (const Case& c : cases) {
        gallerySucceeds = c.succeeds;
        saved.clear();
        Tap("Content/Buttons/DownloadBtn");
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].sprite, win->_bgSprite);
        EXPECT_NE(saved[0].sprite, engine::Sprites::Load(WinUI::kPreviewFallback));
        EXPECT_EQ(saved[0].name, win->photo->AssetName);
        std::shared_ptr<HintUI> toast;
        ASSERT_TRUE(UIManager::TryGetAView(toast));
        EXPECT_NE(toast->content.find(c.toast), std::string::npos) << toast->content;
        Run(2.5);
    }
}

TEST_F(WinScreenTest, a_photo_that_cannot_be_loaded_is_never_saved) {
    Boot();
    auto missing = std::make_shared<Photo>(*SaveModel::GetPlayer().curPhoto);
    missing->ID = 99999;
    missing->AssetName = "no_such_photo";
    missing->PreviewAssetName = "no_such_preview";
    SaveModel::GetPlayer().curPhoto = missing;
    OpenLevel(2);
    PlayBoard();
    auto win = Win();
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->PhotoLoaded());
    Run(2.0);
    win->OnClickClaim();
    app->Frame();
    EXPECT_FALSE(Node("Content/Buttons/DownloadBtn")->GetComponent<engine::Button>()->interactable);
    Tap("Content/Buttons/DownloadBtn");
    win->OnClickDownload();
    EXPECT_TRUE(saved.empty());
    auto* photo = Node("Content/phpto_bg/photo")->GetComponent<engine::Image>();
    EXPECT_EQ(photo->GetSprite(), engine::Sprites::Load(WinUI::kPreviewFallback)) << "the packed stand-in is shown";
    ASSERT_TRUE(Owned(99999)) << "the photo is granted all the same";
}

}  // namespace
}  // namespace play::test
