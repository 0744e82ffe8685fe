// The special pair's effects on the game screen and the bomb's one-time
// guide. The board model picks the victims (rocket targets, black-hole
// neighbours topped up to even types); this side flies, spins and explodes
// the pictures, then removes the victims pair by pair through the board. From the special match until the last victim pair is gone the
// input blocker stays up and the linkable pairs and any re-deal wait, so a
// re-deal between two victim pairs can never leave a type odd.
#pragma once
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"
#include "play/game/ScreenParts.h"

namespace engine {
class Node;
}

namespace play {

class BoardController;

class SpecialTiles {
public:
    SpecialTiles(ScreenParts parts, BoardController& board) : parts_(std::move(parts)), board_(board) {}

    static constexpr float ROCKET_FLIGHT = 0.8f;
    static constexpr float EXPLOSION_SECONDS = 1.0f;
    static constexpr float EXPLOSION_SCALE = 300.0f;
    static constexpr float HOLE_GROWTH = 0.5f;
    static constexpr int HOLE_TURNS = 3;
    static constexpr float HOLE_PULL_START = 0.8f;
    static constexpr const char* EXPLOSION_POOL = "bomb";
    static constexpr const char* BOMB_TIP = "Get bomb card of connecting to avoid exploading or you will fail!";

    // A special pair is being matched: from now until its effect ends the
    // pair list and re-deals wait.
    void Begin() { running_ = true; }
    bool Running() const { return running_; }
    // A matched pair of type `type` (cells `first` and `second`, already
    // removed): a rocket pair or a black hole starts its effect.
    void OnMatched(int type, int first, int second);

    // The rockets F and S (cell ids, already removed) fly to a drawn pair and blow it up.
    void Rocket(int first, int second);
    // The black hole (the second tapped, already removed) swallows its neighbours.
    void BlackHole(int hole);
    // The one-time guide over the bomb cell, on the first level ever with a bomb.
    void Guide();

private:
    void RocketArrived(int target, engine::Node* rocket);
    void RemoveVictims(const std::vector<int>& victims);
    // The blocker goes, the pairs are found again (re-dealing when none is left).
    void Finish();
    // The world position of a cell's layout slot (where a sliding tile ends up).
    engine::Vec3 SlotWorld(int id) const;
    void Explode(engine::Vec3 at);

    ScreenParts parts_;
    BoardController& board_;
    LifeToken life_;
    bool running_ = false;
    // The rockets' targets, and how many rockets have arrived.
    std::vector<int> targets_;
    int arrived_ = 0;
    // Pictures taken out of their cells for an effect, destroyed when it ends.
    std::vector<engine::NodeRef> lifted_;
};

}  // namespace play
