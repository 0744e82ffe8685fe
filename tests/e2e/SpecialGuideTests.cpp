// The special-unlock guide through the real game: at the unlock level it
// leads from the special tab through a free draw of topic 2 to the draw
// result's play button and the first special level; every step is recorded
// once, and the box it raised goes back whichever box draws first.
#include <cmath>

#include "engine/ui/Canvas.h"
#include "play/game/GameUI.h"
#include "tests/e2e/SpecialFixture.h"

namespace lobby::test {
namespace {

class SpecialGuideTest : public SpecialTest {
protected:
    SpecialGuideTest() { smallScreen = true; }

    static bool Has(GuideType step) {
        const auto& g = SaveModel::GetPlayer().guideTypes;
        return std::find(g.begin(), g.end(), step) != g.end();
    }
    static bool Raised(const engine::Node* node) {
        auto* canvas = node ? node->GetComponent<engine::Canvas>() : nullptr;
        return canvas != nullptr && canvas->overrideSorting && canvas->sortingOrder == 700;
    }
    // The finger's tip (its pivot) lies on the centre of the target's rectangle.
    static void ExpectFingerOn(const engine::Node* guide, const engine::Node* target) {
        ASSERT_TRUE(guide && target);
        const auto tip = guide->Find("GuideFinger")->WorldMatrix().Apply({0, 0});
        const auto r = target->LocalRect();
        const auto centre = target->WorldMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2});
        EXPECT_NEAR(tip.x, centre.x, 1);
        EXPECT_NEAR(tip.y, centre.y, 1);
    }
    engine::Node* BuyOf(int topic) { return TarnHelper::FindTheChild(&Box(topic)->GetNode(), boxPaths::kBuy.path); }
};

TEST_F(SpecialGuideTest, at_the_unlock_level_the_guide_leads_from_the_tab_to_a_free_draw_and_the_first_special_level) {
    BootPlayer(4, 0, 0, false);
    // Step 1: the special tab.
    ASSERT_TRUE(Shown(area::kGuide.path));
    ExpectFingerOn(Node(area::kGuide.path), Node(area::kSpecialTab.path));
    EXPECT_TRUE(Raised(Node(area::kSpecialTab.path)));
    Tap("BottomArea/LobbyBtn");  // the cover keeps every other tap away
    EXPECT_TRUE(Shown(area::kGuide.path));
    OpenSpecialTab();
    EXPECT_TRUE(Has(GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM));
    EXPECT_FALSE(Raised(Node(area::kSpecialTab.path)));

    // Step 2: topic 2's buy button, free of charge.
    ASSERT_TRUE(Shown(area::kGuide.path));
    EXPECT_TRUE(Box(2)->isFree);
    EXPECT_EQ(BoxText(2, boxPaths::kPriceText), "Free");
    EXPECT_TRUE(Raised(BuyOf(2)));
    Run(1.0);  // the boxes' scale animation
    ExpectFingerOn(Node(area::kGuide.path), BuyOf(2));
    EXPECT_FALSE(Box(1)->isFree);
    Buy(1);  // covered
    EXPECT_FALSE(Result());
    Buy(2);
    ASSERT_TRUE(Result()) << "a free draw with no gold at all";
    EXPECT_EQ(SaveModel::GetPlayer().gold, 0);
    EXPECT_EQ(OwnedIds(2).size(), 1u);
    EXPECT_TRUE(Has(GuideType::UNLOCK_SPECAIL_CHOUKA));
    EXPECT_FALSE(Shown(area::kGuide.path));
    EXPECT_FALSE(Box(2)->isFree);
    EXPECT_EQ(BoxText(2, boxPaths::kPriceText), "500");
    EXPECT_FALSE(Raised(BuyOf(2)));
    const auto stored = StoredRecord()["guideTypes"];
    EXPECT_EQ(stored, nlohmann::json::array({1, 2})) << "the draw's save writes the steps";

    // Step 3: the draw result's play button once the buttons appear.
    EXPECT_FALSE(ResultShown(result::kGuide.path));
    RunReveal();
    ASSERT_TRUE(ResultShown(result::kGuide.path));
    EXPECT_TRUE(Raised(ResultNode(result::kPlay.path)));
    ExpectFingerOn(ResultNode(result::kGuide.path), ResultNode(result::kPlay.path));
    const int drawn = Result()->_photos.front()->ID;
    TapResult(result::kContinue.path);  // covered
    ASSERT_TRUE(Result());
    TapResult(result::kPlay.path);
    Run(1.0);
    EXPECT_TRUE(Has(GuideType::UNLOCK_SPECAIL_PLAY));
    auto game = play::GameUI::Current();
    ASSERT_TRUE(game) << "the first special level";
    EXPECT_EQ(SaveModel::GetPlayer().currentLevel->CurGameLevelType, GameLevelType::SPECIAL);
    EXPECT_EQ(SaveModel::GetPlayer().currentLevel->curPhoto->ID, drawn);
    const auto& guides = SaveModel::GetPlayer().guideTypes;
    EXPECT_EQ(guides.size(), 3u) << "each step once";
}

TEST_F(SpecialGuideTest, the_first_draw_from_another_box_resets_the_box_the_guide_raised) {
    BootPlayer(4, 5000, 0, false);
    OpenSpecialTab();
    ASSERT_TRUE(Box(2)->isFree);
    Box(1)->OnBtnBuy();  // as a tap would, were the box not covered
    Run(0.2);
    EXPECT_EQ(SaveModel::GetPlayer().gold, 4700) << "box 1 pays its price";
    EXPECT_TRUE(Has(GuideType::UNLOCK_SPECAIL_CHOUKA));
    EXPECT_FALSE(Box(2)->isFree) << "the raised box is no longer free";
    EXPECT_EQ(BoxText(2, boxPaths::kPriceText), "500");
    EXPECT_FALSE(Raised(BuyOf(2)));
    EXPECT_FALSE(Shown(area::kGuide.path));
}

TEST_F(SpecialGuideTest, away_from_the_unlock_level_no_guide_shows_but_the_steps_are_still_recorded) {
    BootPlayer(6, 5000, 0, false);
    EXPECT_FALSE(Shown(area::kGuide.path));
    OpenSpecialTab();
    EXPECT_TRUE(Has(GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM));
    EXPECT_FALSE(Shown(area::kGuide.path));
    EXPECT_FALSE(Box(2)->isFree);
    Buy(2);
    EXPECT_EQ(SaveModel::GetPlayer().gold, 4500);
    EXPECT_TRUE(Has(GuideType::UNLOCK_SPECAIL_CHOUKA));
    RunReveal();
    EXPECT_FALSE(ResultShown(result::kGuide.path));
    TapResult(result::kPlay.path);
    EXPECT_TRUE(Has(GuideType::UNLOCK_SPECAIL_PLAY)) << "play records the last step at any level";
}

}  // namespace
}  // namespace lobby::test
