// A level played to an empty board through the real game screen: taps on the
// tile nodes, one point per path cell as the stars arrive, saved at once.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "play/game/BoardController.h"
#include "tests/e2e/GameScreenFixture.h"

namespace play::test {
namespace {

// Plays levels by tapping linkable pairs and compares the board model, the screen's star and score
// counters, and the stored record. The tests that play to the end ask for a fresh LinkablePairs
// list after each match and stop when it is empty; a cap on matches turns a game that makes no
// progress into a failed check instead of a hang. The other tests listen to the controller's
// signals or tap single tiles to check event order and selection. Each test calls Boot first, and
// Run lets time pass so that stars in flight land before totals are compared.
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
        // Counted before the early return below, so stars landing after the win are included and
        // the final count can be compared with all stars.
        ++checks;
        // Once won, the record holds the next level's fresh snapshot.
        if (Screen()->Won()) return;
        // Launched minus arrived is what is still in the air. With a score of 1, 4 stars launched
        // and 1 arrived, the record must hold 1 + 4 - 1 = 4.
        EXPECT_EQ(StoredRecord()["currentLevel"]["star"].get<int>(),
                  Screen()->Score() + Screen()->StarsLaunched() - Screen()->StarsArrived());
    });
    MessageCenter::AddMsgListener(MyMessageType::GAME_UI, probe);

    int pathCells = 0;
    int matches = 0;
    while (!ui->BoardModel().LinkablePairs().empty() && matches < 100) {
        const auto pair = ui->BoardModel().LinkablePairs().front();
        // The ids are taken while both tiles still stand, so that HasTile can be asked about them
        // after the match.
        const int a = IdAt(pair.first), b = IdAt(pair.second);
        const auto path = TapPair(pair);
        ASSERT_FALSE(path.empty());
        EXPECT_FALSE(HasTile(a));
        EXPECT_FALSE(HasTile(b));
        pathCells += static_cast<int>(path.size());
        ++matches;
    }
    // These four checks come before the long Run: the model, the won flag and the player's level
    // have changed with the last match, while the win screen is still to come.
    EXPECT_TRUE(ui->BoardModel().IsFinish());
    EXPECT_TRUE(ui->Won());
    EXPECT_EQ(SaveModel::GetPlayer().level, 3) << "the win raises the level at once";
    EXPECT_TRUE(WinScores().empty()) << "the win screen waits for the last star";

    Run(4.0);
    // The probe stays on until the four seconds are over; taken off sooner, it would miss the last
    // stars and leave checks below the total.
    MessageCenter::RemoveMsgListener(MyMessageType::GAME_UI, probe);
    // The special pair's victims score 2 a pair, without a path.
    EXPECT_EQ(specialStars % 2, 0);
    // One total has to come out of the arrivals, the score, the message count and the win screen.
    // Paths of 60 cells with 4 special stars would give 64 in each.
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
    // Boot alone brings up level 1 here, so no OpenLevel is needed.
    auto ui = Screen();
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->Level().level, 1);
    for (int type : BoardTypes()) EXPECT_LT(type, Board::TYPE_ROCKET);
    int matches = 0;
    // The cap lies well above the expected 8, so surplus matches show up as a wrong count rather
    // than being cut off at the right one.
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

TEST_F(GameScreenTest, the_board_announces_only_what_the_model_removed_in_the_order_a_match_needs) {
    Boot();
    auto ui = OpenLevel(3);
    ASSERT_TRUE(ui);
    BoardController& board = ui->Controller();
    const Board& model = ui->BoardModel();
    LinkPair pair;
    bool found = false;
    for (const LinkPair& candidate : model.LinkablePairs()) {
        // Takes the first ordinary pair, since the checks below expect isSpecial to be false in
        // every announcement.
        if (!Board::IsSpecial(model.At(candidate.first).type) && !found) {
            pair = candidate;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    std::vector<std::string> heard;
    std::vector<BoardController::Removal> removals;
    board.tileTapped.Add([&] { heard.push_back("tap"); });
    board.selected.Add([&](bool fresh) { heard.push_back(fresh ? "first" : "again"); });
    for (auto* signal : {&board.matching, &board.removed, &board.matched}) {
        const char* name = signal == &board.matching ? "matching" : signal == &board.removed ? "removed" : "matched";
        // The name is captured by value because the loop variable ends with each pass, while both
        // lists are shared by the three handlers and outlive the taps made here.
        signal->Add([&heard, &removals, name](const BoardController::Removal& removal) {
            heard.push_back(name);
            removals.push_back(removal);
        });
    }

    // Ids, type and path are read before the tap, because the match empties these cells and the
    // model could no longer supply the expected values.
    const int a = IdAt(pair.first), b = IdAt(pair.second);
    const int type = model.At(pair.second).type;
    const std::vector<Point> path = model.FindPath(pair.first, pair.second);
    TapPair(pair);
    // The first tap selects; the second goes straight to the match and announces no further
    // selection.
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "first", "tap", "matching", "removed", "matched"}));
    ASSERT_EQ(removals.size(), 3u);
    for (const BoardController::Removal& removal : removals) {
        EXPECT_EQ(removal.first, a);
        EXPECT_EQ(removal.second, b);
        EXPECT_EQ(removal.result.type, type);
        EXPECT_EQ(removal.result.path, path);
        EXPECT_FALSE(removal.result.finished);
        EXPECT_FALSE(removal.isSpecial);
    }
    // The record stores the model's own snapshot.
    EXPECT_EQ(StoredRecord()["currentLevel"]["itemTypeList"].get<std::vector<int>>(), model.CellTypes());

    // A refused pair changes nothing and announces no removal.
    Run(1.0);
    // A negative x means not found yet. The first ordinary tile fills one point, and the next
    // ordinary tile of a different type fills the other, which makes a pair that must be refused.
    Point first(-1, -1), other(-1, -1);
    for (const auto& row : model.Cells()) {
        for (const auto& cell : row) {
            if (!cell.hasItem || Board::IsSpecial(cell.type)) continue;
            if (first.x < 0) first = cell.pos;
            else if (cell.type != model.At(first).type && other.x < 0) other = cell.pos;
        }
    }
    ASSERT_GE(other.x, 0);
    heard.clear();
    const std::vector<int> before = model.CellTypes();
    TapPair(first, other);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "matching") + std::count(heard.begin(), heard.end(), "removed"), 0);
    // The removals list was not cleared with the heard names, so it must still hold the 3 entries
    // of the earlier match. As each removal handler adds to it, this covers the matched signal
    // too.
    EXPECT_EQ(removals.size(), 3u);
    EXPECT_EQ(model.CellTypes(), before);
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
    // Size 1 shows that the second tap replaced the selection instead of adding to it.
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
    // The selection still sits on the other tile, so the first of these taps moves it and the
    // second makes the match.
    TapPair(pair);
    ASSERT_FALSE(HasTile(removedId));
    ui->ClickItem(*removed);
    EXPECT_TRUE(ui->Controller().Selection().empty());
}

}  // namespace
}  // namespace play::test
