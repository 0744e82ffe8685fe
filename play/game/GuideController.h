// The tutorial of level 1: one linkable pair at a time is guided (the finger
// on it, its tiles and stars drawn above the overlay, its path line on the
// first tap), one tip per step; the fifth matched pair completes the tutorial
// for good. Everything here acts only while the tutorial is active.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "play/game/ScreenParts.h"
#include "play/model/Point.h"

namespace engine {
class Node;
}

namespace play {

class BoardController;
class HintController;

class GuideController {
public:
    // The guided pair's line is the hints' line; `levelNumber` the level played.
    GuideController(ScreenParts parts, BoardController& board, HintController& hints, std::function<int()> levelNumber)
        : parts_(std::move(parts)), board_(board), hints_(hints), levelNumber_(std::move(levelNumber)) {}

    static constexpr int GUIDED_PAIRS = 5;
    static constexpr int GUIDED_ORDER = 500;
    static constexpr int GUIDED_LINE_ORDER = 499;

    // The tutorial runs: level 1 of a player who has not completed it. A
    // record past level 1 without the flag (stored before the tutorial could
    // complete) plays without it.
    bool Active() const;
    // Advances the tutorial: completes it after the fifth guided match, else
    // guides the next pair and points the finger at it.
    void CheckGuide();
    // The first linkable pair becomes the guided pair.
    void OnClickHint2();
    // The first tap of a pair: the last guided pair's line shows, its tip goes.
    void OnFirstTap();
    // A pair was matched: the next tip shows.
    void OnMatched();
    // Each frame: the raised tiles and finger go back under a pop-up that
    // opens over the board (pause, rewards), and up again when it closes.
    void Tick();

    // Cell ids guided so far, two per pair, in order.
    const std::vector<int>& Group() const { return group_; }
    // Slots of the pair guided now (empty once its first tile is tapped).
    std::vector<Point> GuidedPair() const;

private:
    void Raise(const std::vector<int>& ids);
    void ShowTip(int number, bool on);
    void PlaceFinger();
    void Complete();

    ScreenParts parts_;
    BoardController& board_;
    HintController& hints_;
    std::function<int()> levelNumber_;
    std::vector<int> group_;
    std::vector<int> pair_;
    std::vector<int> raised_;
    bool covered_ = false;
};

// Draws a node and its children above the tutorial overlay.
void RaiseGuidedCanvas(engine::Node& node, int order);

}  // namespace play
