// Every step of play that changes the player's record is stored whole in one
// write. A child process with a large record (3,000 owned photos) plays the
// real game into a step and is killed at a fixed point inside it, either at
// once (before the store's writer has written anything of the step) or once
// the step is on disk; the game restarted on its data folder holds the whole
// step or none of it. A played level writes the record once per removed pair
// and never for an arriving star.
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "play/end/RebornUI.h"
#include "play/end/RewardLevelUI.h"
#include "play/model/Board.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/OwnedPhotos.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/views/AdVideoUI.h"

namespace play::test {
namespace {

using nlohmann::json;
// The report is the record's JSON before and after the step: larger than a pipe's buffer.
using Child = ::test::KilledChild<std::string>;

constexpr int kOwnedPhotos = 3000;
constexpr int kFirstOwnedId = 500000;

// Where the child is killed.
enum class Step {
    WinAtOnce,          // the frame the last pair goes
    WinScreen,          // the win screen is up, nothing claimed
    RewardStartAtOnce,  // the frame Play is tapped on the reward-level offer
    RewardStarted,
    ReviveOffer,        // time is up, the revive pop-up waits for an answer
    ReviveAtOnce,       // the frame the video that revives has been watched
    Revived,
    MatchAtOnce,        // the frame a pair goes, its stars still to fly
    Matched,
};

struct KillCase {
    const char* name;
    Step step;
    bool durable;  // killed once what the step stored is on disk
};

// The fields of the record a step changes, as the restarted game reads them.
json Fields(Step step, const json& record) {
    const json& level = record["currentLevel"];
    switch (step) {
        case Step::WinAtOnce:
        case Step::WinScreen: {
            json owned = json::array();
            for (const auto& p : record["ownPhotoIds"])
                if (p["Status"].get<int>() != 0 && p["ID"].get<int>() < kFirstOwnedId) owned.push_back(p["ID"]);
            // Gold owed by an unclaimed win is paid at the next start: the sum stays.
            const int gold = record["gold"].get<int>() + record.value("unclaimedWinGold", 0);
            return {{"level", record["level"]},
                    {"gold", gold},
                    {"owned", owned},
                    {"nextType", record["CurGameLevelType"]},
                    {"nextPhoto", record["curPhoto"].is_null() ? json(nullptr) : record["curPhoto"]["ID"]},
                    {"lastReward", record["LastCompletedRewardsLevel"]},
                    {"snapshotLevel", level["level"]},
                    {"cells", level["itemTypeList"]}};
        }
        case Step::RewardStartAtOnce:
        case Step::RewardStarted: {
            bool guide = false;
            for (const auto& g : record["guideTypes"]) guide |= g.get<int>() == int(GuideType::REWARD_LEVEL_PLAY);
            return {{"guide", guide},
                    {"shown", record["ShownRewardsLevel"]},
                    {"photo", record["curPhoto"].is_null() ? json(nullptr) : record["curPhoto"]["ID"]},
                    {"levelPhoto", level["curPhoto"].is_null() ? json(nullptr) : level["curPhoto"]["ID"]}};
        }
        case Step::ReviveOffer:
        case Step::ReviveAtOnce:
        case Step::Revived:
            return {{"level", level["level"]},
                    {"cells", level["itemTypeList"]},
                    {"star", level["star"]},
                    {"seconds", level["levelRemainTime"]},
                    {"streak", record["winningStreak"]},
                    {"difficulty", record["curDiffId"]}};
        case Step::MatchAtOnce:
        case Step::Matched:
            return {{"level", level["level"]}, {"cells", level["itemTypeList"]}, {"star", level["star"]}};
    }
    return {};
}

class RecordStepKillTest : public GameScreenTest, public ::testing::WithParamInterface<KillCase> {
protected:
    // Owned photos of a topic of their own, all won: they change no choice of play.
    static void OwnManyPhotos() {
        ::test::OwnPhotos(TestPlayer().ownPhotoIds, kOwnedPhotos, kFirstOwnedId, ::test::OwnedKind::Special);
        SaveModel::ForceStorageSave();
    }
    // Pairs until the board holds `tilesLeft` tiles or fewer (the level is not won).
    void PlayDownTo(int tilesLeft) {
        auto ui = Screen();
        for (int n = 0; n < 200 && !ui->BoardModel().LinkablePairs().empty(); ++n) {
            const auto types = BoardTypes();
            if (std::count_if(types.begin(), types.end(), [](int t) { return t >= 0; }) <= tilesLeft) return;
            TapPair(ui->BoardModel().LinkablePairs().front());
        }
    }

    // The child: sets the step up, reports the record before and after it, and is killed.
    [[noreturn]] void RunChild(const KillCase& c, int reportFd) {
        auto fail = [](int code) { _exit(code); };
        Boot();
        engine::Settings::Set("ads.fill_seconds", 0.2);
        engine::Settings::Set("ads.video_seconds", 1.0);
        OwnManyPhotos();
        json report;
        std::function<void()> step;
        switch (c.step) {
            case Step::WinAtOnce:
            case Step::WinScreen: {
                // Normal level 4: the next game is the reward level 5.
                auto ui = OpenLevel(4);
                if (!ui || !ui->Level().curPhoto) fail(10);
                report["wonPhoto"] = ui->Level().curPhoto->ID;
                PlayDownTo(2);
                Run(1.5);
                if (ui->Won() || ui->BoardModel().LinkablePairs().empty()) fail(11);
                step = [&, ui] {
                    TapPair(ui->BoardModel().LinkablePairs().front());
                    if (!ui->Won()) fail(12);
                    if (c.step == Step::WinScreen) {
                        std::shared_ptr<WinUI> win;
                        if (!RunUntil([&] { return UIManager::TryGetAView(win) && win->Root(); }, 8)) fail(13);
                        Run(1.0);
                    }
                };
                break;
            }
            case Step::RewardStartAtOnce:
            case Step::RewardStarted: {
                SaveModel::ClearCurrentLevel();
                TestPlayer().CurGameLevelType = GameLevelType::REWARDS;
                OpenLevel(5);
                Run(1.0);
                auto offer = Open<RewardLevelUI>();
                if (!offer || !offer->photo) fail(20);
                report["rewardPhoto"] = offer->photo->ID;
                step = [&, offer] {
                    engine::UiSystem::Tap(*offer->FindAChild("Content/PlayBtn"));
                    app->Frame();
                };
                break;
            }
            case Step::ReviveOffer:
            case Step::ReviveAtOnce:
            case Step::Revived: {
                auto ui = OpenLevel(2);
                for (int k = 0; k < 3 && !ui->BoardModel().LinkablePairs().empty(); ++k) TapPair(ui->BoardModel().LinkablePairs().front());
                Run(1.5);
                if (c.step == Step::ReviveOffer) {
                    step = [&, ui] {
                        ui->GameOver();
                        Run(1.0);
                        if (!Open<RebornUI>()) fail(30);
                    };
                } else {
                    ui->GameOver();
                    app->Frame();
                    auto reborn = Open<RebornUI>();
                    if (!reborn) fail(31);
                    Run(0.5);  // a pop-up that opened by itself takes no taps at first
                    engine::UiSystem::Tap(*reborn->FindAChild("AdRebornBtn"));
                    app->Frame();
                    std::shared_ptr<AdVideoUI> video;
                    if (!RunUntil([&] { return (video = Open<AdVideoUI>()) && video->Completed(); }, 6)) fail(32);
                    step = [&, video] {
                        engine::UiSystem::Tap(*video->FindAChild(AdVideoUI::Paths::CloseBtn));
                        if (!RunUntil([&] { return !Open<RebornUI>(); }, 1)) fail(33);
                    };
                }
                break;
            }
            case Step::MatchAtOnce:
            case Step::Matched: {
                auto ui = OpenLevel(2);
                for (int k = 0; k < 2 && !ui->BoardModel().LinkablePairs().empty(); ++k) TapPair(ui->BoardModel().LinkablePairs().front());
                Run(4.0);
                // A plain pair: a rocket's or black hole's stars come after its effect.
                LinkPair plain;
                bool found = false;
                for (const LinkPair& pair : ui->BoardModel().LinkablePairs()) {
                    if (ui->BoardModel().At(pair.first).type < 99 && ui->BoardModel().At(pair.second).type < 99) {
                        plain = pair;
                        found = true;
                        break;
                    }
                }
                if (!found) fail(41);
                step = [&, ui, plain] {
                    const int launched = ui->StarsLaunched();
                    TapPair(plain);
                    report["stars"] = ui->StarsLaunched() - launched;
                    if (ui->StarsArrived() != launched) fail(40);  // the match's stars still fly
                };
                break;
            }
        }
        if (!engine::Prefs::Flush()) fail(2);
        report["before"] = StoredRecord();
        step();
        // What the store was last given: the record with the whole step.
        report["after"] = StoredRecord();
        Child::Send(reportFd, report.dump(), 3);
        Child::Kill(c.durable, 4);
    }
};

TEST_P(RecordStepKillTest, the_restarted_game_holds_the_whole_step_or_none_of_it) {
    const KillCase& c = GetParam();
    const auto run = Child::Run([&](int reportFd) { RunChild(c, reportFd); });
    ASSERT_TRUE(run.error.empty()) << run.error;
    const json report = json::parse(run.report);
    const json before = Fields(c.step, report["before"]);
    const json after = Fields(c.step, report["after"]);

    Boot();
    const json restarted = json::parse(SaveModel::GetPlayer().ToText());
    EXPECT_GE(restarted["ownPhotoIds"].size(), std::size_t(kOwnedPhotos)) << "the large record is whole";
    const json now = Fields(c.step, restarted);
    const bool stepped = now == after;
    if (c.durable) {
        EXPECT_TRUE(stepped) << "restarted " << now.dump() << "\nstep      " << after.dump();
    } else {
        EXPECT_TRUE(stepped || now == before)
            << "restarted " << now.dump() << "\nbefore    " << before.dump() << "\nstep      " << after.dump();
    }

    // What the whole step holds.
    switch (c.step) {
        case Step::WinAtOnce:
        case Step::WinScreen: {
            const int won = report["wonPhoto"].get<int>();
            EXPECT_EQ(after["level"], 5);
            EXPECT_EQ(after["nextType"], int(GameLevelType::REWARDS)) << "the reward level due after level 4";
            ASSERT_FALSE(after["nextPhoto"].is_null());
            EXPECT_NE(after["nextPhoto"], won) << "the next level plays a photo not yet owned";
            EXPECT_EQ(std::count(after["owned"].begin(), after["owned"].end(), after["nextPhoto"]), 0);
            EXPECT_EQ(std::count(after["owned"].begin(), after["owned"].end(), json(won)), 1);
            EXPECT_GT(after["gold"].get<int>(), before["gold"].get<int>());
            EXPECT_TRUE(after["cells"].empty()) << "a fresh snapshot";
            break;
        }
        case Step::RewardStartAtOnce:
        case Step::RewardStarted:
            EXPECT_EQ(after["guide"], true);
            EXPECT_EQ(after["shown"], true);
            EXPECT_EQ(after["photo"], report["rewardPhoto"]);
            EXPECT_EQ(after["levelPhoto"], report["rewardPhoto"]);
            EXPECT_EQ(before["guide"], false);
            break;
        case Step::ReviveOffer:
            EXPECT_EQ(after, before) << "an offer not taken stores nothing: the level resumes";
            break;
        case Step::ReviveAtOnce:
        case Step::Revived:
            EXPECT_GE(after["seconds"].get<int>(), 118) << "the new countdown";
            EXPECT_EQ(after["cells"], before["cells"]);
            EXPECT_EQ(after["streak"], before["streak"]);
            EXPECT_EQ(after["difficulty"], before["difficulty"]);
            break;
        case Step::MatchAtOnce:
        case Step::Matched:
            EXPECT_NE(after["cells"], before["cells"]);
            EXPECT_EQ(after["star"].get<int>(), before["star"].get<int>() + report["stars"].get<int>())
                << "the match's stars are in its store";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, RecordStepKillTest,
                         ::testing::Values(KillCase{"win_at_once", Step::WinAtOnce, false},
                                           KillCase{"win_screen_open", Step::WinScreen, true},
                                           KillCase{"reward_level_start_at_once", Step::RewardStartAtOnce, false},
                                           KillCase{"reward_level_started", Step::RewardStarted, true},
                                           KillCase{"revive_offer_open", Step::ReviveOffer, true},
                                           KillCase{"revive_at_once", Step::ReviveAtOnce, false},
                                           KillCase{"revived", Step::Revived, true},
                                           KillCase{"match_at_once", Step::MatchAtOnce, false},
                                           KillCase{"matched", Step::Matched, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the writes of a played level ----

class RecordWritesTest : public GameScreenTest {};

TEST_F(RecordWritesTest, a_played_level_writes_the_record_once_per_removed_pair_and_never_for_a_star) {
    Boot();
    auto ui = OpenLevel(2);
    ASSERT_TRUE(ui);
    Run(1.0);
    auto tiles = [&] {
        const auto types = BoardTypes();
        return static_cast<int>(std::count_if(types.begin(), types.end(), [](int t) { return t >= 0; }));
    };
    const int dealt = tiles();
    int matches = 0;
    long long levelWrites = 0;
    while (!ui->Won() && !ui->BoardModel().LinkablePairs().empty() && matches < 100) {
        const int tilesBefore = tiles();
        const long long writes = LocalSave::UserWriteTotals().count;
        TapPair(ui->BoardModel().LinkablePairs().front());
        const int removedPairs = (tilesBefore - tiles()) / 2;
        Run(1.5);  // every star of the match arrives
        const long long made = LocalSave::UserWriteTotals().count - writes;
        EXPECT_EQ(made, removedPairs) << "match " << matches << " removed " << removedPairs << " pairs";
        levelWrites += made;
        ++matches;
    }
    ASSERT_TRUE(ui->Won());
    EXPECT_EQ(levelWrites, dealt / 2) << "over " << matches << " matches";
    const long long won = LocalSave::UserWriteTotals().count;
    Run(4.0);
    EXPECT_EQ(ui->StarsArrived(), ui->StarsLaunched());
    EXPECT_TRUE(Open<WinUI>());
    EXPECT_EQ(LocalSave::UserWriteTotals().count, won) << "the last stars and the win screen's opening store nothing";
    EXPECT_EQ(StoredRecord()["level"], 3) << "the last store was the win";
}

}  // namespace
}  // namespace play::test
