// The game screen's props and hints: the hint prop (an owned hint item
// first, else gold) and the free idle hint that shows one linkable pair with
// its path line, the idle timer that grows with the level, and the shuffle
// and change-picture props (HintControllerProps.cpp).
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "core/base/Signal.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "play/game/ScreenParts.h"
#include "play/model/Point.h"

namespace engine {
class Node;
}

namespace play {

class BoardController;
class Item;
class LineItem;

class HintController {
public:
    HintController(ScreenParts parts, BoardController& board) : parts_(std::move(parts)), board_(board) {}

    // ---- what the props announce ----
    // A prop was paid `price`: the price and the board it left go in one store.
    Pavane::Quillet::Base::Signal<int> propBought;
    // The tiles show another set: its id.
    Pavane::Quillet::Base::Signal<int> galleryChanged;
    // A hint item or gold was spent on a hint.
    Pavane::Quillet::Base::Signal<> goldChanged;

    // ---- what it asks of its siblings ----
    // The level's number (the idle hint waits longer on later levels).
    std::function<int()> levelNumber;
    // True while the tutorial runs: the hint line draws above its overlay, its turns numbered.
    std::function<bool()> guided;
    // Draws a line segment above the tutorial's overlay.
    std::function<void(engine::Node&)> raiseGuided;

    int resetPrice = 120;
    int changeImagePrice = 30;
    int hintPrice = 60;

    // From the hint button with needGold; the free idle hint without.
    void OnClickHint(bool needGold);
    // Shows a free hint now when asked, then arms the idle timer again.
    void AutoHint(bool hint);
    void StopIdleHint();
    // A prop can act: a tile is left and no shuffle or picture change runs.
    bool CanUse() const;
    // The hint line goes and the hinted tiles stop twinkling.
    void ClearTip();
    void CreatLine(Point a, Point b);
    // One line segment per path cell, drawn behind the tiles at the cell's slot.
    void CreateTipLine(const std::vector<Point>& path);
    void OnClickReset();
    void OnClickImage();
    // The shuffle's two halves: out and circling, then back to the cells.
    void PlayBlockShuffleUp(std::function<void()> onCompleted);
    void PlayBlockMoveOrigin(std::function<void()> onCompleted);

    static constexpr float SHUFFLE_MOVE_DURATION = 0.5f;
    static constexpr float SHUFFLE_CIRCLE_SECONDS = 2.0f;
    static float IdleHintDelay(int level);

    bool InShuffle() const { return InShuffle_; }
    bool InExchangeImage() const { return InExchangeImage_; }
    // The slots of the two hinted tiles while a hint line shows.
    std::vector<Point> TipItems() const;
    // The line's segments on show.
    const std::vector<engine::Handle<LineItem>>& TipLine() const { return tipItemList; }

private:
    static void CannotUse();
    // The tutorial numbers the path's turns from its start: 1, 2.
    void NumberTurns(const std::vector<Point>& path);
    // Views of the cells that hold a tile.
    std::vector<Item*> LiveTiles() const;

    bool Guided() const { return guided && guided(); }

    ScreenParts parts_;
    BoardController& board_;
    LifeToken life_;
    // Cell ids of the two hinted tiles.
    std::vector<int> tipItem;
    std::vector<engine::Handle<LineItem>> tipItemList;
    engine::RoutineHandle idleHintTask;
    bool InShuffle_ = false;
    bool InExchangeImage_ = false;
};

}  // namespace play
