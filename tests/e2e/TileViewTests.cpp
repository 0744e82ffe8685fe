// The tile view's offered operations on a real board: a game screen takes
// one finger at a time, a cell whose tile is gone drops its bomb countdown,
// a cell can destroy its own object, and a raw click is logged.
#include <string>
#include <vector>

#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"
#include "play/model/Board.h"
#include "play/view/ViewPaths.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace play::test {
namespace {

TEST_F(GameScreenTest, the_board_takes_one_finger_and_a_cell_without_its_tile_drops_its_bomb) {
    resourceRoots = {std::filesystem::path(TEST_RESOURCE_DIR) / "BombLevels"};
    Boot();
    engine::Input::SetMultiTouchEnabled(true);
    // The bomb guide would hide the cell behind its picture; the cell itself is tested here.
    TestPlayer().bobmGuide = true;
    auto ui = OpenLevel(14);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled()) << "the tiles switch multi-touch off";
    ASSERT_TRUE(ui->BoardModel().HasBomb());
    Item* bomb = ui->ViewAt(ui->BoardModel().BombCell());
    ASSERT_TRUE(bomb);
    engine::Node* mark = TarnHelper::FindTheChild(&bomb->GetNode(), GameItemPaths::Bomb);
    ASSERT_TRUE(mark);

    bomb->Updata();
    EXPECT_TRUE(mark->ActiveSelf()) << "a standing bomb keeps counting";
    bomb->fly();
    bomb->Updata();
    for (std::string_view part : {GameItemPaths::Bomb, GameItemPaths::BombDigits, GameItemPaths::Progress,
                                  GameItemPaths::BombHint}) {
        EXPECT_FALSE(TarnHelper::FindTheChild(&bomb->GetNode(), part)->ActiveSelf()) << part;
    }

    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    Item* other = ui->ViewAt(ui->BoardModel().LinkablePairs().front().first);
    ASSERT_TRUE(other);
    engine::PointerEventData click;
    other->MyClick(click);
    EXPECT_EQ(lines, std::vector<std::string>{"点击"});

    engine::NodeRef cell(&other->GetNode());
    other->xiaohui();
    app->Frame();
    EXPECT_EQ(cell.Get(), nullptr) << "the cell's object is gone";
}

}  // namespace
}  // namespace play::test
