// The game screen's play counters through the real game: every new game
// screen (a restart too) counts a start, a won normal level counts a win and
// reports the remote level, reward and special levels count their plays, and
// the milestones reach analytics once the services have started.
#include <algorithm>

#include "core/data/Config.h"
#include "engine/storage/Prefs.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/social/SocialSdk.h"
#include "play/model/Board.h"
#include "services/sdk/SDKManager.h"
#include "support/JsonLines.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace play::test {
namespace {

int EventCount(const std::string& name) {
    const auto names = ::test::EventNames(::test::ReadJsonLines(platform::AnalyticsService::EventFile()));
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class GameScreenCountersTest : public GameScreenTest {
protected:
    void Win(GameUI& ui) {
        for (int matches = 0; !ui.BoardModel().LinkablePairs().empty() && matches < 100; ++matches) {
            const auto pair = ui.BoardModel().LinkablePairs().front();
            TapPair(pair);
        }
        ASSERT_TRUE(ui.Won());
    }
};

TEST_F(GameScreenCountersTest, every_new_game_screen_counts_a_start_and_a_restart_is_one) {
    Boot();  // a new player: the loader has started the services before the tutorial level opens
    Run(2.0);
    ASSERT_EQ(SDKManager::GetStartGameCount(), 1);
    EXPECT_EQ(EventCount("zf_startgame1"), 1);
    EXPECT_EQ(EventCount("zf_login1"), 1) << "the services started on the first day";

    auto ui = OpenLevel(3);
    EXPECT_EQ(SDKManager::GetStartGameCount(), 2);
    EXPECT_EQ(EventCount("zf_startgame2"), 1);
    EXPECT_EQ(EventCount("zf_startgame_first2"), 1);

    ui->BackToGame(std::string(GameModel::BACK_GAME_RESTART));
    Run(1.0);
    EXPECT_EQ(SDKManager::GetStartGameCount(), 3) << "the restart opened a new game screen";
    EXPECT_EQ(EventCount("zf_startgame3"), 1);

    Boot();  // the next run of the same player resumes its level
    Run(2.0);
    EXPECT_EQ(SDKManager::GetStartGameCount(), 3) << "a returning player starts in the lobby";
    EXPECT_EQ(engine::Prefs::GetInt("LoginGameCountKey0", -1), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("LoginGameCountKey1")) << "the same day is one login day";
}

TEST_F(GameScreenCountersTest, a_won_normal_level_counts_a_win_and_the_remote_level_is_reported) {
    Boot();
    Run(2.0);
    auto five = OpenLevel(5);
    Win(*five);
    EXPECT_EQ(SDKManager::GetWinGameCount(), 1);
    EXPECT_EQ(EventCount("zf_win1"), 1);
    EXPECT_EQ(EventCount("level_up"), 0) << "the default level to report is 6";

    auto six = OpenLevel(6);
    Win(*six);
    EXPECT_EQ(SDKManager::GetWinGameCount(), 2);
    EXPECT_EQ(EventCount("level_up"), 1);
    EXPECT_EQ(platform::SocialSdk::EventCount("fb_mobile_level_achieved"), 1);
}

TEST_F(GameScreenCountersTest, reward_and_special_levels_count_their_plays) {
    Boot();
    Run(2.0);
    TestPlayer().CurGameLevelType = GameLevelType::REWARDS;
    OpenLevel(5);
    EXPECT_EQ(engine::Prefs::GetInt("rw_level"), 1);
    EXPECT_EQ(EventCount("rw_level_1"), 1);

    const auto specials = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::SPECIAL);
    ASSERT_FALSE(specials.empty());
    const auto topic = Config::Instance().GetSpecailNameConfigById(specials.front()->OneLevelCategory);
    ASSERT_TRUE(topic);
    std::string key = topic->SpecailName;
    std::erase(key, ' ');
    auto& stored = SaveModel::GetPlayer().currentLevel;
    stored->CurGameLevelType = GameLevelType::SPECIAL;
    stored->curPhoto = specials.front();
    GameUI::Create();
    Run(1.0);
    EXPECT_EQ(engine::Prefs::GetInt("tp_level"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ck_" + key), 1);
    EXPECT_EQ(EventCount("tp_level_1"), 1);
    EXPECT_EQ(EventCount("ck_" + key + "_1"), 1);
}

}  // namespace
}  // namespace play::test
