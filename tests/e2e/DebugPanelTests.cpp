// The debug panel through the real game: shut unless the setting
// "debug.panel" is on, then opened by eleven quick taps on the game screen's
// gold counter, with the counter lifted above it. Its level jump owns the
// earlier level photos and the reward photo of every fifth level and starts
// that level; a jump below 1 or past the level photos is refused with a
// toast. The tools: the one-match-wins switch, 1000 gold and diamonds with
// their pop-ups and coin fly, the asset version, wiping the store, closing.
#include <algorithm>
#include <set>

#include "core/data/Config.h"
#include "core/profile/LocalPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/debug/DebugUI.h"
#include "lobby/gold/GetGoldUI.h"
#include "play/model/Board.h"
#include "tests/e2e/GamePopUpFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/effects/Gold.h"
#include "ui/effects/GoldFlyAnim.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"

namespace play::test {
namespace {

class DebugPanelTest : public GamePopUpTest {
protected:
    void TearDown() override {
        GamePopUpTest::TearDown();
        engine::Settings::Reset();
    }
    // A level of a returning player on the game screen, the panel's setting as given.
    void PlayLevel(int level, bool panelOn) {
        engine::Settings::Set(DebugUI::kEnabledSetting, panelOn);
        Boot();
        OpenLevel(level);
        ASSERT_TRUE(Screen());
    }
    // Taps the gold counter `times` times, a frame apart.
    void TapGold(int times) {
        engine::Node* gold = Screen()->FindAChild("TopArea/Gold");
        ASSERT_NE(gold, nullptr);
        for (int i = 0; i < times; ++i) {
            engine::UiSystem::Tap(*gold);
            app->Frame();
        }
    }
    std::shared_ptr<DebugUI> OpenPanel() {
        TapGold(11);
        Run(0.3);
        return Open<DebugUI>();
    }
    void Type(DebugUI& panel, const std::string& text) {
        auto* field = panel.FindAChild<engine::InputField>(DebugUI::Paths::InputField);
        ASSERT_NE(field, nullptr);
        field->SetText(text);
    }
    std::string StateText(const DebugUI& panel) {
        auto* text = panel.FindAChild<engine::Text>(DebugUI::Paths::Text);
        return text ? text->GetText() : "<none>";
    }
    engine::Canvas* CounterCanvas() {
        engine::Node* gold = Screen()->FindAChild("TopArea/Gold");
        return gold ? gold->GetComponent<engine::Canvas>() : nullptr;
    }
    std::vector<int> OwnedIds() {
        std::vector<int> ids;
        for (const auto& p : SaveModel::GetPlayer().ownPhotoIds) ids.push_back(p->ID);
        return ids;
    }
    PhotoPtr Owned(int id) {
        for (const auto& p : SaveModel::GetPlayer().ownPhotoIds)
            if (p->ID == id) return p;
        return nullptr;
    }
    int FlyingCoins(const std::string& tag) {
        int n = 0;
        for (const Gold* gold : app->Engine().Scenes().FindObjectsOfType<Gold>(false)) {
            n += gold->GetNode().ActiveInHierarchy() && gold->tag == tag;
        }
        return n;
    }
};

TEST_F(DebugPanelTest, the_panel_is_shut_by_default_and_opens_after_eleven_quick_taps_only_with_its_setting) {
    PlayLevel(3, false);
    const int gold = SaveModel::GetPlayer().gold;
    TapGold(11);
    Run(0.5);
    EXPECT_FALSE(Open<DebugUI>()) << "eleven taps do nothing while the setting is off";
    EXPECT_FALSE(DebugUI::Create()) << "nor does any other way in";
    EXPECT_FALSE(CounterCanvas()->overrideSorting);
    EXPECT_EQ(SaveModel::GetPlayer().gold, gold);

    engine::Settings::Set(DebugUI::kEnabledSetting, true);
    Run(1.5);  // a pause of a second starts the count again
    TapGold(10);
    Run(0.2);
    EXPECT_FALSE(Open<DebugUI>()) << "ten taps are not enough";
    Run(1.2);
    TapGold(11);
    Run(0.3);
    auto panel = Open<DebugUI>();
    ASSERT_TRUE(panel) << "the eleventh quick tap opens it";
    ASSERT_TRUE(CounterCanvas());
    EXPECT_TRUE(CounterCanvas()->overrideSorting) << "the gold counter shows above the panel";
    EXPECT_EQ(CounterCanvas()->sortingOrder, UIManager::kRaisedSortingOrder);
    const std::string state = StateText(*panel);
    for (const char* line : {"fetchCompletedStatus:", "ConversionSuccessFlag:", "RemoteAssetBundleVersion:",
                             "TimeUnit:", "WinningStreak:", "CurDiffId:", "CurrentGameType:NORMAL\n",
                             "play_ads_ab:0\n", "StepDone:0\n"}) {
        EXPECT_NE(state.find(line), std::string::npos) << line << " in\n" << state;
    }
    Run(0.5);
    Shot("debug_ui.png");

    Tap(*panel, DebugUI::Paths::ButtonClose);
    Run(0.3);
    EXPECT_FALSE(Open<DebugUI>());
    EXPECT_FALSE(CounterCanvas()->overrideSorting) << "the counter goes back with the panel";
    EXPECT_EQ(CounterCanvas()->sortingOrder, 0);
}

TEST_F(DebugPanelTest, a_level_jump_owns_the_earlier_level_photos_and_every_fifth_reward_photo_and_starts_the_level) {
    PlayLevel(3, true);
    const auto levels = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::LEVEL);
    const auto rewards = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::REWARDS);
    ASSERT_GE(levels.size(), 13u);
    ASSERT_GE(rewards.size(), 3u);
    // A photo owned and liked before keeps its mark and is not listed twice.
    auto liked = std::make_shared<Photo>(*levels[1]);
    liked->Status = PhotoStatus::Heart;
    TestPlayer().ownPhotoIds = {liked};
    SaveModel::ForceStorageSave();

    auto panel = OpenPanel();
    ASSERT_TRUE(panel);
    Type(*panel, "12");
    Tap(*panel, DebugUI::Paths::ButtonSkipLevel);
    Run(1.0);

    std::vector<int> expected = {levels[1]->ID};
    for (int i = 0; i < 12; ++i)
        if (i != 1) expected.push_back(levels[i]->ID);
    expected.push_back(rewards[0]->ID);
    expected.push_back(rewards[1]->ID);
    std::vector<int> owned = OwnedIds();
    std::sort(expected.begin(), expected.end());
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, expected) << "the first twelve level photos and the reward photos of levels 5 and 10";
    EXPECT_FALSE(Owned(levels[12]->ID));
    EXPECT_FALSE(Owned(rewards[2]->ID));
    EXPECT_EQ(Owned(levels[1]->ID)->Status, PhotoStatus::Heart);
    EXPECT_EQ(Owned(levels[7]->ID)->Status, PhotoStatus::Own);

    const Save& player = SaveModel::GetPlayer();
    EXPECT_EQ(player.level, 12);
    const auto stored = StoredRecord();
    EXPECT_EQ(stored["level"], 12) << "stored at once";
    EXPECT_EQ(stored["ownPhotoIds"].size(), expected.size());
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->Level().level, 12) << "level 12 is being played";
    EXPECT_GT(Screen()->BoardModel().Rows(), 0);
    EXPECT_FALSE(Open<DebugUI>()) << "the panel went with the screen it was opened on";
}

TEST_F(DebugPanelTest, a_jump_below_level_1_or_past_the_level_photos_is_refused_with_a_toast) {
    PlayLevel(3, true);
    const std::size_t photos = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::LEVEL).size();
    const std::vector<int> ownedBefore = OwnedIds();
    auto screen = Screen();
    auto panel = OpenPanel();
    ASSERT_TRUE(panel);
    struct Case {
        std::string typed;
        std::string toast;  // empty: none
    };
    const Case table[] = {
        {"0", "最少1关"},
        {"-4", "最少1关"},
        {std::to_string(photos + 1), "最多" + std::to_string(photos) + "关"},
        {"99999999", "最多" + std::to_string(photos) + "关"},
        {"twelve", ""},
        {"", ""},
        {"3.5", ""},
    };
    for (const auto& row : table) {
        SCOPED_TRACE("typed \"" + row.typed + "\"");
        Run(2.5);  // the last toast has gone
        Type(*panel, row.typed);
        Tap(*panel, DebugUI::Paths::ButtonSkipLevel);
        Run(0.2);
        auto toast = Open<HintUI>();
        if (row.toast.empty()) {
            EXPECT_FALSE(toast);
        } else {
            ASSERT_TRUE(toast);
            EXPECT_EQ(toast->content, row.toast);
        }
        EXPECT_EQ(SaveModel::GetPlayer().level, 3);
        EXPECT_EQ(OwnedIds(), ownedBefore);
        EXPECT_EQ(Screen(), screen) << "the level goes on";
        EXPECT_TRUE(Open<DebugUI>());
    }
}

TEST_F(DebugPanelTest, the_tools_switch_one_match_wins_grant_currency_set_the_asset_version_and_wipe_the_store) {
    PlayLevel(3, true);
    auto panel = OpenPanel();
    ASSERT_TRUE(panel);

    // One match wins.
    Tap(*panel, DebugUI::Paths::ButtonStepDone);
    EXPECT_EQ(engine::Prefs::GetInt("StepDone", 0), 1);
    Run(1.1);
    EXPECT_NE(StateText(*panel).find("StepDone:1\n"), std::string::npos) << "within a second";

    // 1000 of each, each with its pop-up; the coins fly into the gold counter, the
    // game screen has no diamond counter, so no gems fly.
    const int gold = SaveModel::GetPlayer().gold, gem = SaveModel::GetPlayer().gem;
    Tap(*panel, DebugUI::Paths::ButtonAdd1000Coins);
    EXPECT_EQ(SaveModel::GetPlayer().gold, gold + 1000);
    EXPECT_EQ(SaveModel::GetPlayer().gem, gem + 1000);
    EXPECT_EQ(StoredRecord()["gold"], gold + 1000);
    EXPECT_EQ(StoredRecord()["gem"], gem + 1000);
    Run(1.0);
    Shot("debug_ui_reward.png");
    for (int shown = 2; shown > 0; --shown) {
        auto reward = Open<GetGoldUI>();
        ASSERT_TRUE(reward) << shown << " reward pop-ups left";
        EXPECT_EQ(reward->FindAChild<engine::Text>(GetGoldUI::Paths::Value)->GetText(), "+1000");
        engine::UiSystem::Tap(*reward->Root());
        Run(0.3);
    }
    EXPECT_FALSE(Open<GetGoldUI>());
    EXPECT_EQ(FlyingCoins("Gold"), kGoldFlyCoins);
    EXPECT_EQ(FlyingCoins("Gem"), 0);
    Run(3.0);
    EXPECT_EQ(Screen()->FindAChild<engine::Text>("TopArea/Gold/Text")->GetText(), std::to_string(gold + 1000));

    // The asset version of the next start: 0 picks "V100".
    Type(*panel, "0");
    Tap(*panel, DebugUI::Paths::ButtonSetBundleVersion);
    EXPECT_EQ(Pavane::Quillet::Model::LocalPlayer::Instance()->RemoteAssetBundleVersion, "V100");
    EXPECT_NE(StateText(*panel).find("RemoteAssetBundleVersion:V100"), std::string::npos);
    // A number outside the range table's is refused like a remote one: the choice stays.
    for (const char* typed : {"-1", "2000000000"}) {
        Type(*panel, typed);
        Tap(*panel, DebugUI::Paths::ButtonSetBundleVersion);
        EXPECT_EQ(Pavane::Quillet::Model::LocalPlayer::Instance()->RemoteAssetBundleVersion, "V100") << typed;
    }

    // Wiping the store keeps the records in memory; the next save writes the player's record again.
    ASSERT_TRUE(engine::Prefs::HasKey("USER_SAVE"));
    Tap(*panel, DebugUI::Paths::ButtonClearData);
    EXPECT_FALSE(engine::Prefs::HasKey("USER_SAVE"));
    EXPECT_FALSE(engine::Prefs::HasKey("StepDone"));
    EXPECT_EQ(SaveModel::GetPlayer().gold, gold + 1000);
    SaveModel::ForceStorageSave();
    EXPECT_EQ(StoredRecord()["gold"], gold + 1000);

    // With the switch on again, the first match wins the level.
    Tap(*panel, DebugUI::Paths::ButtonStepDone);
    EXPECT_EQ(engine::Prefs::GetInt("StepDone", 0), 1);
    Tap(*panel, DebugUI::Paths::ButtonClose);
    Run(0.3);
    ASSERT_FALSE(Open<DebugUI>());
    const auto pair = Screen()->BoardModel().LinkablePairs().front();
    TapPair(pair);
    Run(3.0);
    EXPECT_EQ(WinScores().size(), 1u) << "one match won the level";
}

}  // namespace
}  // namespace play::test
