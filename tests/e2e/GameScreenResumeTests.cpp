// What comes back after quitting mid-level, what a tampered snapshot gets,
// and how a board without a linkable pair becomes playable.
#include <algorithm>
#include <string>

#include "core/data/Config.h"
#include "core/data/GalleryModel.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "play/game/BoardController.h"
#include "play/game/GameScreenArgs.h"
#include "play/view/ViewPaths.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/ScreenOpeners.h"

namespace play::test {
namespace {

std::vector<int> Sorted(std::vector<int> v) {
    v.erase(std::remove(v.begin(), v.end(), -1), v.end());
    std::sort(v.begin(), v.end());
    return v;
}

// A full 4 x 4 board on which no two equal tiles can be joined: each inner
// tile's partner lies out of its reach, and no side holds a type twice.
const std::vector<int> kStuckBoard = {
    -1, -1, -1, -1, -1, -1,
    -1,  4,  5,  6,  3, -1,
    -1,  6,  1,  2,  8, -1,
    -1,  7,  3,  4,  5, -1,
    -1,  2,  8,  7,  1, -1,
    -1, -1, -1, -1, -1, -1,
};

TEST_F(GameScreenTest, quitting_mid_level_brings_back_the_board_score_and_seconds) {
    Boot();
    auto ui = OpenLevel(3);
    const auto pair = ui->BoardModel().LinkablePairs().front();
    const auto path = TapPair(pair);
    Run(3.0);
    const std::vector<int> board = BoardTypes();
    const int score = ui->Score();
    const int seconds = ui->Level().levelRemainTime;
    ASSERT_EQ(score, static_cast<int>(path.size()));
    ui.reset();

    Boot();  // a new run on the same data folder; play opens the stored level
    PlayFromLobby();
    auto again = Screen();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Level().level, 3);
    EXPECT_EQ(BoardTypes(), board);
    EXPECT_EQ(again->Score(), score);
    EXPECT_EQ(again->Level().levelRemainTime, seconds);
}

TEST_F(GameScreenTest, a_new_deal_stores_its_seed_and_the_seed_deals_the_same_board_again) {
    Boot();
    auto ui = OpenLevel(3);
    const auto stored = StoredRecord()["currentLevel"];
    ASSERT_TRUE(stored.contains("dealSeed"));
    const int seed = stored["dealSeed"].get<int>();
    EXPECT_EQ(seed, ui->BoardModel().DealSeed());
    const int gallery = ui->Controller().GalleryId();
    Board replay;
    replay.Deal(ui->BoardModel().RulesInUse(), seed, [gallery](int type) {
        int folded = type;
        GalleryModel::GetImgByType(gallery, type, folded);
        return folded;
    });
    EXPECT_EQ(replay.CellTypes(), stored["itemTypeList"].get<std::vector<int>>());
    EXPECT_EQ(replay.CellTypes(), BoardTypes());

    // Resumed, the level keeps the seed it was dealt from.
    TapPair(ui->BoardModel().LinkablePairs().front());
    Run(1.0);
    ui.reset();
    Boot();
    PlayFromLobby();
    EXPECT_EQ(StoredRecord()["currentLevel"]["dealSeed"].get<int>(), seed);
    EXPECT_EQ(Screen()->BoardModel().DealSeed(), seed);
}

TEST_F(GameScreenTest, the_bomb_counts_through_a_save_and_a_resume_and_once_gone_off_never_comes_back) {
    // Every level past the fixed opening has a bomb on a 6 x 5 board.
    resourceRoots = {std::filesystem::path(TEST_RESOURCE_DIR) / "BombLevels"};
    Boot();
    auto ui = OpenLevel(14);
    ASSERT_TRUE(ui->BoardModel().HasBomb());
    const int bomb = ui->BoardModel().BombIndex();
    Run(3.0);  // four seconds since the board was built
    EXPECT_NEAR(ui->BoardModel().BombSeconds(), 36.0f, 0.1f);
    auto stored = StoredRecord()["currentLevel"];
    EXPECT_EQ(stored["bobmPos"].get<int>(), bomb);
    EXPECT_GE(stored["bobmTime"].get<int>(), 35);
    EXPECT_LE(stored["bobmTime"].get<int>(), 36) << "stored about once a second";

    // Quit with two seconds left: the bomb comes back on its cell with them.
    ui.reset();
    SaveModel::GetPlayer().currentLevel->bobmTime = 2;
    SaveModel::ForceStorageSave();
    Boot();
    int revives = 0;
    ScreenOpeners::Register<BackToGameArgs>("RebornUI", [&](const BackToGameArgs&) { ++revives; });
    PlayFromLobby();
    auto again = Screen();
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->BoardModel().HasBomb());
    EXPECT_EQ(again->BoardModel().BombIndex(), bomb);
    Item* view = again->ViewAt(again->BoardModel().BombCell());
    ASSERT_TRUE(view);
    engine::Node* mark = TarnHelper::FindTheChild(&view->GetNode(), GameItemPaths::Bomb);
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->ActiveSelf());

    // It goes off once: the revive pop-up is asked for, the mark goes.
    Run(2.0);
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(again->BoardModel().HasBomb());
    EXPECT_FALSE(mark->ActiveSelf());
    Run(1.0);
    EXPECT_EQ(revives, 1);

    // Revived: the board is saved without a bomb cell, and a resume brings none back.
    again->BackToGame(std::string(GameModel::BACK_GAME_ADDTIME));
    EXPECT_EQ(StoredRecord()["currentLevel"]["bobmPos"].get<int>(), -1);
    again.reset();
    Boot();
    PlayFromLobby();
    ASSERT_TRUE(Screen());
    EXPECT_FALSE(Screen()->BoardModel().HasBomb());
}

TEST_F(GameScreenTest, a_level_drawn_at_random_comes_back_with_its_own_size_board_and_bomb) {
    // From level 7 on the configuration is drawn by difficulty; at this one
    // the rows differ in size and bomb.
    Boot();
    TestPlayer().curDiffId = 3;
    auto ui = OpenLevel(17);
    TapPair(ui->BoardModel().LinkablePairs().front());
    Run(2.0);
    const LevelConfig config = ui->LevelConfigInUse();
    const std::vector<int> board = BoardTypes();
    const int bomb = ui->BoardModel().BombIndex();
    const int score = ui->Score();
    ASSERT_EQ(StoredRecord()["currentLevel"]["levelConfig"]["size"].get<std::string>(), config.size);
    ui.reset();

    for (int visit = 1; visit <= 6; ++visit) {
        SCOPED_TRACE("return " + std::to_string(visit));
        Screen()->BackToGame(std::string(GameModel::BACK_GAME_CLOSE));
        Run(1.0);
        PlayFromLobby();
        auto again = Screen();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->LevelConfigInUse().size, config.size);
        EXPECT_EQ(again->LevelConfigInUse().haveBomb, config.haveBomb);
        EXPECT_EQ(again->LevelConfigInUse().typeSize, config.typeSize);
        EXPECT_EQ(BoardTypes(), board);
        EXPECT_EQ(again->BoardModel().BombIndex(), bomb);
        EXPECT_EQ(again->Score(), score);
    }

    // A record from before the configuration was kept draws one, as the level opens, and keeps it from then on.
    Screen()->BackToGame(std::string(GameModel::BACK_GAME_CLOSE));
    Run(1.0);
    SaveModel::GetPlayer().currentLevel->levelConfig.reset();
    SaveModel::ForceStorageSave();
    Boot();
    PlayFromLobby();
    auto older = Screen();
    ASSERT_TRUE(older);
    EXPECT_EQ(older->Level().level, 17);
    EXPECT_EQ(StoredRecord()["currentLevel"]["levelConfig"]["size"].get<std::string>(),
              older->LevelConfigInUse().size);

    // One of a size the table no longer has is drawn anew too.
    older->BackToGame(std::string(GameModel::BACK_GAME_CLOSE));
    Run(1.0);
    SaveModel::GetPlayer().currentLevel->levelConfig->size = "99";
    SaveModel::ForceStorageSave();
    PlayFromLobby();
    ASSERT_TRUE(Screen());
    const std::string drawn = Screen()->LevelConfigInUse().size;
    EXPECT_NE(drawn, "99");
    EXPECT_EQ(::Config::Instance().GetLevelSizeConfig().count(drawn), 1u);
}

TEST_F(GameScreenTest, a_tampered_snapshot_deals_a_new_board) {
    struct Case {
        const char* what;
        void (*tamper)(std::vector<int>&);
    };
    const Case cases[] = {
        {"a tile on the border ring", [](std::vector<int>& cells) { cells[1] = 3; }},
        {"a type an odd number of times", [](std::vector<int>& cells) { cells[7] = cells[7] == 1 ? 2 : 1; }},
        {"a cell missing", [](std::vector<int>& cells) { cells.pop_back(); }},
        {"a type below 1", [](std::vector<int>& cells) { cells[7] = 0; cells[8] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        auto ui = OpenLevel(3);
        std::vector<int> cells = SaveModel::GetPlayer().currentLevel->itemTypeList;
        ASSERT_FALSE(cells.empty());
        ui.reset();
        c.tamper(cells);
        SaveModel::GetPlayer().currentLevel->itemTypeList = cells;
        SaveModel::ForceStorageSave();

        std::vector<std::string> warnings;
        engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        Boot();
        PlayFromLobby();
        auto again = Screen();
        ASSERT_TRUE(again);
        EXPECT_NE(BoardTypes(), cells);
        EXPECT_TRUE(Dealer::IsResumable(BoardTypes(), again->BoardModel().Rows(), again->BoardModel().Cols(), [](int t) { return t; }));
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [](const std::string& w) { return w.find("dealing a new one") != std::string::npos; }));
        TearDown();
        SetUp();
    }
}

TEST_F(GameScreenTest, a_board_without_a_linkable_pair_is_redealt_into_a_playable_one) {
    for (int bound : {20, 0}) {
        SCOPED_TRACE("re-deals before the exchange: " + std::to_string(bound));
        Board::maxSilentRedeals = bound;
        Boot();
        Save& player = TestPlayer();
        player.level = 2;
        player.currentLevel->level = 2;
        player.currentLevel->itemTypeList = kStuckBoard;
        player.currentLevel->galleryId = 1;
        SaveModel::ForceStorageSave();

        int shuffles = 0;
        engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view text) { shuffles += text == "需要洗牌"; });
        auto ui = GameUI::Create();
        ASSERT_TRUE(ui);
        EXPECT_FALSE(ui->BoardModel().LinkablePairs().empty());
        EXPECT_GE(ui->Controller().SilentRedeals(), 1);
        EXPECT_LE(ui->Controller().SilentRedeals(), bound + 1);
        EXPECT_EQ(shuffles, ui->Controller().SilentRedeals());
        EXPECT_EQ(Sorted(BoardTypes()), Sorted(kStuckBoard)) << "a re-deal keeps every tile's type";
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace play::test
