// The game screen's slides, pictures, pop-up answers, special-level saves and
// teardown, through the real screen.
#include <SDL.h>

#include <cmath>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "play/game/BoardController.h"
#include "play/game/HintController.h"
#include "play/view/LineItem.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/ScreenOpeners.h"

namespace play::test {
namespace {

// Plays levels headless and checks that what the screen draws and saves agrees with the board
// model. The tests boot, open a level and tap a linkable pair, then compare three sources: the
// cells of BoardModel, the nodes of the views, and the record read back from the store. Game time
// passes only in frames, so the length of a Run picks the moment of a slide or countdown that is
// looked at. Boot has to come first, because opening a level and tapping both step the running
// app.
TEST_F(GameScreenTest, after_a_slide_every_view_stands_on_its_cell) {
    Boot();
    auto ui = OpenLevel(4);  // slides down
    ASSERT_EQ(ui->LevelConfigInUse().moveType, 1);
    const auto pair = ui->BoardModel().LinkablePairs().front();
    TapPair(pair);
    EXPECT_EQ(ui->BoardModel().MoveType(), 1);
    // The slide must be over before positions are compared; until then a moved view is still on
    // its way to its cell.
    Run(1.0);
    int tiles = 0;
    const Board& board = ui->BoardModel();
    // The two extra rows and columns are the ring around the playable cells, which run from 1 to
    // Rows() and 1 to Cols(). Ring cells need a view too, because link paths may run through them.
    for (int i = 0; i < board.Rows() + 2; ++i) {
        for (int j = 0; j < board.Cols() + 2; ++j) {
            const Board::Cell& cell = board.At({i, j});
            EXPECT_EQ(cell.pos, Point(i, j));
            Item* item = ui->ViewAt({i, j});
            ASSERT_NE(item, nullptr);
            if (!cell.hasItem) continue;
            ++tiles;
            const auto at = item->GetNode().LocalPosition();
            const auto want = ui->GetItemPos(i, j);
            EXPECT_NEAR(at.x, want.x, 0.01);
            EXPECT_NEAR(at.y, want.y, 0.01);
        }
    }
    // The level starts full and one match takes two tiles, so a board of 4 by 6 would have 22
    // left.
    EXPECT_EQ(tiles, ui->BoardModel().Rows() * ui->BoardModel().Cols() - 2);
    // Columns closed up downward: no tile stands above an empty cell of its column.
    for (int j = 1; j <= ui->BoardModel().Cols(); ++j) {
        // Row 1 is the top, so once a tile has been seen the rest of the column must be filled.
        // Empty, empty, tile, tile passes; tile, empty, tile fails at the second cell.
        bool seenTile = false;
        for (int i = 1; i <= ui->BoardModel().Rows(); ++i) {
            const bool has = board.At({i, j}).hasItem;
            EXPECT_FALSE(seenTile && !has) << "column " << j;
            seenTile = seenTile || has;
        }
    }
}

TEST_F(GameScreenTest, a_hint_line_lies_on_the_cells_of_its_path_also_while_tiles_slide) {
    Boot();
    auto ui = OpenLevel(4);  // slides down
    struct Case {
        const char* when;
        double afterMatch;  // seconds from the match to the hint
    };
    // The tiles slide from 0.5 s to 0.7 s after a match.
    for (const Case c : {Case{"before the slide starts", 0.1}, Case{"during the slide", 0.6}, Case{"after it", 1.0}}) {
        // The rounds go on with the same board, so later hints are drawn over columns that earlier
        // matches have already shortened.
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(std::string(c.when) + ", round " + std::to_string(round));
            // Takes away the line of the round before, so that the pieces read below belong to
            // this round's hint.
            ui->ClearTip();
            TapPair(ui->BoardModel().LinkablePairs().front());
            // At 0.05 s a frame, 0.1 s is 2 frames and 0.6 s is 12, which lands inside the slide.
            Run(c.afterMatch);
            ui->OnClickHint(false);
            const auto tips = ui->Hints().TipItems();
            ASSERT_EQ(tips.size(), 2u);
            // The board does not change between the hint and this call, so the model gives the
            // same path the line was laid along.
            const auto path = ui->BoardModel().FindPath(tips[0], tips[1]);
            ASSERT_GE(path.size(), 2u);
            std::vector<engine::Vec3> pieces;
            for (const auto& segment : ui->Hints().TipLine()) {
                ASSERT_TRUE(segment.Get());
                pieces.push_back(segment->GetNode().LocalPosition());
            }
            ASSERT_EQ(pieces.size(), path.size());
            // Piece k stands on path cell k, where its tile is or is sliding to.
            for (std::size_t k = 0; k < path.size(); ++k) {
                const auto want = ui->GetItemPos(path[k].x, path[k].y);
                EXPECT_NEAR(pieces[k].x, want.x, 0.01) << "piece " << k;
                EXPECT_NEAR(pieces[k].y, want.y, 0.01) << "piece " << k;
            }
            // Whatever the moment of the hint, the slide has ended after this second. Only y is
            // compared, because this level moves tiles vertically.
            Run(1.0);
            for (Point p : tips) {
                const auto at = ui->ViewAt(p)->GetNode().LocalPosition();
                const auto want = ui->GetItemPos(p.x, p.y);
                EXPECT_NEAR(at.y, want.y, 0.01) << "the hinted tile ends on its cell";
            }
        }
    }
}

TEST_F(GameScreenTest, screenshots_show_the_board_and_the_gap_a_match_leaves) {
    Boot();
    auto ui = OpenLevel(2);
    const auto pair = ui->BoardModel().LinkablePairs().front();
    // Taken before the match, so both screenshots are sampled at the same spot even though the
    // tile is gone by the second.
    const engine::Vec2 a = engine::UiSystem::ScreenPointOf(ui->ViewAt(pair.first)->GetNode());
    const auto shot = [&](const char* name) {
        app->Frame();
        const auto file = dir / name;
        EXPECT_TRUE(app->Target()->SavePng(file));
        return engine::Texture::FromFile(file);
    };
    const auto pixel = [](const std::shared_ptr<engine::Texture>& t, engine::Vec2 p) {
        SDL_Surface* s = t->Surface();
        // Rows are pitch bytes apart and a pixel takes 4 bytes. With a pitch of 4320, pixel (10,
        // 2) starts at byte 2 * 4320 + 40 = 8680.
        const Uint8* px = static_cast<Uint8*>(s->pixels) + int(p.y) * s->pitch + int(p.x) * 4;
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    const auto start = shot("start.png");
    ASSERT_TRUE(start);
    // The tile face is the light cream of the tile background; a corner of the board area shows the photo.
    const auto tileEdge = pixel(start, {a.x - ui->Controller().ItemSize() * 0.4f, a.y});
    // The sample lies 0.4 of a tile left of the centre and the tile ends at 0.5, so it hits the
    // face beside the picture.
    EXPECT_GT(tileEdge[0], 200);
    EXPECT_GT(tileEdge[1], 190);
    TapPair(pair);
    Run(3.0);
    const auto after = shot("after.png");
    ASSERT_TRUE(after);
    const auto gap = pixel(after, {a.x - ui->Controller().ItemSize() * 0.4f, a.y});
    // Adds up the change of the three channels: from (230, 220, 200) to (220, 215, 190) is 10 + 5
    // + 10 = 25, enough to pass.
    const int change = std::abs(gap[0] - tileEdge[0]) + std::abs(gap[1] - tileEdge[1]) + std::abs(gap[2] - tileEdge[2]);
    EXPECT_GT(change, 20) << "the removed tile no longer covers the photo";
    // The top bar is drawn in its blue at the top of the screen.
    const auto bar = pixel(after, {540, 30});
    EXPECT_GT(bar[2], bar[0]);
}

TEST_F(GameScreenTest, the_pop_up_answers_lose_restart_or_resume) {
    Boot();
    struct Diff {
        int before, after;
    };
    // The expected values fit a drop of two classes that stops at 1: 4 becomes 2, 3 becomes 1, and
    // 2 and 1 end at 1.
    for (Diff d : {Diff{1, 1}, Diff{2, 1}, Diff{3, 1}, Diff{4, 2}}) {
        auto ui = OpenLevel(5);
        Save& player = TestPlayer();
        player.curDiffId = d.before;
        player.winningStreak = 3;
        int lost = 0;
        // The counter takes the place of the real opener, so the answer is counted and no lose
        // screen covers the next round.
        ScreenOpeners::Register("LoseUI", [&] { ++lost; });
        ui->BackToGame("fail");
        EXPECT_EQ(player.curDiffId, d.after) << d.before;
        EXPECT_EQ(player.winningStreak, 0);
        EXPECT_EQ(lost, 1);
        // Read from the store and not from memory, so the answer itself must have saved the
        // emptied board.
        EXPECT_TRUE(StoredRecord()["currentLevel"]["itemTypeList"].empty());
    }

    auto ui = OpenLevel(5);
    const auto pair = ui->BoardModel().LinkablePairs().front();
    TapPair(pair);
    Run(3.0);
    // A score above zero is needed first, or the zero of the restarted screen would prove nothing.
    ASSERT_GT(ui->Score(), 0);
    ui->BackToGame("restart");
    Run(1.0);
    auto fresh = Screen();
    ASSERT_NE(fresh, ui);
    EXPECT_EQ(fresh->Score(), 0);
    EXPECT_EQ(fresh->Level().levelRemainTime, fresh->LevelConfigInUse().time);
    // The test still holds the old GameUI object, so it can be asked for its root after the
    // restart.
    EXPECT_FALSE(ui->Root()) << "the old screen's root is gone";

    fresh->BackToGame("addTime");
    Run(2.0);
    // The bounds fit a clock standing at 120 when the answer is taken: two seconds later about 118
    // is left, and 117 allows for rounding.
    EXPECT_LT(fresh->Level().levelRemainTime, 120);
    EXPECT_GE(fresh->Level().levelRemainTime, 117);
    int lobby = 0;
    ScreenOpeners::Register(UIManager::LobbyUIName, [&] { ++lobby; });
    fresh->BackToGame("close");
    // An unknown code must do nothing, so the lobby count stays at the one from "close".
    fresh->BackToGame("no such code");
    EXPECT_EQ(lobby, 1);
}

TEST_F(GameScreenTest, a_special_level_never_overwrites_the_stored_normal_board) {
    Boot();
    auto normal = OpenLevel(3);
    const auto stored = StoredRecord()["currentLevel"]["itemTypeList"];
    ASSERT_FALSE(stored.empty());
    // Set before Create, so that the new screen opens as a special level while the store still
    // holds the normal board.
    SaveModel::GetPlayer().currentLevel->CurGameLevelType = GameLevelType::SPECIAL;
    auto special = GameUI::Create();
    Run(1.0);
    ASSERT_EQ(special->Level().CurGameLevelType, GameLevelType::SPECIAL);
    const auto pair = special->BoardModel().LinkablePairs().front();
    TapPair(pair);
    Run(3.0);
    EXPECT_EQ(StoredRecord()["currentLevel"]["itemTypeList"], stored);
}

TEST_F(GameScreenTest, a_replaced_screen_runs_no_task_tween_or_listener_any_more) {
    Boot();
    auto old = OpenLevel(3);
    std::weak_ptr<GameUI> watch = old;
    const auto pair = old->BoardModel().LinkablePairs().front();
    TapPair(pair);  // stars in flight, slides and an idle hint pending
    // Drops the test's own reference; with it the weak pointer could never expire.
    old.reset();
    auto next = OpenLevel(3);
    // Long enough for work the old screen left pending to come due, and for the new screen's idle
    // hint to appear.
    Run(8.0);
    EXPECT_TRUE(watch.expired()) << "nothing keeps the old screen alive";
    EXPECT_TRUE(next->Hints().TipItems().size() == 2) << "the new screen's idle hint shows";
    const int score = next->Score();
    next->Close();
    Run(1.0);
    // Sent after the close, while `next` still keeps the object alive so that its score can be
    // read.
    MessageCenter::SendMessage(MyMessageType::GAME_UI, MyMessage::REFRESH_STAR);
    EXPECT_EQ(next->Score(), score) << "a destroyed screen no longer listens";
}

}  // namespace
}  // namespace play::test
