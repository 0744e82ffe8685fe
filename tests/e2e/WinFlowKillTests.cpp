// A won level survives a kill at any moment of its win flow: a child process
// plays the real game to an empty board, goes on to a fixed point of the win
// screen and is killed there; the game restarted on its data folder has the
// level, the photo and the gold, the gold paid exactly once.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "core/data/SaveModel.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "play/model/Board.h"
#include "play/win/WinUI.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/UIManager.h"

namespace play::test {
namespace {

// Where the child is killed, in the order the win flow passes them.
enum class KillPoint {
    BoardClearedAtOnce,      // the frame the last pair goes, before the store has written anything
    BoardCleared,            // the same frame, once what it stored is on disk
    WinScreenOpen,           // the stars are in and the win screen is up
    NeedleSwinging,          // the multiplier buttons take taps
    Claimed,                 // "No thanks" paid the gold
    DoubleClaimAnimating,    // the multiplier was chosen, its coin animation still runs
    DoubleClaimed,           // the multiplied gold is paid
    NextLevelOpened,         // the player went on to the next level
};

struct KillCase {
    const char* name;
    KillPoint point;
};

// What the child saw, sent to the parent before it dies.
struct Seen {
    int levelBefore = 0;
    int goldBefore = 0;
    int photoId = -1;
    int reward = 0;  // the stored win's gold
    int paid = -1;   // what the win screen paid; -1 when it did not pay
};

using Child = ::test::KilledChild<Seen>;

class WinFlowKillTest : public WinScreenBase, public ::testing::WithParamInterface<KillCase> {
protected:
    bool SpinnerTakesTaps() {
        auto win = Win();
        engine::Node* content = win ? win->FindAChild("Content/SpinnerContent") : nullptr;
        auto* group = content ? content->GetComponent<engine::CanvasGroup>() : nullptr;
        return group && group->alpha >= 1 && group->blocksRaycasts;
    }
    bool Tap(const std::string& path) {
        auto win = Win();
        engine::Node* node = win ? win->FindAChild(path) : nullptr;
        if (!node) return false;
        engine::UiSystem::Tap(*node);
        app->Frame();
        return true;
    }

    // The child: plays level 2 to the kill point, reports, and is killed there.
    [[noreturn]] void RunChild(KillPoint point, int reportFd) {
        auto fail = [](int code) { _exit(code); };
        Boot();
        OpenLevel(2);
        auto ui = Screen();
        if (!ui || !ui->Level().curPhoto) fail(10);
        Seen seen;
        seen.levelBefore = SaveModel::GetPlayer().level;
        seen.goldBefore = SaveModel::GetPlayer().gold;
        seen.photoId = ui->Level().curPhoto->ID;
        // The lobby hands a level's photo out as owned; this one is handed out
        // not yet won, as drawn and reward photos are, so that only the win grants it.
        auto& owned = TestPlayer().ownPhotoIds;
        std::erase_if(owned, [&](const PhotoPtr& p) { return p && p->ID == seen.photoId; });
        ui->Level().curPhoto->Status = PhotoStatus::Unknown;
        SaveModel::ForceStorageSave();
        if (!engine::Prefs::Flush()) fail(9);
        // Every pair but the last, then the last one tap by tap.
        for (int n = 0; ui->BoardModel().LinkablePairs().size() > 0 && n < 200; ++n) {
            const auto pair = ui->BoardModel().LinkablePairs().front();
            const auto types = BoardTypes();
            const bool last = std::count_if(types.begin(), types.end(), [](int t) { return t >= 0; }) == 2;
            TapPair(pair);
            if (last) break;
        }
        auto report = [&] {
            seen.reward = SaveModel::UnclaimedWinGold() > 0 ? SaveModel::UnclaimedWinGold() : seen.reward;
            Child::Send(reportFd, seen, 11);
        };
        auto kill = [&](bool durable) { Child::Kill(durable, 12); };
        if (!ui->Won()) fail(14);
        seen.reward = SaveModel::UnclaimedWinGold();
        if (point == KillPoint::BoardClearedAtOnce) {
            report();
            kill(false);
        }
        if (point == KillPoint::BoardCleared) {
            report();
            kill(true);
        }
        if (!RunUntil([&] { return Win() != nullptr; }, 8)) fail(15);
        if (point == KillPoint::WinScreenOpen) {
            report();
            kill(true);
        }
        if (!RunUntil([&] { return SpinnerTakesTaps(); }, 8)) fail(16);
        if (point == KillPoint::NeedleSwinging) {
            report();
            kill(true);
        }
        if (point == KillPoint::Claimed || point == KillPoint::NextLevelOpened) {
            if (!Tap("Content/SpinnerContent/NothanksBtn")) fail(17);
            seen.paid = Win()->PaidAmount();
            if (point == KillPoint::Claimed) {
                report();
                kill(true);
            }
            auto buttonsShown = [&] {
                auto win = Win();
                return win && Shows(*win, "Content/Buttons");
            };
            if (!RunUntil(buttonsShown, 4)) fail(18);
            if (!Tap("Content/Buttons/ReStartBtn")) fail(19);
            Run(1.0);
            report();
            kill(true);
        }
        // The double claim: the multiplied gold comes after the coin text's animation.
        if (!Tap("Content/SpinnerContent/AdBtn")) fail(20);
        if (point == KillPoint::DoubleClaimAnimating) {
            Run(0.5);
            if (Win()->Paid() && Win()->PaidAmount() > 0) fail(21);
            report();
            kill(false);
        }
        if (!RunUntil([&] { return Win() && Win()->PaidAmount() > 0; }, 6)) fail(22);
        seen.paid = Win()->PaidAmount();
        report();
        kill(true);
        _exit(30);
    }

    // The restarted game's record, after its start-up.
    Save Restarted() {
        Boot();
        return SaveModel::GetPlayer();
    }
    static bool Owns(const Save& save, int id) {
        return std::any_of(save.ownPhotoIds.begin(), save.ownPhotoIds.end(),
                           [id](const PhotoPtr& p) { return p && p->ID == id && p->Status != PhotoStatus::Unknown; });
    }
};

TEST_P(WinFlowKillTest, the_restarted_game_has_the_level_the_photo_and_the_gold_paid_once) {
    const auto run = Child::Run([&](int reportFd) { RunChild(GetParam().point, reportFd); });
    ASSERT_EQ(run.error, "");
    const Seen seen = run.report;
    ASSERT_GT(seen.reward, 0) << "a level that pays nothing proves nothing";

    const Save after = Restarted();
    EXPECT_EQ(after.unclaimedWinGold, 0);
    const bool won = after.level == seen.levelBefore + 1;
    if (GetParam().point == KillPoint::BoardClearedAtOnce && !won) {
        // Killed before anything was on disk: the win is wholly gone, never half.
        EXPECT_EQ(after.level, seen.levelBefore);
        EXPECT_FALSE(Owns(after, seen.photoId));
        EXPECT_EQ(after.gold, seen.goldBefore);
    } else {
        EXPECT_TRUE(won) << "level " << after.level << " after " << seen.levelBefore;
        EXPECT_TRUE(Owns(after, seen.photoId));
        // Paid by the claim when the screen paid, else by the restart; once either way.
        const int paid = seen.paid > 0 ? seen.paid : seen.reward;
        EXPECT_EQ(after.gold, seen.goldBefore + paid);
    }

    // A second restart pays nothing more.
    const int gold = after.gold;
    EXPECT_EQ(Restarted().gold, gold);
}

INSTANTIATE_TEST_SUITE_P(
    Points, WinFlowKillTest,
    ::testing::Values(KillCase{"board_cleared_at_once", KillPoint::BoardClearedAtOnce},
                      KillCase{"board_cleared", KillPoint::BoardCleared},
                      KillCase{"win_screen_open", KillPoint::WinScreenOpen},
                      KillCase{"needle_swinging", KillPoint::NeedleSwinging},
                      KillCase{"claimed", KillPoint::Claimed},
                      KillCase{"double_claim_animating", KillPoint::DoubleClaimAnimating},
                      KillCase{"double_claimed", KillPoint::DoubleClaimed},
                      KillCase{"next_level_opened", KillPoint::NextLevelOpened}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play::test
