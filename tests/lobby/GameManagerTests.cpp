// The game manager: the next photos as a table of owned sets, the repeat
// counter and its milestone events, Init running once, the click sound of a
// pressed button and Back quitting.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <set>

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "lobby/hall/GameManager.h"
#include "services/analytics/AnalyticsRun.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/framework/UIManager.h"
#include "tests/support/SaveModelTestAccess.h"

namespace test {
namespace {

// Checks how the GameManager singleton picks photos, counts repeats, opens the first view, fills
// backgrounds and answers Back. Each test starts from wiped prefs, reset input and a new save, and
// the destructor puts the global hooks back. Own prepares what the player has, the tests then ask
// the manager, and results are read from return values, prefs, callbacks or the recorded analytics
// events.
class GameManagerTest : public AnalyticsRun {
protected:
    GameManagerTest() {
        // The repeat counter lives in the prefs, so a leftover value would spoil the exact counts
        // expected below.
        engine::Prefs::DeleteAll();
        engine::Input::Reset();
        EXPECT_TRUE(Config::Instance().Init());
        SaveModelTestAccess::Slot().reset();
        SaveModel::CreateSave();
    }
    // Tests install lambdas that capture their local variables by reference. Left in place, the
    // screen openers and the quit hook would point at dead locals in the next test.
    ~GameManagerTest() override {
        UIManager::hooks = {};
        ScreenOpeners::Clear();
        Vorn3D::GameManager::quitApplication = [] { engine::Input::RequestQuit(); };
        engine::Input::Reset();
    }
    Vorn3D::GameManager& Manager() { return *Vorn3D::GameManager::Instance(); }

    // Owning takes two steps: the status on the config row and the entry in the save. An id
    // without a row is skipped silently, so a mistyped id shows up only as a wrong pick later.
    void Own(std::initializer_list<int> ids) {
        for (int id : ids) {
            for (const auto& row : Config::Instance().GetPhotoConfigs()) {
                if (row->ID == id) {
                    row->Status = PhotoStatus::Own;
                    SaveModel::AddOwnPhotoIds(row);
                }
            }
        }
    }
    std::vector<std::string> RepeatEvents() {
        std::vector<std::string> names;
        for (const auto& r : Records()) {
            auto name = r.value("event", "");
            // rfind with position 0 matches at the start only, which makes it a prefix test.
            // Records without an event name read as an empty string and drop out.
            if (name.rfind("ph_repeat_used", 0) == 0) names.push_back(name);
        }
        return names;
    }
};

TEST_F(GameManagerTest, next_level_photo_is_the_first_one_not_owned) {
    struct Case {
        std::vector<int> owned;
        int expected;
    };
    // The answer is the lowest gap, not the number owned or the highest id plus one: with 0 and 2
    // owned it is 1. The order of winning does not matter, as {1, 0} gives 2.
    const Case cases[] = {{{}, 0}, {{0}, 1}, {{0, 2}, 1}, {{1, 0}, 2}, {{0, 1, 2, 3, 5}, 4}};
    for (const auto& c : cases) {
        // Own adds to the current save. Without a new one, 0 and 2 from the third case would still
        // be owned in the fourth, and its answer would be 3 instead of 2.
        SaveModelTestAccess::Slot().reset();
        SaveModel::CreateSave();
        for (int id : c.owned) Own({id});
        auto photo = Manager().GetNextLevelPhoto();
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->ID, c.expected);
        EXPECT_EQ(photo->Category, PhotoCategory::LEVEL);
    }
    EXPECT_EQ(engine::Prefs::GetInt("ph_repeat_used", 0), 0) << "no repeat while a photo is left";
}

TEST_F(GameManagerTest, all_owned_picks_at_random_and_counts_repeats_with_milestone_events) {
    OpenGate();
    for (const auto& row : Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::LEVEL)) Own({row->ID});
    std::set<int> picked;
    for (int i = 0; i < 100; ++i) {
        auto photo = Manager().GetNextLevelPhoto();
        ASSERT_TRUE(photo);
        picked.insert(photo->ID);
    }
    Frames(2);
    EXPECT_EQ(engine::Prefs::GetInt("ph_repeat_used", 0), 100);
    EXPECT_GT(picked.size(), 10u) << "the pick is random";
    std::vector<std::string> expected;
    // Ten events for a hundred repeats. The lists are compared whole, so an extra event, say at 6,
    // fails as surely as a missing or misplaced one.
    for (int n : {1, 2, 3, 4, 5, 10, 15, 20, 50, 100}) expected.push_back("ph_repeat_used_" + std::to_string(n));
    EXPECT_EQ(RepeatEvents(), expected);
}

TEST_F(GameManagerTest, reward_photo_handed_out_but_not_won_comes_back) {
    auto first = Manager().GetNextRewardsLevelPhoto();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Category, PhotoCategory::REWARDS);
    // Unknown together with an entry in the save is the state of a photo that was handed out but
    // not won yet.
    first->Status = PhotoStatus::Unknown;
    SaveModel::AddOwnPhotoIds(first);
    EXPECT_EQ(Manager().GetNextRewardsLevelPhoto(), first) << "the same record until it is won";
    // Only the status changes here and nothing is added to the save again, so the manager has to
    // see the win through the shared record.
    first->Status = PhotoStatus::Own;
    auto next = Manager().GetNextRewardsLevelPhoto();
    ASSERT_TRUE(next);
    EXPECT_NE(next->ID, first->ID);
}

TEST_F(GameManagerTest, init_opens_the_lobby_view_once) {
    int lobby = 0, game = 0;
    ScreenOpeners::Register("MainUI", [&] { ++lobby; });
    ScreenOpeners::Register("GameUI", [&] { ++game; });
    Manager().Init();
    Manager().Init();
    // The sum catches a second Init opening either view; the next check says which one it was.
    EXPECT_EQ(lobby + game, 1);
    EXPECT_EQ(game, 1) << "a new player starts with the tutorial level";
    EXPECT_TRUE(Manager().init);
}

TEST_F(GameManagerTest, back_quits_from_any_screen) {
    int quits = 0;
    Vorn3D::GameManager::quitApplication = [&] { ++quits; };
    Manager();
    Frames(1);
    engine::Input::InjectKey(SDLK_ESCAPE);
    engine::Input::Poll();
    Frames(1);
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(GameManagerTest, backgrounds_load_the_next_photos_picture_through_the_view_utilities) {
    // A new save owns nothing, so the choice is fixed and not random, and asking here does not
    // alter what SetBackground will pick.
    const auto next = Manager().GetNextLevelPhoto();
    ASSERT_NE(next, nullptr);
    std::shared_ptr<engine::Sprite> normal;
    Manager().SetBackground([&](std::shared_ptr<engine::Sprite> sprite) { normal = std::move(sprite); });
    ASSERT_NE(normal, nullptr) << "a packed photo calls back at once";
    // Comparing shared pointers demands the very same sprite object, not just an equal picture.
    EXPECT_EQ(normal, engine::Sprites::Load(next->AssetPath + "/" + next->AssetName));

    PhotoPtr rewardPhoto;
    std::shared_ptr<engine::Sprite> reward;
    Manager().SetRewardsBackground([&](PhotoPtr photo, std::shared_ptr<engine::Sprite> sprite) {
        rewardPhoto = std::move(photo);
        reward = std::move(sprite);
    });
    ASSERT_NE(rewardPhoto, nullptr);
    EXPECT_EQ(rewardPhoto->Category, PhotoCategory::REWARDS);
    EXPECT_EQ(reward, engine::Sprites::Load(rewardPhoto->AssetPath + "/" + rewardPhoto->AssetName));
}

}  // namespace
}  // namespace test
