// The game screen's board: the board model on one side, the tile views under
// the board container on the other. It chooses the container and lays the
// cells out, deals or restores the board and builds a view per cell, turns
// taps into selections and matches, launches one score star per path cell,
// moves the views after each slide and keeps the list of linkable pairs. The
// model decides: the one checked call Board::TryMatch is how a tap changes the
// board, and this side announces what it answered; the screen's other parts
// listen for what they need.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Signal.h"
#include "core/data/CurrentLevel.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"
#include "play/model/Board.h"
#include "play/game/ScreenParts.h"
#include "play/model/Point.h"

namespace engine {
class Node;
}

namespace play {

class Item;

class BoardController {
public:
    template <class... Args>
    using Signal = Pavane::Quillet::Base::Signal<Args...>;

    // A pair that left the board: the player's match, or a special tile's victims.
    struct Removal {
        // The two cells (ids), first tap first.
        int first = -1;
        int second = -1;
        Board::MatchResult result;
        // Taken by a special tile, without a path.
        bool isSpecial = false;
    };

    // Seconds a tile takes to slide to its new cell.
    static constexpr float ITEM_MOVE_TIME = 0.2f;

    explicit BoardController(ScreenParts parts) : parts_(std::move(parts)) {}

    // ---- what the board announces ----
    // A tap reached a tile that still stands.
    Signal<> tileTapped;
    // A tile became the first of a pair; `fresh` when none was selected before.
    Signal<bool> selected;
    // The model took the player's pair; the views have not moved yet.
    Signal<const Removal&> matching;
    // A pair's views have left and the board has slid.
    Signal<const Removal&> removed;
    // The player's match is counted and stored: what follows it may start.
    Signal<const Removal&> matched;

    // ---- what it asks of its siblings ----
    // True while the linkable pairs must wait (a running shuffle finds them when it ends).
    std::function<bool()> pairsWait;
    // True while the score stars draw above an overlay (the tutorial's).
    std::function<bool()> starsOnTop;

    // ---- set-up ----
    // The inner rows and columns of the level's board.
    void SetSize(int rows, int cols) {
        rows_ = rows;
        cols_ = cols;
    }
    // The container "ItemContent" + the level's size id, the others hidden.
    void InitLevel(const std::string& size);
    void InitStartPos();
    engine::Vec3 GetItemPos(int i, int j) const;
    // The stored board of `level` when it may be resumed, else a new deal
    // (its set and seed written to `level`); a view per cell.
    void CreateItems(CurrentLevel& level, const LevelConfig& config, int nowLevel);
    void CheckHaveCanLink();
    // Re-deals the tiles left among their cells (the flight is the shuffle prop's).
    void ResetCard(bool anim);

    // ---- play ----
    void ClickItem(Item& tapped);
    // A special tile's victims a and b (cell ids) leave the board; false when
    // the model refuses them (a cell already empty).
    bool TakeVictims(int a, int b);
    void DoMoveAni();
    void AllItemCancleClick();

    // ---- reads ----
    const Board& Model() const { return board_; }
    Board& Model() { return board_; }
    Item* ViewAt(Point p) const;
    Item* ViewOf(int id) const;
    // The view's cell id, -1 for a view not on this board.
    int IdOf(const Item& view) const;
    std::vector<Point> Selection() const;
    engine::Node* Container() const { return itemContent_.Get(); }
    float ItemSize() const { return itemSize_; }
    int GalleryId() const { return galleryId_; }
    // Another tile set: the types show through it, so a set with fewer
    // pictures merges types for the rest of the level; the pairs are found again.
    void ChangeGallery(int id);
    int SilentRedeals() const { return silentRedeals_; }

private:
    // The removed pair's views leave along its path: stars, hidden views, the
    // slide; then the removal is announced.
    void Leave(const Removal& removal);
    engine::Handle<Item> CreateItem(int i, int j, int type, bool isBomb);
    void CreateAllStar(const std::vector<Point>& path, bool isSpecial);
    // Every live tile shows its type again (after a re-deal).
    void ShowTypes();
    int Fold(int type) const;
    static int DrawSeed();

    ScreenParts parts_;
    LifeToken life_;
    Board board_;
    engine::NodeRef itemContent_;
    int rows_ = 0;
    int cols_ = 0;
    // The tile set in use.
    int galleryId_ = -1;
    float itemSize_ = 0;
    float startX_ = 0;
    float startY_ = 0;
    // Views by cell id.
    std::vector<engine::Handle<Item>> views_;
    // Cell ids of the selection, first tap first.
    std::vector<int> clickList_;
    int silentRedeals_ = 0;
};

}  // namespace play
