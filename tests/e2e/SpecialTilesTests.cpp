// The special pair through the real game screen on fixed boards: what a
// rocket or black-hole match removes, its score, the input blocker and the
// pair list that wait for the last victim pair, the rocket's flight on
// screen; and the bomb's one-time guide with its picture-only copy.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/ui/Graphic.h"
#include "play/game/BoardController.h"
#include "play/game/GameUIPaths.h"
#include "play/view/ViewPaths.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/play/DrawnBoard.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/views/GuideUI.h"

namespace play::test {
namespace {

class SpecialTilesTest : public GameScreenTest {
protected:
    // Level `level` on the drawn board, resumed as a stored snapshot with a fixed deal seed.
    std::shared_ptr<GameUI> PlayBoard(const std::vector<std::string>& rows, int level = 2, int seed = 5) {
        Boot();
        Save& player = TestPlayer();
        player.guide = true;
        player.level = level;
        player.currentLevel->level = level;
        player.currentLevel->itemTypeList = drawn::Draw(rows).cells;
        player.currentLevel->galleryId = 1;
        player.currentLevel->dealSeed = seed;
        SaveModel::ForceStorageSave();
        auto ui = GameUI::Create();
        Run(1.0);
        return ui;
    }
    static std::vector<engine::Node*> ChildrenOf(engine::Node* node) {
        std::vector<engine::Node*> children;
        for (std::size_t k = 0; node && k < node->ChildCount(); ++k) children.push_back(node->Child(k));
        return children;
    }
    bool Masked() {
        engine::Node* mask = Screen()->FindAChild(GameUIPaths::InputMask);
        return mask != nullptr && mask->ActiveSelf();
    }
    // Every type on the board an even number of times.
    bool EvenTypes() {
        std::map<int, int> counts;
        for (int type : BoardTypes()) {
            if (type >= 0) ++counts[type];
        }
        return std::all_of(counts.begin(), counts.end(), [](const auto& c) { return c.second % 2 == 0; });
    }
    // Taps a then b and plays the effect out.
    std::vector<Point> Match(Point a, Point b) {
        const auto path = TapPair(a, b);
        EXPECT_FALSE(path.empty());
        return path;
    }
};

struct SpecialCase {
    const char* what;
    std::vector<std::string> board;
    Point first, second;
    // The board afterwards, as drawn ('.' a removed tile, '#' a cell that had none); any one of them.
    std::vector<std::vector<std::string>> after;
    int victimPairs;
};

TEST_F(SpecialTilesTest, a_special_match_removes_its_victims_and_scores_two_a_pair) {
    const SpecialCase cases[] = {
        {"rockets with one plain pair left blow it up",
         {"R.a.", "....", ".a..", "...R"},
         {1, 1},
         {4, 4},
         {{".#.#", "####", "#.##", "###."}},
         1},
        {"rockets with a, a, b, b left blow up one of the pairs",
         {"R.a.", "....", "bab.", "...R"},
         {1, 1},
         {4, 4},
         {{".#.#", "####", "b.b#", "###."}, {".#a#", "####", ".a.#", "###."}},
         1},
        {"rockets with nothing else left just vanish",
         {"R...", "....", "....", "...R"},
         {1, 1},
         {4, 4},
         {{".###", "####", "####", "###."}},
         0},
        {"a black hole with a on its right and b above takes one more a and one more b",
         {"cb.a", ".Ha.", "b...", "c..H"},
         {4, 4},
         {2, 2},
         {{"c.#.", "#..#", ".###", "c##."}},
         2},
        {"a black hole without neighbours spins away alone",
         {"H...", "a..a", "....", "...H"},
         {1, 1},
         {4, 4},
         {{".###", "a##a", "####", "###."}},
         0},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto ui = PlayBoard(c.board);
        ASSERT_TRUE(ui);
        ASSERT_EQ(drawn::Print(ui->BoardModel()), [&] {
            std::vector<std::string> rows;
            for (const std::string& row : c.board) {
                std::string r = row;
                std::replace(r.begin(), r.end(), '.', '#');
                rows.push_back(r);
            }
            return rows;
        }()) << "the stored board is resumed as drawn";
        const int score = ui->Score();
        const auto path = Match(c.first, c.second);
        Run(3.0);
        const auto after = drawn::Print(ui->BoardModel());
        EXPECT_NE(std::find(c.after.begin(), c.after.end(), after), c.after.end()) << testing::PrintToString(after);
        EXPECT_EQ(ui->Score() - score, static_cast<int>(path.size()) + 2 * c.victimPairs);
        EXPECT_FALSE(Masked());
        EXPECT_TRUE(EvenTypes());
        EXPECT_EQ(ui->Won(), ui->BoardModel().IsFinish());
        if (!ui->BoardModel().IsFinish()) {
            EXPECT_FALSE(ui->BoardModel().LinkablePairs().empty()) << "the pairs are found again";
        }
        ui.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(SpecialTilesTest, the_rockets_fly_for_0_8_s_then_blast_and_their_targets_leave_a_second_later) {
    auto ui = PlayBoard({"R.a.", "....", ".a..", "...R"});
    ASSERT_TRUE(ui);
    const int t1 = IdAt({1, 3}), t2 = IdAt({3, 2});
    engine::UiSystem::Tap(ui->ViewAt({1, 1})->GetNode());
    app->Frame();
    engine::UiSystem::Tap(ui->ViewAt({4, 4})->GetNode());
    app->Frame();
    EXPECT_TRUE(Masked()) << "taps wait for the rockets";
    EXPECT_TRUE(ui->BoardModel().LinkablePairs().empty()) << "the pairs wait for the rockets";

    Run(0.4);  // mid-flight: two mirrored rocket pictures between the rockets' cells and their targets
    std::vector<engine::Node*> rockets;
    for (engine::Node* child : ChildrenOf(ui->ItemContent())) {
        if (child->Name() == "Image" && child->ActiveSelf()) rockets.push_back(child);
    }
    ASSERT_EQ(rockets.size(), 2u);
    ASSERT_TRUE(app->Target()->SavePng(std::string(GAME_BINARY_DIR) + "/rocket_mid_flight.png"));
    // The picture points up and to the left. F from (1,1) flies right (and
    // down to (3,2), level to (1,3)): mirrored on x. S from (4,4) flies up and
    // left: as drawn.
    std::sort(rockets.begin(), rockets.end(),
              [](engine::Node* a, engine::Node* b) { return a->WorldPosition().x < b->WorldPosition().x; });
    EXPECT_EQ(rockets[0]->Rect().localScale.x, -1.0f);
    EXPECT_EQ(rockets[1]->Rect().localScale.x, 1.0f);
    EXPECT_EQ(rockets[1]->Rect().localScale.y, 1.0f);
    EXPECT_TRUE(HasTile(t1));
    EXPECT_TRUE(HasTile(t2));

    Run(0.5);  // landed: the targets are hidden under two blasts, still on the board
    int blasts = 0;
    for (engine::Node* child : ChildrenOf(ui->Root())) blasts += child->Name().rfind("bomb", 0) == 0 && child->ActiveSelf();
    EXPECT_EQ(blasts, 2);
    ASSERT_TRUE(app->Target()->SavePng(std::string(GAME_BINARY_DIR) + "/rocket_blast.png"));
    EXPECT_FALSE(ui->Controller().ViewOf(t1)->GetNode().ActiveSelf());
    EXPECT_TRUE(HasTile(t1));
    EXPECT_TRUE(Masked());

    Run(1.0);
    EXPECT_FALSE(HasTile(t1));
    EXPECT_FALSE(HasTile(t2));
    EXPECT_FALSE(Masked());
}

TEST_F(SpecialTilesTest, a_black_hole_s_victims_leave_in_unequal_pairs_and_no_re_deal_comes_between_them) {
    // Its neighbours b (left), a (below), a (above) take the first other b: the
    // pairs (b, a) and (a, b'). After the first pair no pair can be linked (one
    // a and one b are left), so finding pairs then would re-deal the two
    // victims still to leave.
    int redeals = 0;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view text) { redeals += text == "需要洗牌"; });
    auto ui = PlayBoard({".ab.", "bH..", ".a..", "...H"});
    ASSERT_TRUE(ui);
    ASSERT_EQ(redeals, 0);
    engine::UiSystem::Tap(ui->ViewAt({4, 4})->GetNode());
    app->Frame();
    engine::UiSystem::Tap(ui->ViewAt({2, 2})->GetNode());
    app->Frame();
    EXPECT_TRUE(ui->BoardModel().LinkablePairs().empty());
    Run(1.0);
    ASSERT_TRUE(app->Target()->SavePng(std::string(GAME_BINARY_DIR) + "/black_hole_pull.png"));
    EXPECT_TRUE(Masked());
    EXPECT_TRUE(ui->Specials().Running());
    Run(0.6);
    EXPECT_FALSE(ui->Specials().Running());
    EXPECT_EQ(drawn::Print(ui->BoardModel()), (std::vector<std::string>{"#..#", "..##", "#.##", "###."}));
    EXPECT_EQ(redeals, 0);
    EXPECT_TRUE(ui->Won());
}

TEST_F(SpecialTilesTest, the_bomb_guide_shows_once_a_picture_of_the_bomb_cell_while_the_bomb_keeps_counting) {
    // Every level past the fixed opening has a bomb.
    resourceRoots = {std::filesystem::path(TEST_RESOURCE_DIR) / "BombLevels"};
    Boot();
    TestPlayer().guide = true;
    ASSERT_FALSE(SaveModel::GetPlayer().bobmGuide);
    auto ui = OpenLevel(14);
    ASSERT_TRUE(ui);
    ASSERT_TRUE(ui->BoardModel().HasBomb());
    std::shared_ptr<GuideUI> guide;
    UIManager::TryGetAView(guide);
    ASSERT_TRUE(guide && guide->Root());
    EXPECT_EQ(guide->FindAChild<engine::Text>("GuideTipLabel")->GetText(),
              "Get bomb card of connecting to avoid exploading or you will fail!");
    EXPECT_TRUE(StoredRecord()["bobmGuide"].get<bool>()) << "stored at once";

    Item* bomb = ui->ViewAt(ui->BoardModel().BombCell());
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->GetNode().ActiveSelf()) << "the cell itself hides under the overlay";
    engine::Node* copy = guide->Root()->Child(1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), bomb->GetNode().Name() + "(Clone)");
    EXPECT_EQ(copy->GetComponentInChildren<Item>(true), nullptr) << "a picture only: no tile, no countdown";
    for (auto* graphic : copy->GetComponentsInChildren<engine::Graphic>(true)) EXPECT_FALSE(graphic->raycastTarget);
    EXPECT_NE(TarnHelper::FindTheChild(copy, GameItemPaths::Bomb), nullptr);

    const float seconds = ui->BoardModel().BombSeconds();
    Run(2.0);
    EXPECT_NEAR(ui->BoardModel().BombSeconds(), seconds - 2.0f, 0.1f) << "the original keeps counting";

    // A tap on the picture closes the guide; it selects nothing.
    engine::UiSystem::Tap(*copy);
    Run(0.2);
    EXPECT_EQ(guide->Root(), nullptr);
    EXPECT_TRUE(bomb->GetNode().ActiveSelf());
    EXPECT_TRUE(ui->Controller().Selection().empty());

    // The next bomb level, in a new run, shows no guide.
    ui.reset();
    guide.reset();
    Boot();
    auto next = OpenLevel(19);
    ASSERT_TRUE(next && next->BoardModel().HasBomb());
    std::shared_ptr<GuideUI> again;
    UIManager::TryGetAView(again);
    EXPECT_FALSE(again && again->Root());
}

}  // namespace
}  // namespace play::test
