// The reward-level offer and the surprise reward through the real game: a
// reward level opens its offer once with the reward photo (with the tip and
// the guide on level 5, without them on level 10); Play makes that photo the
// level's own, records the guide step, and a win grants it; leaving and
// resuming the level does not offer it again. The surprise reward pays one
// drawn amount once. Screenshots of both pop-ups.
#include <algorithm>

#include "core/data/GameEnums.h"
#include "engine/ui/Text.h"
#include "lobby/gold/GetGoldUI.h"
#include "play/end/PauseUI.h"
#include "play/end/RebornUI.h"
#include "play/end/RewardLevelUI.h"
#include "play/end/SurpriseRewardUI.h"
#include "play/model/Board.h"
#include "tests/e2e/GamePopUpFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/ScreenOpeners.h"

namespace play::test {
namespace {

bool HasGuide(const nlohmann::json& record) {
    for (const auto& g : record["guideTypes"]) {
        if (g == static_cast<int>(GuideType::REWARD_LEVEL_PLAY)) return true;
    }
    return false;
}

class RewardLevelTest : public GamePopUpTest {
protected:
    // The player reaches the reward level before `level`, as the win screen leaves it.
    std::shared_ptr<RewardLevelUI> OpenRewardLevel(int level) {
        Save& player = TestPlayer();
        SaveModel::ClearCurrentLevel();
        player.CurGameLevelType = GameLevelType::REWARDS;
        OpenLevel(level);
        Run(1.0);
        return Open<RewardLevelUI>();
    }
};

TEST_F(RewardLevelTest, level_5_offers_the_reward_photo_once_with_its_guide_and_a_win_grants_that_photo) {
    Boot();
    auto offer = OpenRewardLevel(5);
    ASSERT_TRUE(offer) << "the reward level opens its offer";
    ASSERT_TRUE(offer->photo);
    EXPECT_EQ(offer->photo->Category, PhotoCategory::REWARDS);
    const int photoId = offer->photo->ID;
    EXPECT_EQ(offer->level, 5);
    EXPECT_TRUE(Shows(*offer, "Content/TipText"));
    EXPECT_EQ(TextOf(*offer, "Content/TipText"), "Get a unique photo after winning the next level");
    EXPECT_EQ(TextOf(*offer, "Content/PlayBtn/Text"), "Play");
    EXPECT_TRUE(Shows(*offer, "NewGuideUI")) << "the guide points at Play";
    EXPECT_FALSE(Shows(*offer, "Content/PlayBtn/Icon"));
    for (const char* hidden : {"Content/AdBtn", "Content/GemBtn", "Content/SkipBtn"}) EXPECT_FALSE(Shows(*offer, hidden));
    EXPECT_TRUE(offer->bgSprite) << "the preview arrived";
    EXPECT_EQ(TextOf(*Screen(), "TopArea/Level/Text"), "5");
    Run(0.5);
    Shot("reward_level.png");

    engine::UiSystem::Tap(*offer->FindAChild("Content/PlayBtn"));
    engine::UiSystem::Tap(*offer->FindAChild("Content/PlayBtn"));
    app->Frame();
    Run(2.0);
    EXPECT_FALSE(Open<RewardLevelUI>()) << "played: the offer does not open again";
    const auto stored = StoredRecord();
    EXPECT_TRUE(HasGuide(stored)) << "the guide step is recorded";
    EXPECT_TRUE(stored["ShownRewardsLevel"].get<bool>());
    auto game = Screen();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->Level().curPhoto);
    EXPECT_EQ(game->Level().curPhoto->ID, photoId) << "the level plays for the reward photo";
    EXPECT_EQ(TextOf(*game, "TopArea/Level/Text"), "5");

    // Home from the pause pop-up and back: no second offer.
    Tap(*game, "PauseBtn");
    auto pause = Open<PauseUI>();
    ASSERT_TRUE(pause);
    Tap(*pause, "HomeBtn");
    Run(1.0);
    PlayFromLobby();
    Run(1.5);
    EXPECT_FALSE(Open<RewardLevelUI>());
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->Level().curPhoto->ID, photoId);

    // Won: the reward photo is the one granted, and the level stays where it was.
    auto ui = Screen();
    for (int i = 0; i < 100 && !ui->BoardModel().LinkablePairs().empty(); ++i) TapPair(ui->BoardModel().LinkablePairs().front());
    ASSERT_TRUE(ui->Won());
    // The time running out once the level is won asks for no revive.
    ui->GameOver();
    app->Frame();
    EXPECT_FALSE(Open<RebornUI>());
    Run(4.0);
    const auto& owned = SaveModel::GetPlayer().ownPhotoIds;
    auto granted = std::find_if(owned.begin(), owned.end(), [&](const PhotoPtr& p) { return p && p->ID == photoId; });
    ASSERT_NE(granted, owned.end()) << "the reward photo is owned";
    EXPECT_EQ((*granted)->Category, PhotoCategory::REWARDS);
    EXPECT_EQ((*granted)->Status, PhotoStatus::Own);
    EXPECT_EQ(SaveModel::GetPlayer().level, 5) << "a reward level does not raise the level";
}

TEST_F(RewardLevelTest, level_10_offers_without_tip_or_guide_and_the_play_button_keeps_its_icon) {
    Boot();
    auto offer = OpenRewardLevel(10);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->level, 10);
    EXPECT_FALSE(Shows(*offer, "Content/TipText"));
    EXPECT_FALSE(Shows(*offer, "NewGuideUI"));
    EXPECT_TRUE(Shows(*offer, "Content/PlayBtn/Icon"));
    EXPECT_TRUE(Shows(*offer, "Content/PlayBtn"));
    Tap(*offer, "Content/PlayBtn");
    Run(1.5);
    EXPECT_FALSE(Open<RewardLevelUI>());
    EXPECT_TRUE(HasGuide(StoredRecord())) << "any first Play records the step";

    // Lost and started again: the cleared snapshot offers it again.
    SaveModel::ClearCurrentLevel();
    TestPlayer().CurGameLevelType = GameLevelType::REWARDS;
    GameUI::Create();
    Run(2.0);
    EXPECT_TRUE(Open<RewardLevelUI>());
}

TEST_F(RewardLevelTest, the_surprise_reward_pays_one_drawn_amount_once_and_runs_its_action_when_the_reward_closes) {
    Boot();
    TestPlayer().gold = 0;
    SaveModel::ForceStorageSave();
    OpenLevel(5);
    int closed = 0;
    ASSERT_TRUE(ScreenOpeners::Open("SurpriseRewardUI", std::function<void()>([&] { ++closed; })));
    Run(0.5);
    auto surprise = Open<SurpriseRewardUI>();
    ASSERT_TRUE(surprise);
    EXPECT_EQ(TextOf(*surprise, "TitleText"), "Lucky Reward");
    EXPECT_EQ(TextOf(*surprise, "HintText"), "Pick your level gift!") << "the English table's text";
    ASSERT_EQ(surprise->luckyRewards.size(), 4u) << "the packed table's entries";
    Shot("surprise_reward.png");

    // A table with nothing to draw grants nothing and stays open.
    const auto table = surprise->luckyRewards;
    surprise->luckyRewards = {{10, 0}};
    Tap(*surprise, "Gift1");
    EXPECT_TRUE(Open<SurpriseRewardUI>());
    EXPECT_EQ(SaveModel::GetPlayer().gold, 0);

    surprise->luckyRewards = table;
    engine::UiSystem::Tap(*surprise->FindAChild("Gift2"));
    engine::UiSystem::Tap(*surprise->FindAChild("Gift3"));
    app->Frame();
    EXPECT_FALSE(Open<SurpriseRewardUI>());
    const int gold = SaveModel::GetPlayer().gold;
    EXPECT_TRUE(gold == 50 || gold == 100 || gold == 200 || gold == 500) << gold;
    EXPECT_EQ(StoredRecord()["gold"], gold);
    auto reward = Open<GetGoldUI>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(closed, 0);
    engine::UiSystem::Tap(*reward->Root());
    Run(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(SaveModel::GetPlayer().gold, gold) << "paid once";
}

}  // namespace
}  // namespace play::test
