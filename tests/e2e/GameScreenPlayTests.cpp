// A level played to an empty board through the real game screen: taps on the
// tile nodes, one point per path cell as the stars arrive, saved at once.
#include <algorithm>
#include <map>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "play/game/BoardController.h"
#include "tests/e2e/GameScreenFixture.h"

namespace play::test {
namespace {

TEST_F(GameScreenTest, a_level_played_pair_by_pair_empties_the_board_and_raises_the_level) {
    Boot();
    auto ui = OpenLevel(2);
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->Level().level, 2);
    ASSERT_FALSE(ui->BoardModel().LinkablePairs().empty());

    // After every star the stored record already holds the score of every
    // match made, the stars still flying included.
    int checks = 0;
    MessageCenter::DelMessageDelivery probe([&](const KeyValuesUpdate& m) {
        if (m.Key() != MyMessage::REFRESH_STAR) return;
        ++checks;
        // Once won, the record holds the next level's fresh snapshot.
        if (Screen()->Won()) return;
        EXPECT_EQ(StoredRecord()["currentLevel"]["star"].get<int>(),
                  Screen()->Score() + Screen()->StarsLaunched() - Screen()->StarsArrived());
    });
    MessageCenter::AddMsgListener(MyMessageType::GAME_UI, probe);

    int pathCells = 0;
    int matches = 0;
    while (!ui->BoardModel().LinkablePairs().empty() && matches < 100) {
        const auto pair = ui->BoardModel().LinkablePairs().front();
        const int a = IdAt(pair.first), b = IdAt(pair.second);
        const auto path = TapPair(pair);
        ASSERT_FALSE(path.empty());
        EXPECT_FALSE(HasTile(a));
        EXPECT_FALSE(HasTile(b));
        pathCells += static_cast<int>(path.size());
        ++matches;
    }
    EXPECT_TRUE(ui->BoardModel().IsFinish());
    EXPECT_TRUE(ui->Won());
    EXPECT_EQ(SaveModel::GetPlayer().level, 3) << "the win raises the level at once";
    EXPECT_TRUE(WinScores().empty()) << "the win screen waits for the last star";

    Run(4.0);
    MessageCenter::RemoveMsgListener(MyMessageType::GAME_UI, probe);
    // The special pair's victims score 2 a pair, without a path.
    EXPECT_EQ(specialStars % 2, 0);
    const int stars = pathCells + specialStars;
    EXPECT_EQ(ui->StarsArrived(), stars);
    EXPECT_EQ(ui->Score(), stars);
    EXPECT_EQ(checks, stars);
    ASSERT_EQ(WinScores().size(), 1u);
    EXPECT_EQ(WinScores()[0], stars);
    EXPECT_TRUE(StoredRecord()["currentLevel"]["itemTypeList"].empty()) << "an empty board clears the stored cells";
}

TEST_F(GameScreenTest, the_tutorial_board_plays_to_the_end_without_a_special_pair) {
    Boot();
    auto ui = Screen();
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->Level().level, 1);
    for (int type : BoardTypes()) EXPECT_LT(type, Board::TYPE_ROCKET);
    int matches = 0;
    while (!ui->BoardModel().LinkablePairs().empty() && matches < 20) {
        const auto pair = ui->BoardModel().LinkablePairs().front();
        TapPair(pair);
        ++matches;
    }
    EXPECT_EQ(matches, 8);
    EXPECT_TRUE(ui->BoardModel().IsFinish());
    Run(4.0);
    EXPECT_EQ(WinScores().size(), 1u);
    EXPECT_EQ(SaveModel::GetPlayer().level, 2);
}

TEST_F(GameScreenTest, taps_select_move_and_never_pick_a_removed_tile) {
    Boot();
    auto ui = OpenLevel(2);
    const auto pair = ui->BoardModel().LinkablePairs().front();
    const Board& board = ui->BoardModel();
    // An unequal tile moves the selection; tapping the selection again keeps it.
    Point other(-1, -1);
    for (const auto& row : board.Cells()) {
        for (const auto& cell : row) {
            if (cell.hasItem && cell.type != board.At(pair.first).type && other.x < 0) other = cell.pos;
        }
    }
    ASSERT_GE(other.x, 0);
    engine::UiSystem::Tap(ui->ViewAt(pair.first)->GetNode());
    app->Frame();
    engine::UiSystem::Tap(ui->ViewAt(other)->GetNode());
    app->Frame();
    ASSERT_EQ(ui->Controller().Selection().size(), 1u);
    EXPECT_EQ(ui->Controller().Selection().front(), other);
    EXPECT_TRUE(ui->ViewAt(other)->Selected());
    EXPECT_FALSE(ui->ViewAt(pair.first)->Selected());
    engine::UiSystem::Tap(ui->ViewAt(other)->GetNode());
    app->Frame();
    EXPECT_EQ(ui->Controller().Selection().front(), other);

    // A removed tile handed a tap (as a tap in flight would) is not selected.
    Item* removed = ui->ViewAt(pair.first);
    const int removedId = IdAt(pair.first);
    TapPair(pair);
    ASSERT_FALSE(HasTile(removedId));
    ui->ClickItem(*removed);
    EXPECT_TRUE(ui->Controller().Selection().empty());
}

}  // namespace
}  // namespace play::test
