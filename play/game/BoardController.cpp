// The game screen's board; see BoardController.h.
#include "play/game/BoardController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/data/Config.h"
#include "core/data/GalleryModel.h"
#include "core/data/SaveModel.h"
#include "core/resource/IndexManager.h"
#include "core/util/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "play/game/GameUIPaths.h"
#include "play/shared/GamePools.h"
#include "play/view/Item.h"
#include "play/view/Star.h"
#include "play/view/ViewPaths.h"
#include "ui/fitting/ScreenSizeFitter.h"

namespace play {

// ---- set-up ----

void BoardController::InitLevel(const std::string& size) {
    // The container is found by name from the size text, and the first one in the list stands in
    // for an unknown size. InitStartPos measures the container chosen here, so this has to run
    // before it.
    engine::Node* rootNode = parts_.root();
    if (rootNode == nullptr) return;
    const std::string name = std::string(GameUIPaths::ItemContentPrefix) + size;
    engine::Node* content = rootNode->Find(name);
    if (content == nullptr) {
        engine::LogWarning("No board container " + name + "; using " + std::string(GameUIPaths::ItemContents[0]));
        content = rootNode->Find(GameUIPaths::ItemContents[0]);
    }
    // All listed containers are switched off first and the chosen one on afterwards; the other way
    // round would hide it again.
    for (std::string_view container : GameUIPaths::ItemContents) {
        if (auto* node = rootNode->Find(container)) node->SetActive(false);
    }
    itemContent_ = content;
    if (content) content->SetActive(true);
    // A tablet's squarer screen takes the largest board in a smaller container.
    // The rows still take row x (width / col) from its top edge down; the
    // container rises by half of what they overhang, so the board stays centred
    // between the bars.
    if (content && content->Name() == GameUIPaths::ItemContents[3] && Vorn3D::ScreenSizeFitter::IsIPad()) {
        constexpr engine::Vec2 kTabletBox{840, 1120};
        content->Rect().sizeDelta = kTabletBox;
        if (cols_ > 0) {
            // With 8 columns and 12 rows a cell is 840 / 8 = 105 wide, the rows take 1260, and 140
            // hang over the 1120 box, so the container rises by 70. The cols_ test above guards
            // the division.
            const float overhang = kTabletBox.x / static_cast<float>(cols_) * static_cast<float>(rows_) - kTabletBox.y;
            if (overhang > 0) content->Rect().anchoredPosition.y += overhang / 2;
        }
    }
}

void BoardController::InitStartPos() {
    // The layout works in the container's own space, centred on its pivot.
    const engine::Vec2 box = itemContent_ ? itemContent_->Size() : engine::Vec2{};
    // Cells are square and the width alone sets their size. With no columns the size is 0 instead
    // of a division by zero.
    itemSize_ = cols_ > 0 ? box.x / static_cast<float>(cols_) : 0;
    // The start is the centre of slot (0, 0), half a cell outside the top left corner, because the
    // playable slots count from 1. For a box 800 by 1000 with 8 columns, a cell is 100, startX is
    // -450 and startY 550, so slot (1, 1) lands at (-350, 450), half a cell inside the corner.
    startX_ = -box.x / 2 - itemSize_ / 2;
    startY_ = box.y / 2 + itemSize_ / 2;
}

// i is the row, counted downwards, and j the column. Border slots are pulled a quarter cell
// towards the board: with cells of 100 and startX -450, column 0 sits at -425 instead of -450, and
// column 9 at 425 instead of 450.
engine::Vec3 BoardController::GetItemPos(int i, int j) const {
    float x = startX_ + itemSize_ * static_cast<float>(j);
    float y = startY_ - itemSize_ * static_cast<float>(i);
    if (j == 0) x += itemSize_ / 4;
    if (j == cols_ + 1) x -= itemSize_ / 4;
    if (i == 0) y -= itemSize_ / 4;
    if (i == rows_ + 1) y += itemSize_ / 4;
    return {x, y, 0};
}

// Seeds start at 0, because CreateItems reads a negative dealSeed as no seed stored.
int BoardController::DrawSeed() { return engine::Random::Rules().Range(0, INT_MAX); }

int BoardController::Fold(int type) const {
    // Starts as the type itself, so a lookup that writes nothing leaves the type as it was.
    int folded = type;
    GalleryModel::GetImgByType(galleryId_, type, folded);
    return folded;
}

void BoardController::CreateItems(CurrentLevel& level, const LevelConfig& config, int nowLevel) {
    int gallery = level.galleryId;
    // A stored set that isn't unlocked is treated like a missing one, and a random set is drawn.
    if (!SaveModel::IsGalleryUnlock(gallery)) gallery = -1;
    if (gallery == -1) gallery = GalleryModel::GetRandomGallery();
    // A new level has no set yet (-1): the line names the one it plays with.
    engine::LogInfo("galleryId " + std::to_string(gallery) + (gallery == level.galleryId ? "" : " (drawn)"));
    // Must be set before the board is dealt or restored, since Fold reads it. Writing it to the
    // level as well lets the record name the set in use.
    galleryId_ = gallery;
    level.galleryId = gallery;

    Board::Rules rules;
    rules.row = rows_;
    rules.col = cols_;
    rules.typeSize = config.typeSize;
    rules.haveBomb = config.haveBomb;
    // From level 2 on every new deal holds a special pair.
    rules.specialPair = nowLevel >= 2;
    rules.moveType = config.moveType;
    static_assert(Board::BOMB_SECONDS == CurrentLevel::kMaxBombSeconds, "the record reads what the board counts from");
    rules.bombSeconds = level.bobmTime;
    const auto fold = [this](int type) { return Fold(type); };

    bool restored = false;
    if (!level.itemTypeList.empty()) {
        // A board stored without its seed (an older record, the tutorial) draws its later re-deals from a new one.
        const int seed = level.dealSeed >= 0 ? level.dealSeed : DrawSeed();
        restored = board_.Restore(rules, level.itemTypeList, level.bobmPos, seed, fold);
        if (!restored) engine::LogWarning("The stored board does not fit this level; dealing a new one");
    }
    // Reached with an empty list as well as after a failed restore. The new seed goes into the
    // level, so the record matches the deal.
    if (!restored) {
        const int seed = DrawSeed();
        board_.Deal(rules, seed, fold);
        level.dealSeed = seed;
    }

    // One view per cell with the border ring included: 12 rows and 8 columns give 14 x 10 = 140.
    // The index is the cell's id, not its slot, so it holds when cells slide; assign also drops
    // the old handles.
    views_.assign(std::size_t((rows_ + 2) * (cols_ + 2)), {});
    for (const auto& row : board_.Cells()) {
        for (const Board::Cell& cell : row) {
            // A cell without a tile gets a view too, of the empty type, so that its id has an
            // entry.
            views_[std::size_t(cell.id)] = CreateItem(cell.pos.x, cell.pos.y, cell.hasItem ? cell.type : Board::TYPE_EMPTY,
                                                      cell.id == board_.BombId());
        }
    }
}

// Answers an empty handle if the container is gone or the template does not load. Position and
// size come from the layout, so InitStartPos has to have run.
engine::Handle<Item> BoardController::CreateItem(int i, int j, int type, bool isBomb) {
    engine::Node* content = itemContent_.Get();
    if (content == nullptr) return {};
    auto built = engine::TemplateLoader::Load(IndexManager::Instance().getPrefabPath(GameItemPaths::Template));
    if (!built) return {};
    built->SetName(std::string(GameItemPaths::Template));
    engine::Node* node = content->AddChild(std::move(built));
    node->SetLocalPosition(GetItemPos(i, j));
    Item* item = node->AddComponent<Item>();
    item->IsBomb(isBomb, board_.BombSeconds());
    item->SetItemSize(itemSize_);
    item->SetItemType(galleryId_, type);
    // The tap callback can outlive the controller. The weak token is tested before this is
    // touched.
    item->onTap = [alive = life_.Weak(), this](Item& tapped) {
        if (!alive.expired()) ClickItem(tapped);
    };
    return item;
}

// ---- linkable pairs and re-deals ----

void BoardController::CheckHaveCanLink() {
    // A running shuffle rebuilds the pairs when it ends.
    if (pairsWait && pairsWait()) return;
    const int redeals = board_.EnsurePlayable();
    // Zero means the board already had a playable pair, so views and selection marks stay as they
    // are.
    if (redeals == 0) return;
    silentRedeals_ += redeals;
    ShowTypes();
    AllItemCancleClick();
}

// Re-deals once, then lets CheckHaveCanLink re-deal further if the result has no pair to link.
void BoardController::ResetCard(bool anim) {
    (void)anim;  // the fly-around is the shuffle prop's own
    board_.Redeal();
    ShowTypes();
    AllItemCancleClick();
    CheckHaveCanLink();
}

void BoardController::ChangeGallery(int id) {
    // Set before Refold, because the fold passed to it looks types up in the current set.
    galleryId_ = id;
    board_.Refold([this](int type) { return Fold(type); });
    CheckHaveCanLink();
}

// Copies the model's types to the views after a re-deal. Cells without a tile are skipped, so a
// view whose tile has left is not given a picture again.
void BoardController::ShowTypes() {
    for (const auto& row : board_.Cells()) {
        for (const Board::Cell& cell : row) {
            if (!cell.hasItem) continue;
            if (Item* view = ViewOf(cell.id)) view->SetItemType(galleryId_, cell.type);
        }
    }
}

// ---- taps ----

void BoardController::ClickItem(Item& tapped) {
    const int id = IdOf(tapped);
    const Point at = board_.SlotOf(id);
    // A cell whose tile is already gone (or leaving) is never selected.
    if (id < 0 || !board_.At(at).hasItem) {
        tapped.CancleClick();
        return;
    }
    tileTapped.Raise();
    // The remembered tile may have left since it was picked; forgetting it turns this tap into a
    // first pick.
    if (!clickList_.empty() && !board_.At(board_.SlotOf(clickList_.front())).hasItem) clickList_.clear();

    if (clickList_.size() == 1) {
        const int first = clickList_.front();
        // A second tap on the picked tile keeps it picked.
        if (first == id) return;
        clickList_.push_back(id);
        AllItemCancleClick();
        // The model alone decides: a refused pair changes nothing.
        const Removal removal{first, id, board_.TryMatch(board_.SlotOf(first), at), false};
        if (removal.result.Removed()) {
            // A special pair keeps the blocker up until its effect ends.
            parts_.inputMask(true);
            // matching is raised while the views still stand in their old places; matched follows
            // once Leave has started the flight and the slide.
            matching.Raise(removal);
            Leave(removal);
            if (!Board::IsSpecial(removal.result.type)) parts_.inputMask(false);
            matched.Raise(removal);
            return;
        }
        parts_.inputMask(false);
        // Emptied before OnClickItem, so if that call comes back here through onTap, the tile
        // counts as a new first pick and not as half of a pair.
        clickList_.clear();
        tapped.OnClickItem();
        return;
    }
    parts_.inputMask(false);
    // Read before the assign, after which the list is not empty.
    const bool fresh = clickList_.empty();
    clickList_.assign(1, id);
    selected.Raise(fresh);
}

// Resets the look of the tiles; the list of picked ids is left to the caller.
void BoardController::AllItemCancleClick() {
    for (const auto& view : views_) {
        if (Item* item = view.Get()) item->CancleClick();
    }
}

// ---- a removal ----

bool BoardController::TakeVictims(int a, int b) {
    const Removal removal{a, b, board_.TakeVictims(board_.SlotOf(a), board_.SlotOf(b)), true};
    if (!removal.result.Removed()) return false;
    Leave(removal);
    return true;
}

void BoardController::Leave(const Removal& removal) {
    // Stars come before the slide: the path names slots as they were at the match, and after
    // DoMoveAni other cells could stand there.
    CreateAllStar(removal.result.path, removal.isSpecial);
    for (int id : {removal.first, removal.second}) {
        if (Item* view = ViewOf(id)) view->fly();
    }
    DoMoveAni();
    clickList_.clear();
    // Raised last, when the model has slid and the selection is empty, so listeners see the
    // settled board.
    removed.Raise(removal);
}

void BoardController::CreateAllStar(const std::vector<Point>& path, bool isSpecial) {
    engine::Node* content = itemContent_.Get();
    engine::Node* rootNode = parts_.root();
    engine::Node* starNode = rootNode ? rootNode->Find(GameUIPaths::StarNode) : nullptr;
    if (content == nullptr) return;
    const engine::Vec3 target = starNode ? starNode->WorldPosition() : engine::Vec3{};
    const bool tutorial = starsOnTop && starsOnTop();
    // Rounded up to a whole number with one to spare: a cell of 104.5 gives 106.
    const int height = static_cast<int>(std::ceil(itemSize_ + 1));
    const std::weak_ptr<void> alive = life_.Weak();
    std::vector<Star*> stars;
    for (std::size_t k = 0; k < path.size(); ++k) {
        // Path points off the board get no star, but k goes on counting, so a star is told its
        // place in the path and not among the stars.
        if (!board_.OnBoard(path[k])) continue;
        engine::Node* node = GamePools().SpawnFromPool(Star::POOL_TAG);
        if (node == nullptr) continue;
        // A pooled node may still carry the parent, scale, rotation and sorting of its last use,
        // so each is set again here.
        node->SetParent(content, false);
        node->Rect().localScale = {1, 1, 1};
        node->Rect().localRotationZ = 0;
        node->SetLocalPosition(GetItemPos(path[k].x, path[k].y));
        node->SetActive(true);
        Star* star = node->GetComponent<Star>();
        if (star == nullptr) star = node->AddComponent<Star>();
        // The star's cell may slide before it takes off; it asks for the row then.
        const int id = board_.At(path[k]).id;
        // Runs later, after cells may have moved or the controller has gone; it then answers row
        // 0, and the max keeps a negative row out.
        auto cellRow = [alive, this, id] { return alive.expired() ? 0 : std::max(0, board_.SlotOf(id).x); };
        star->initLine(static_cast<int>(k), path, height, target, cellRow, isSpecial);
        if (auto* canvas = node->GetComponent<engine::Canvas>()) {
            canvas->overrideSorting = tutorial;
            canvas->sortingOrder = tutorial ? 500 : 0;
        }
        stars.push_back(star);
    }
    // Highest star first, and stars of equal height keep their path order. Heights 300, 500, 500
    // give the second star index 0, the third 1 and the first 2.
    std::stable_sort(stars.begin(), stars.end(), [](const Star* a, const Star* b) {
        return a->GetNode().WorldPosition().y > b->GetNode().WorldPosition().y;
    });
    for (std::size_t k = 0; k < stars.size(); ++k) {
        stars[k]->index = static_cast<int>(k);
        // Set after the index, which has to be final before the star is cleared to fly.
        stars[k]->flyFlag = true;
    }
}

void BoardController::DoMoveAni() {
    // Slide changes the model at once and lists what moved; the views catch up here.
    for (const Board::Move& move : board_.Slide()) {
        Item* view = ViewOf(move.id);
        if (view == nullptr) continue;
        engine::Node& node = view->GetNode();
        // An earlier slide may still be running on this node, and two tweens would pull it to
        // different places.
        engine::KillTweens(node);
        if (move.tile) {
            // Tiles wait half a second before they move, while the view of an empty cell jumps to
            // its slot at once.
            engine::DOLocalMove(node, GetItemPos(move.to.x, move.to.y), ITEM_MOVE_TIME).SetDelay(0.5f);
        } else {
            node.SetLocalPosition(GetItemPos(move.to.x, move.to.y));
        }
    }
}

// ---- reads ----

Item* BoardController::ViewOf(int id) const {
    if (id < 0 || id >= static_cast<int>(views_.size())) return nullptr;
    return views_[std::size_t(id)].Get();
}

Item* BoardController::ViewAt(Point p) const { return board_.OnBoard(p) ? ViewOf(board_.At(p).id) : nullptr; }

// Searches by address, as a view does not give its id here; -1 means it isn't one of this board's.
int BoardController::IdOf(const Item& view) const {
    for (std::size_t id = 0; id < views_.size(); ++id) {
        if (views_[id].Get() == &view) return static_cast<int>(id);
    }
    return -1;
}

std::vector<Point> BoardController::Selection() const {
    std::vector<Point> slots;
    // Slots are worked out at the time of the call, so they follow tiles that have slid since they
    // were picked.
    for (int id : clickList_) slots.push_back(board_.SlotOf(id));
    return slots;
}

}  // namespace play
