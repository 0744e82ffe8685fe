// Drawn photos played to the end: each won as a special level, the next drawn
// one plays next, and both come back to my topics as won.
#include "lobby/rate/RateUI.h"
#include "lobby/special/TopicItem.h"
#include "play/game/GameUI.h"
#include "play/game/SpecialTiles.h"
#include "play/model/Board.h"
#include "play/view/Item.h"
#include "play/win/WinUI.h"
#include "tests/e2e/SpecialFixture.h"

namespace lobby::test {
namespace {

class SpecialFlowTest : public SpecialTest {
protected:
    SpecialFlowTest() { smallScreen = true; }

    void PlayBoardToTheWin() {
        auto game = play::GameUI::Current();
        ASSERT_TRUE(game);
        for (int matches = 0; !game->BoardModel().LinkablePairs().empty() && matches < 100; ++matches) {
            const auto pair = game->BoardModel().LinkablePairs().front();
            engine::UiSystem::Tap(game->ViewAt(pair.first)->GetNode());
            app->Frame();
            engine::UiSystem::Tap(game->ViewAt(pair.second)->GetNode());
            app->Frame();
            // A rocket or black-hole match plays out before the next tap.
            for (int frame = 0; game->Specials().Running() && frame < 100; ++frame) app->Frame();
        }
        ASSERT_TRUE(game->Won());
        Run(4.0);
    }
    std::shared_ptr<play::WinUI> Win() {
        std::shared_ptr<play::WinUI> win;
        UIManager::TryGetAView(win);
        return win;
    }
};

TEST_F(SpecialFlowTest, drawn_photos_won_one_after_another_come_back_to_my_topics_as_won) {
    BootPlayer(5, 5000, 0);
    OpenSpecialTab();
    SetQuantity(1, 2);
    Buy(1);
    RunReveal();
    const auto drawn = Result()->_photos;
    ASSERT_EQ(drawn.size(), 2u);
    TapResult(result::kPlay.path);
    Run(1.0);

    // The first won, "continue" plays the next drawn photo.
    PlayBoardToTheWin();
    ASSERT_TRUE(Win());
    Win()->OnClickClaim();
    Win()->OnClickContinue();
    Run(1.0);
    ASSERT_TRUE(play::GameUI::Current());
    const Save& player = SaveModel::GetPlayer();
    EXPECT_EQ(player.currentLevel->CurGameLevelType, GameLevelType::SPECIAL);
    ASSERT_TRUE(player.currentLevel->curPhoto);
    EXPECT_EQ(player.currentLevel->curPhoto->ID, drawn[1]->ID);

    // The second won, home: both are won, none waits, the level ladder did not move.
    PlayBoardToTheWin();
    ASSERT_TRUE(Win());
    Win()->OnClickClaim();
    Win()->OnClickHome();
    Run(2.0);
    ASSERT_TRUE(Lobby());
    EXPECT_EQ(player.level, 5);
    // Back from a game at level 5, the rating prompt asks first; the player puts it off.
    std::shared_ptr<RateUI> rate;
    ASSERT_TRUE(UIManager::TryGetAView(rate));
    engine::UiSystem::Tap(*rate->FindAChild(RateUI::Paths::BtnLater));
    Run(0.3);
    OpenSpecialTab();
    Tap("SpecailArea/MyTopic");
    engine::Node* list = Node(area::kMyTopicContent.path);
    std::vector<std::pair<int, bool>> items;  // ID, shows the won flag
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        engine::Node* item = list->Child(i);
        if (item->IsDestroyPending()) continue;
        items.push_back({item->GetComponent<TopicItem>()->_photo->ID, TarnHelper::FindTheChild(item, "Flag")->ActiveSelf()});
    }
    EXPECT_EQ(items, (std::vector<std::pair<int, bool>>{{drawn[0]->ID, true}, {drawn[1]->ID, true}}));
    Tap(area::kQuickStart.path);
    EXPECT_EQ(Toast(), "Not enough photos");
}

}  // namespace
}  // namespace lobby::test
