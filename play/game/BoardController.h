// The game screen's board: the board model on one side, the tile views under
// the board container on the other. It chooses the container and lays the
// cells out, deals or restores the board and builds a view per cell, turns
// taps into selections and matches, launches one score star per path cell,
// moves the views after each slide and keeps the list of linkable pairs. The
// model decides; the views follow what it answers.
#pragma once
#include <utility>
#include <vector>

#include "core/data/SaveModel.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"
#include "play/model/Board.h"
#include "play/model/Point.h"

namespace engine {
class Node;
}

namespace play {

class GameUI;
class Item;

class BoardController {
public:
    explicit BoardController(GameUI& ui) : ui_(ui) {}

    // ---- set-up ----
    // The inner rows and columns of the level's board.
    void SetSize(int rows, int cols) {
        rows_ = rows;
        cols_ = cols;
    }
    // The container "ItemContent" + the level's size id, the others hidden.
    void InitLevel();
    void InitStartPos();
    engine::Vec3 GetItemPos(int i, int j) const;
    // The stored board when it may be resumed, else a new deal; a view per
    // cell; the board saved at once.
    void CreateItems();
    void CheckHaveCanLink();
    // Re-deals the tiles left among their cells (the flight is the shuffle prop's).
    void ResetCard(bool anim);

    // ---- play ----
    void ClickItem(Item& tapped);
    // The selected pair, which the model has removed, leaves along `path`:
    // stars, hidden views, the slide.
    void HideTwoItem(const std::vector<Point>& path, bool isSpecial);
    void DoMoveAni();
    void AllItemCancleClick();
    // The cells (by id) the next HideTwoItem shows leaving: a pair taken by a special tile.
    void SetSelection(std::vector<int> ids) { clickList_ = std::move(ids); }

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
    engine::Handle<Item> CreateItem(int i, int j, int type, bool isBomb);
    void CreateAllStar(const std::vector<Point>& path, bool isSpecial);
    // Every live tile shows its type again (after a re-deal).
    void ShowTypes();
    int Fold(int type) const;
    static int DrawSeed();

    GameUI& ui_;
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
