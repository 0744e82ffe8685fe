// The game screen's paid hint and its gold display through the real game:
// the hint spends an owned hint item before 60 gold, its badge follows the
// items, a second hint while a line shows is refused, and the prop prices
// turn red and white with the gold, which counts up when REFRESH_RES brings
// an amount.
#include <string>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "lobby/gold/GoldNotEnoughUI.h"
#include "play/game/GameUIPaths.h"
#include "play/game/HintController.h"
#include "play/model/Board.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/views/HintUI.h"

namespace play::test {
namespace {

class GameScreenHudTest : public GameScreenTest {
protected:
    std::shared_ptr<GameUI> PlayWith(int gold, int hints) {
        Boot();
        Save& player = TestPlayer();
        player.gold = gold;
        player.hint = hints;
        player.guide = true;
        SaveModel::ForceStorageSave();
        return OpenLevel(3);
    }
    void PressHint() {
        engine::UiSystem::Tap(*Screen()->FindAChild(GameUIPaths::HintBtn));
        app->Frame();
    }
    // A tap on a tile takes the hint line away.
    void TapATile() {
        engine::UiSystem::Tap(Screen()->ViewAt(Screen()->BoardModel().LinkablePairs().front().first)->GetNode());
        app->Frame();
    }
    std::string Gold() { return TextOf(*Screen(), std::string(GameUIPaths::GoldText)); }
    bool Badge() { return Shows(*Screen(), std::string(GameUIPaths::HintBadge)); }
    std::string BadgeCount() { return TextOf(*Screen(), std::string(GameUIPaths::HintBadgeText)); }
    // "white" or "red" for each price label: shuffle, change picture, hint.
    std::string PriceColours() {
        std::string colours;
        for (std::string_view path : {GameUIPaths::ResetPrice, GameUIPaths::ImagePrice, GameUIPaths::HintPrice}) {
            auto* text = Screen()->FindAChild<engine::Text>(path);
            if (text == nullptr) return "<none>";
            const engine::Color c = text->color;
            const bool white = c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1;
            const bool red = c.r == 1 && c.g == 0 && c.b == 0 && c.a == 1;
            colours += std::string(colours.empty() ? "" : " ") + (white ? "white" : red ? "red" : "other");
        }
        return colours;
    }
    std::shared_ptr<HintUI> Toast() {
        std::shared_ptr<HintUI> toast;
        return UIManager::TryGetAView(toast) && toast->Root() && toast->IsShowing() ? toast : nullptr;
    }
};

TEST_F(GameScreenHudTest, the_hint_spends_owned_items_first_then_60_gold_and_is_refused_while_a_line_shows) {
    auto ui = PlayWith(70, 2);
    EXPECT_TRUE(Badge());
    EXPECT_EQ(BadgeCount(), "2");

    struct Step {
        const char* what;
        int hints;
        int gold;
        bool badge;
    };
    const Step steps[] = {
        {"an owned item", 1, 70, true},
        {"the last owned item", 0, 70, false},
        {"60 gold", 0, 10, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        PressHint();
        EXPECT_EQ(SaveModel::GetPlayer().hint, step.hints);
        EXPECT_EQ(SaveModel::GetPlayer().gold, step.gold);
        EXPECT_EQ(ui->Hints().TipItems().size(), 2u) << "a hinted pair";
        EXPECT_EQ(Badge(), step.badge);
        if (step.badge) {
            EXPECT_EQ(BadgeCount(), std::to_string(step.hints));
        }
        EXPECT_EQ(Gold(), std::to_string(step.gold));
        EXPECT_EQ(StoredRecord()["hint"].get<int>(), step.hints) << "stored at once";

        // A second press while the line shows pays nothing and says so.
        PressHint();
        EXPECT_EQ(SaveModel::GetPlayer().hint, step.hints);
        EXPECT_EQ(SaveModel::GetPlayer().gold, step.gold);
        Run(0.3);
        auto toast = Toast();
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->content, "Can not use");
        Run(2.0);
        TapATile();
        EXPECT_TRUE(ui->Hints().TipItems().empty());
    }

    // Ten gold and no item left: the shortage pop-up, and no hint.
    PressHint();
    Run(0.3);
    auto shortage = Open<GoldNotEnoughUI>();
    ASSERT_TRUE(shortage);
    EXPECT_EQ(shortage->pos, "ig_prop_hint");
    EXPECT_EQ(SaveModel::GetPlayer().gold, 10);
    EXPECT_TRUE(ui->Hints().TipItems().empty());
}

TEST_F(GameScreenHudTest, the_prices_follow_the_gold_and_refresh_res_counts_the_gold_up) {
    auto ui = PlayWith(50, 0);
    EXPECT_EQ(PriceColours(), "red white red");
    EXPECT_EQ(Gold(), "50");

    // An amount counts the label up over a second; the prices turn at once.
    SaveModel::AddGold(70);
    MessageCenter::SendMessage(MyMessageType::GAME_UI, MyMessage::REFRESH_RES, 70);
    EXPECT_EQ(PriceColours(), "white white white");
    Run(0.5);
    const int midway = std::stoi(Gold());
    EXPECT_GT(midway, 50);
    EXPECT_LT(midway, 120);
    Run(0.6);
    EXPECT_EQ(Gold(), "120");

    // Without an amount, or with -1, the label shows the gold at once.
    struct Case {
        const char* what;
        int spend;
        bool payload;
        const char* colours;
    };
    const Case cases[] = {
        {"-1", 100, true, "red red red"},
        {"no payload", -100, false, "white white white"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.spend > 0) {
            SaveModel::UseGold(c.spend);
        } else {
            SaveModel::AddGold(-c.spend);
        }
        if (c.payload) {
            MessageCenter::SendMessage(MyMessageType::GAME_UI, MyMessage::REFRESH_RES, -1);
        } else {
            MessageCenter::SendMessage(MyMessageType::GAME_UI, MyMessage::REFRESH_RES);
        }
        EXPECT_EQ(Gold(), std::to_string(SaveModel::GetPlayer().gold));
        EXPECT_EQ(PriceColours(), c.colours);
    }
}

}  // namespace
}  // namespace play::test
