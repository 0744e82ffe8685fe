// The shuffle and change-picture props through the real game screen: their
// price and effect on a fixed board, and a press short of gold opening the
// shortage pop-up without paying.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/data/GalleryModel.h"
#include "lobby/gold/GoldNotEnoughUI.h"
#include "play/game/BoardController.h"
#include "play/game/HintController.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/UIManager.h"

namespace play::test {
namespace {

// Works on an open game screen: PlayWithGold, or a test's own set-up, has to open one before Press
// or TilesOffTheirCells is called. A press runs one frame, so a test reads the prop's immediate
// effect first and calls Run for the animation after it.
class PropsTest : public GameScreenTest {
protected:
    // Gold and guide are set after Boot and stored before the level opens, so the screen starts
    // from a record that holds them. The result can be null, so callers assert it.
    std::shared_ptr<GameUI> PlayWithGold(int gold) {
        Boot();
        TestPlayer().gold = gold;
        TestPlayer().guide = true;
        SaveModel::ForceStorageSave();
        return OpenLevel(3);
    }
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its own
    // checks.
    void Press(std::string_view button) {
        engine::Node* node = Screen()->FindAChild(button);
        ASSERT_NE(node, nullptr) << button;
        engine::UiSystem::Tap(*node);
        app->Frame();
    }
    // An empty result stands for no open pop-up, so one comparison covers both whether it opened
    // and from where.
    std::string ShortageOpenedAt() {
        auto ui = Open<GoldNotEnoughUI>();
        return ui ? ui->pos : "";
    }
    // Tiles that stand away from their cell's layout position, by more than a pixel.
    int TilesOffTheirCells() {
        auto ui = Screen();
        int off = 0;
        for (const auto& row : ui->BoardModel().Cells()) {
            for (const auto& cell : row) {
                if (!cell.hasItem) continue;
                // The view is looked up through the cell's id, so each tile is measured against
                // the cell it belongs to now, not the one it was dealt to.
                Item* view = ui->ViewAt(ui->BoardModel().SlotOf(cell.id));
                const engine::Vec3 home = ui->GetItemPos(ui->BoardModel().SlotOf(cell.id).x,
                                                         ui->BoardModel().SlotOf(cell.id).y);
                const engine::Vec3 at = view->GetNode().LocalPosition();
                // The comparison adds 0 or 1. An offset of (1, 0) is exactly 1 and does not count;
                // (1, 1) is about 1.41 and does.
                off += std::hypot(at.x - home.x, at.y - home.y) > 1.0f;
            }
        }
        return off;
    }
    // Takes a copy, so the caller's list keeps its cell order for the cell-by-cell check.
    static std::vector<int> Sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(PropsTest, the_shuffle_costs_120_deals_the_same_tiles_anew_and_flies_them_home_by_4_2_seconds) {
    auto ui = PlayWithGold(200);
    ASSERT_TRUE(ui);
    // One match first, so the slide has moved tiles before the shuffle.
    TapPair(ui->BoardModel().LinkablePairs().front());
    Run(1.0);
    const std::vector<int> before = BoardTypes();
    // The baseline has to be zero, or tiles still sliding from the match would later pass for
    // shuffled ones.
    ASSERT_EQ(TilesOffTheirCells(), 0);
    app->Frame();
    // This surface belongs to the test, which frees it after the comparison below.
    SDL_Surface* still = app->Target()->ReadPixels();

    Press("ResetBtn");
    // 200 - 120 = 80, taken on the press and not when the tiles land.
    EXPECT_EQ(SaveModel::GetPlayer().gold, 80);
    EXPECT_TRUE(ui->Hints().InShuffle());
    EXPECT_FALSE(ui->CanUse());
    const std::vector<int> after = BoardTypes();
    EXPECT_EQ(Sorted(after), Sorted(before)) << "the same types among the same cells";
    // Sorting loses positions, so this checks that empty cells stay empty. From {3, -1, 5}, a deal
    // of {5, -1, 3} passes, while {-1, 3, 5} passes the sorted check and fails here.
    for (std::size_t k = 0; k < after.size(); ++k) EXPECT_EQ(after[k] < 0, before[k] < 0) << "cell " << k;
    EXPECT_EQ(StoredRecord()["currentLevel"]["itemTypeList"].get<std::vector<int>>(), after)
        << "the new deal is stored at once";

    Run(1.5);  // circling
    EXPECT_GT(TilesOffTheirCells(), 0);
    ASSERT_TRUE(app->Target()->SavePng(std::string(GAME_BINARY_DIR) + "/shuffle_mid_flight.png"));
    {
        // Probes every 8th pixel of the frame: the flying tiles changed many of them.
        SDL_Surface* flying = app->Target()->ReadPixels();
        ASSERT_TRUE(still && flying);
        int changed = 0, probed = 0;
        for (int y = 0; y < flying->h; y += 8) {
            // Rows are stepped by pitch, in bytes, because a surface's rows may be padded beyond
            // its width.
            const auto* p = static_cast<const Uint8*>(still->pixels) + y * still->pitch;
            const auto* q = static_cast<const Uint8*>(flying->pixels) + y * flying->pitch;
            for (int x = 0; x < flying->w; x += 8, ++probed) {
                const int k = x * 4;
                // Sums the differences of three of the pixel's four bytes: 20 + 20 + 20 = 60 is
                // not a change, 21 + 20 + 20 is.
                changed += std::abs(p[k] - q[k]) + std::abs(p[k + 1] - q[k + 1]) + std::abs(p[k + 2] - q[k + 2]) > 60;
            }
        }
        SDL_FreeSurface(still);
        SDL_FreeSurface(flying);
        // More than a twentieth must differ: of 4000 probes, at least 201.
        EXPECT_GT(changed, probed / 20) << "the tiles are seen off their cells";
    }
    EXPECT_TRUE(ui->Hints().InShuffle());
    // A second press while it runs is refused without paying.
    Press("ResetBtn");
    EXPECT_EQ(SaveModel::GetPlayer().gold, 80);

    Run(2.8);  // 4.3 s since the press
    EXPECT_FALSE(ui->Hints().InShuffle());
    EXPECT_TRUE(ui->CanUse());
    EXPECT_EQ(TilesOffTheirCells(), 0) << "every tile back on its own cell";
    // The new deal must leave a move to play.
    EXPECT_FALSE(ui->BoardModel().LinkablePairs().empty());
}

TEST_F(PropsTest, a_prop_short_of_gold_opens_the_shortage_pop_up_and_changes_nothing) {
    // Each case holds one gold less than its price: 119 against 120 and 29 against 30.
    struct Case {
        const char* button;
        int gold;
        const char* placement;
    };
    const Case cases[] = {
        {"ResetBtn", 119, "ig_prop_reset"},
        {"ImageBtn", 29, "ig_prop_changeimg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto ui = PlayWithGold(c.gold);
        ASSERT_TRUE(ui);
        // Two owned sets, so the change picture does not stop silently.
        auto& owned = TestPlayer().galleryIds;
        for (const auto& set : GalleryModel::galleryData) {
            if (owned.size() >= 2) break;
            // The search keeps a set that is already owned from being added twice.
            if (std::find(owned.begin(), owned.end(), set.id) == owned.end()) owned.push_back(set.id);
        }
        GalleryModel::RebuildLists();
        const std::vector<int> types = BoardTypes();
        const int gallery = ui->Controller().GalleryId();
        Press(c.button);
        EXPECT_EQ(ShortageOpenedAt(), c.placement);
        EXPECT_EQ(SaveModel::GetPlayer().gold, c.gold);
        EXPECT_EQ(BoardTypes(), types);
        EXPECT_EQ(ui->Controller().GalleryId(), gallery);
        EXPECT_TRUE(ui->CanUse());
        // Drops the test's own hold on the screen before the cache is cleared, so the next case
        // boots without it.
        ui.reset();
        UIManager::ClearAllCache();
    }
}

TEST_F(PropsTest, change_picture_costs_30_and_fades_the_board_into_another_owned_set) {
    auto ui = PlayWithGold(100);
    ASSERT_TRUE(ui);
    auto& owned = TestPlayer().galleryIds;
    for (const auto& set : GalleryModel::galleryData) {
        if (std::find(owned.begin(), owned.end(), set.id) == owned.end()) owned.push_back(set.id);
    }
    GalleryModel::RebuildLists();
    // With fewer than two owned sets the press would do nothing, and the checks below would fail
    // for the wrong reason.
    ASSERT_GE(GalleryModel::Owned().size(), 2u);
    const int gallery = ui->Controller().GalleryId();
    const std::vector<int> types = BoardTypes();

    Press("ImageBtn");
    EXPECT_EQ(SaveModel::GetPlayer().gold, 70);
    EXPECT_NE(ui->Controller().GalleryId(), gallery);
    EXPECT_EQ(StoredRecord()["currentLevel"]["galleryId"].get<int>(), ui->Controller().GalleryId());
    EXPECT_EQ(BoardTypes(), types) << "the types stay; only their pictures change";
    EXPECT_FALSE(ui->CanUse());
    // Still inside the change, so the second press meets a busy board.
    Run(0.3);
    Press("ImageBtn");
    EXPECT_EQ(SaveModel::GetPlayer().gold, 70) << "refused while the picture changes";
    Run(2.0);
    EXPECT_TRUE(ui->CanUse());
}

TEST_F(PropsTest, change_picture_to_a_set_with_fewer_pictures_merges_types_into_pairs_that_match) {
    // The second set has 3 pictures: types 1 and 4 then show, and match, as one.
    resourceRoots = {std::filesystem::path(TEST_RESOURCE_DIR) / "SmallTileSet"};
    Boot();
    Save& player = TestPlayer();
    player.guide = true;
    player.gold = 100;
    // Replaces the whole list, so set 2 is the only other one to change to.
    player.galleryIds = {1, 2};
    GalleryModel::RebuildLists();
    player.level = 2;
    player.currentLevel->level = 2;
    // a d . .      a (1) and d (4) side by side cannot match under the first set
    // d a . .
    // . . . .
    // e e . .
    player.currentLevel->itemTypeList = {-1, -1, -1, -1, -1, -1, -1, 1, 4, -1, -1, -1, -1, 4, 1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, 5, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    player.currentLevel->galleryId = 1;
    SaveModel::ForceStorageSave();
    auto ui = GameUI::Create();
    Run(1.0);
    ASSERT_EQ(ui->Controller().GalleryId(), 1);
    // The two 1s lie on a diagonal, as do the two 4s, and neither pair links yet.
    ASSERT_EQ(ui->BoardModel().LinkablePairs().size(), 1u) << "only the e pair";

    Press("ImageBtn");
    ASSERT_EQ(ui->Controller().GalleryId(), 2);
    // The list is a 6 by 6 grid with an empty border, so cell {1, 1} is index 1 * 6 + 1 = 7. With
    // 3 pictures, 4 becomes 4 - 3 = 1 and 5 becomes 5 - 3 = 2; -1 stays empty.
    const std::vector<int> merged = {-1, -1, -1, -1, -1, -1, -1, 1, 1, -1, -1, -1, -1, 1, 1, -1, -1, -1,
                                     -1, -1, -1, -1, -1, -1, -1, 2, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(BoardTypes(), merged);
    EXPECT_EQ(StoredRecord()["currentLevel"]["itemTypeList"].get<std::vector<int>>(), merged);
    // Taps wait until the picture change is over.
    Run(2.0);
    const auto path = TapPair({1, 1}, {1, 2});
    EXPECT_FALSE(path.empty()) << "the tiles that now look alike match";
}

TEST_F(PropsTest, change_picture_with_one_owned_set_does_nothing) {
    auto ui = PlayWithGold(100);
    ASSERT_TRUE(ui);
    auto& owned = TestPlayer().galleryIds;
    // Keeps the first set at most; an empty list stays empty.
    owned.resize(std::min<std::size_t>(owned.size(), 1));
    GalleryModel::RebuildLists();
    ASSERT_LE(GalleryModel::Owned().size(), 1u);
    const int gallery = ui->Controller().GalleryId();
    Press("ImageBtn");
    EXPECT_EQ(SaveModel::GetPlayer().gold, 100);
    EXPECT_EQ(ui->Controller().GalleryId(), gallery);
    // 100 gold covers the price of 30, so the press stops for want of a second set, not of gold.
    EXPECT_EQ(ShortageOpenedAt(), "");
}

}  // namespace
}  // namespace play::test
