// The spare screens no part of the game opens, through the real game: the
// animated how-to-play screen marks the tutorial as seen as it opens and
// counts every step tap; the loading panel counts its percentage up to the
// fill it is given and shows a tip from the table.
#include "core/localization/Localization.h"
#include "engine/ui/Animator.h"
#include "lobby/spare/LoadingUI.h"
#include "lobby/spare/NoviceGuideUI.h"
#include "play/game/GameUI.h"
#include "tests/e2e/LobbyPopUpFixture.h"
#include "ui/ViewUtils.h"

namespace lobby::test {
namespace {

using Paths = NoviceGuideUI::Paths;

class SpareScreenTest : public LobbyPopUpTest {};

TEST_F(SpareScreenTest, the_how_to_play_screen_marks_the_tutorial_seen_and_counts_every_step_tap) {
    BootOwning({}, 5);
    ASSERT_FALSE(SaveModel::GetPlayer().guide);
    auto guide = NoviceGuideUI::Create();
    ASSERT_TRUE(guide->Root());
    EXPECT_TRUE(SaveModel::GetPlayer().guide) << "seen before any tap";
    EXPECT_EQ(StoredRecord()["guide"], true) << "and stored";
    EXPECT_EQ(TextIn(*guide, Paths::Title), "HOW TO PLAY");
    EXPECT_EQ(TextIn(*guide, Paths::ErrTipLabel), "The connection 3 or more inflection poins is not allowed.");
    EXPECT_EQ(TextIn(*guide, Paths::TipLabel), "Click to match the same block.");
    Run(0.3);

    // Every tap counts, whichever step tile it was: the same tile twice included.
    const char* taps[] = {"Step1/Item2", "Step1/Item2", "Step2/Item1", "Step2/Item4", "Step3/Item3", "Step3/Item2"};
    for (int i = 0; i < 6; ++i) {
        guide->FindAChild<engine::Button>(taps[i])->Press();
        EXPECT_EQ(guide->state, i + 1);
        EXPECT_EQ(guide->ani->GetInteger(NoviceGuideUI::kStateParameter), i + 1);
    }
    EXPECT_TRUE(ShownIn(*guide, "Step3")) << "the last step is on show";
    TapIn(*guide, Paths::OKBtn, 1.0);
    EXPECT_TRUE(play::GameUI::Current()) << "OK starts the game";
}

TEST_F(SpareScreenTest, the_loading_panel_counts_up_to_its_fill_and_shows_a_tip) {
    BootOwning({}, 5);
    engine::Node* panel =
        ViewUtils::CreatePrefabAndSetParent(UIManager::GetInstance()->_CanTransformFront.Get(), "LoadingUI");
    ASSERT_TRUE(panel);
    auto* loading = panel->GetComponent<LoadingUI>();
    ASSERT_TRUE(loading && loading->progressImg && loading->progressLabel && loading->tipsLabel);
    const std::string tip = loading->tipsLabel->GetText();
    const bool fromTable = tip == Localization::Get("loadingtip1", "") || tip == Localization::Get("loadingtip2", "") ||
                           tip == Localization::Get("loadingtip3", "");
    EXPECT_TRUE(fromTable) << tip;
    EXPECT_EQ(loading->loadingLabel->GetComponent<engine::Text>()->GetText(), "Loading");

    struct Step {
        float fill;
        const char* label;
    } steps[] = {{0.0f, "0 %"}, {0.42f, "42 %"}, {0.731f, "74 %"}, {1.0f, "100 %"}};
    for (const Step& step : steps) {
        loading->progressImg->fillAmount = step.fill;
        Run(1.0);
        EXPECT_EQ(loading->progressLabel->GetText(), step.label) << step.fill;
    }
    EXPECT_FLOAT_EQ(loading->currentProgress, 1.0f) << "the count ends at a full bar";

    loading->progressImg->fillAmount = 0.2f;
    loading->StartLoad();
    Run(1.0);
    EXPECT_EQ(loading->progressLabel->GetText(), "20 %") << "a new load counts again";
}

}  // namespace
}  // namespace lobby::test
