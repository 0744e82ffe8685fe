// The game screen's props and hints: the hint prop (an owned hint item
// first, else gold) and the free idle hint that shows one linkable pair with
// its path line, the idle timer that grows with the level, and the shuffle
// and change-picture props (HintControllerProps.cpp).
#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "play/model/Point.h"

namespace play {

class GameUI;
class Item;
class LineItem;

class HintController {
public:
    explicit HintController(GameUI& ui) : ui_(ui) {}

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

    GameUI& ui_;
    // Cell ids of the two hinted tiles.
    std::vector<int> tipItem;
    std::vector<engine::Handle<LineItem>> tipItemList;
    engine::RoutineHandle idleHintTask;
    bool InShuffle_ = false;
    bool InExchangeImage_ = false;
};

}  // namespace play
