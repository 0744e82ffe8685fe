// The level's board; see Board.h.
#include "play/model/Board.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "play/model/BoardSlide.h"
#include "play/model/Dealer.h"
#include "play/model/GameModel.h"

namespace play {
namespace {

// Holds the level's grid and makes every change to it: dealing, restoring, matching, sliding,
// re-dealing, picking special victims and counting the bomb down. Deal and Restore both end in
// Build, which gives each cell an id from its place in the layout; slides then move cells, and
// slotOf_ maps an id to its present place. Removing tiles or changing types makes the pair list
// stale, so after a removal comes Slide, then FindLinkablePairs or EnsurePlayable, before DrawPair
// can be used.
int Folded(int type, const Board::Fold& fold) {
    if (type == Board::TYPE_EMPTY || Board::IsSpecial(type) || !fold) return type;
    return fold(type);
}

}  // namespace

// ---- building ----

void Board::Deal(const Rules& rules, int seed, const Fold& fold) {
    // Seeded before the first draw. The special pair, the types and the bomb's cell draw from this
    // one generator in that order, so reordering them gives another board for the same seed.
    random_.Seed(static_cast<std::uint64_t>(seed));
    bool rocket = false;
    bool hole = false;
    if (rules.specialPair) {
        // One draw from 0 to 99 settles the kind: 50 and up gives rockets, below 50 a black hole,
        // never both.
        const int r = random_.Range(0, 100);
        rocket = r >= 50;
        hole = r < 50;
    }
    const std::vector<int> types = Dealer::ModType(rules.row, rules.col, rules.typeSize, rocket, hole, random_);
    int bombIndex = -1;
    const int cols = rules.col + 2;
    if (rules.haveBomb) {
        // The bomb never lands in the last inner column or the last inner row.
        const int bombCol = random_.Range(1, rules.col);
        const int bombRow = random_.Range(1, rules.row);
        // Indices run row by row over the bordered grid: with 8 inner columns cols is 10, and row
        // 2, column 3 gives 23.
        bombIndex = bombRow * cols + bombCol;
    }
    std::vector<int> cells(static_cast<std::size_t>((rules.row + 2) * cols), TYPE_EMPTY);
    std::size_t next = 0;
    for (int i = 1; i <= rules.row; ++i) {
        // The border stays empty, and so do inner cells when there are fewer types than places.
        for (int j = 1; j <= rules.col && next < types.size(); ++j) cells[std::size_t(i * cols + j)] = types[next++];
    }
    Build(rules, cells, bombIndex, seed, fold);
}

bool Board::Restore(const Rules& rules, const std::vector<int>& cells, int bombIndex, int seed, const Fold& fold) {
    const auto folded = [&fold](int type) { return Folded(type, fold); };
    // Refused before anything is changed, so a false return leaves the current board as it was.
    // The check sees folded types, while Build gets the raw cells and folds them itself.
    if (!Dealer::IsResumable(cells, rules.row, rules.col, folded)) return false;
    const int count = static_cast<int>(cells.size());
    const int cols = rules.col + 2;
    // An index on the border ring or outside the grid means no bomb: with 10 columns, 30 and 39
    // lie on the left and right edges, and anything below 10 on the top one.
    const bool bombOnBoard = rules.haveBomb && bombIndex >= 0 && bombIndex < count && bombIndex % cols != 0 &&
                             bombIndex % cols != cols - 1 && bombIndex >= cols && bombIndex < count - cols;
    random_.Seed(static_cast<std::uint64_t>(seed));
    Build(rules, cells, bombOnBoard ? bombIndex : -1, seed, fold);
    return true;
}

void Board::Build(const Rules& rules, const std::vector<int>& cells, int bombIndex, int seed, const Fold& fold) {
    rules_ = rules;
    rows_ = rules.row;
    cols_ = rules.col;
    dealSeed_ = seed;
    // Type 5 starts from 0 here, and Slide moves on from it through NextMoveType.
    moveType_ = rules.moveType == 5 ? 0 : rules.moveType;
    const int cols = cols_ + 2;
    grid_.assign(std::size_t(rows_ + 2), {});
    slotOf_.assign(cells.size(), Point(-1, -1));
    for (int i = 0; i < rows_ + 2; ++i) {
        auto& row = grid_[std::size_t(i)];
        row.resize(std::size_t(cols));
        for (int j = 0; j < cols; ++j) {
            const int id = i * cols + j;
            Cell& cell = row[std::size_t(j)];
            cell.type = Folded(cells[std::size_t(id)], fold);
            // Whether a tile stands depends on the raw type, as folding only swaps the type of
            // ordinary tiles.
            cell.hasItem = cells[std::size_t(id)] != TYPE_EMPTY;
            cell.pos = Point(i, j);
            cell.id = id;
            slotOf_[std::size_t(id)] = cell.pos;
        }
    }
    bombId_ = bombIndex;
    // A restored board also starts with the full bomb time from the rules, or BOMB_SECONDS when
    // they give none.
    bombSeconds_ = static_cast<float>(rules.bombSeconds > 0 ? rules.bombSeconds : BOMB_SECONDS);
    pairs_.clear();
}

// ---- what the board holds ----

bool Board::OnBoard(Point p) const {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<int>(grid_.size()) && p.y < cols_ + 2;
}

const Board::Cell& Board::At(Point p) const {
    // A point off the board reads as a default cell, which lets TryMatch take its references
    // before it checks the points.
    static const Cell kOff{};
    return OnBoard(p) ? grid_[std::size_t(p.x)][std::size_t(p.y)] : kOff;
}

// Unlike At, this has no bounds check; the caller tests OnBoard first, as Remove does.
Board::Cell& Board::MutableAt(Point p) { return grid_[std::size_t(p.x)][std::size_t(p.y)]; }

Point Board::SlotOf(int id) const {
    if (id < 0 || id >= static_cast<int>(slotOf_.size())) return Point(-1, -1);
    return slotOf_[std::size_t(id)];
}

bool Board::IsFinish() const { return GameModel::IsFinish(grid_); }

int Board::TilesLeft() const {
    int tiles = 0;
    for (const auto& row : grid_) {
        for (const Cell& cell : row) tiles += cell.hasItem ? 1 : 0;
    }
    return tiles;
}

// ---- matches and slides ----

std::vector<Point> Board::FindPath(Point a, Point b) const { return GameModel::CheckLink(a, b, grid_); }

Board::MatchResult Board::TryMatch(Point a, Point b) {
    const Cell& first = At(a);
    const Cell& second = At(b);
    // The same cell twice would otherwise pass as two tiles of equal type.
    if (a == b || !OnBoard(a) || !OnBoard(b)) return {};
    if (!first.hasItem || !second.hasItem || first.type != second.type) return {};
    MatchResult result;
    // The path is searched while both tiles still stand; without one the board is left untouched.
    result.path = FindPath(a, b);
    if (!result.Removed()) return {};
    result.type = second.type;
    Remove(a, b);
    result.finished = IsFinish();
    return result;
}

Board::MatchResult Board::TakeVictims(Point a, Point b) {
    // Types are not compared and no path is needed, because VictimPairs may join two different
    // types.
    if (a == b || !OnBoard(a) || !OnBoard(b) || !At(a).hasItem || !At(b).hasItem) return {};
    MatchResult result;
    result.path = {a, b};
    result.type = At(b).type;
    Remove(a, b);
    result.finished = IsFinish();
    return result;
}

void Board::Remove(Point a, Point b) {
    for (Point p : {a, b}) {
        // Only the flag goes; the cell keeps its type and id, so its type can still be read after
        // the removal.
        if (OnBoard(p)) MutableAt(p).hasItem = false;
    }
    // The pairs no longer hold; they are found again after the slide.
    pairs_.clear();
}

namespace {

// The slide rules' view of the board's cells; each moved cell becomes a move.
struct SlideRecorder {
    std::vector<Point>& slotOf;
    std::vector<Board::Move>& moves;
    int Type(const Board::Cell& cell) const { return cell.type; }
    bool HasItem(const Board::Cell& cell) const { return cell.hasItem; }
    void SetPos(Board::Cell& cell, Point p) const {
        cell.pos = p;
        // The cell's own position and the id map change together; otherwise SlotOf would give the
        // place the tile has left.
        slotOf[std::size_t(cell.id)] = p;
    }
    void Slide(Board::Cell& cell, int r, int c) const { moves.push_back({cell.id, Point(r, c), true}); }
    void Jump(Board::Cell& cell, int r, int c) const {
        if (cell.type != Board::TYPE_EMPTY) moves.push_back({cell.id, Point(r, c), false});
    }
};

}  // namespace

const std::vector<Board::Move>& Board::Slide() {
    // The list is reused, so the returned reference holds only until the next Slide.
    moves_.clear();
    if (rules_.moveType == 0) return moves_;
    // The rule's type stays fixed while moveType_ carries the current direction from one slide to
    // the next.
    moveType_ = BoardSlide::NextMoveType(rules_.moveType, moveType_);
    SlideRecorder recorder{slotOf_, moves_};
    BoardSlide::Apply(moveType_, grid_, recorder);
    return moves_;
}

// ---- pairs and re-deals ----

const std::vector<LinkPair>& Board::FindLinkablePairs() {
    finder_.Find(grid_, [](const Cell& cell) { return cell.type; }, pairs_);
    return pairs_;
}

int Board::EnsurePlayable() {
    for (int redeals = 0;; ++redeals) {
        FindLinkablePairs();
        // Returns how many times the types had to be changed: 0 when pairs exist at once. A
        // finished board also ends the loop, since it can have no pairs.
        if (!pairs_.empty() || IsFinish()) return redeals;
        engine::LogInfo("需要洗牌");
        // Random re-deals come first; after maxSilentRedeals of them MakePlayable arranges a pair
        // on purpose.
        if (redeals < maxSilentRedeals) {
            Redeal();
        } else if (!MakePlayable()) {
            engine::LogError("The board cannot be made playable");
            return redeals + 1;
        }
    }
}

void Board::CollectTypes() {
    types_.clear();
    for (const auto& row : grid_) {
        for (const Cell& cell : row) {
            if (cell.hasItem) types_.push_back(cell.type);
        }
    }
}

void Board::ApplyTypes() {
    std::size_t next = 0;
    for (auto& row : grid_) {
        for (Cell& cell : row) {
            // Walks the grid in the same order as CollectTypes. Tiles stay where they are and only
            // types change hands, so the count of each type is kept.
            if (cell.hasItem && next < types_.size()) cell.type = types_[next++];
        }
    }
}

void Board::Redeal() {
    pairs_.clear();
    CollectTypes();
    Dealer::RandomSort1(types_, random_);
    ApplyTypes();
}

bool Board::MakePlayable() {
    CollectTypes();
    // On failure the types are not written back, so the grid stays as it was.
    if (!Dealer::PairFirstTwo(types_)) return false;
    ApplyTypes();
    return true;
}

void Board::Refold(const Fold& fold) {
    // Folding can change which tiles are equal, so pairs found earlier may no longer be right.
    pairs_.clear();
    for (auto& row : grid_) {
        for (Cell& cell : row) {
            if (cell.hasItem) cell.type = Folded(cell.type, fold);
        }
    }
}

bool Board::DrawPair(LinkPair& pair) {
    // Leaves `pair` untouched on an empty list, which has no index to draw.
    if (pairs_.empty()) return false;
    pair = pairs_[std::size_t(random_.Range(0, static_cast<int>(pairs_.size())))];
    return true;
}

// ---- special tiles ----

std::vector<int> Board::PlainTiles() const {
    std::vector<int> ids;
    for (int id = 0; id < static_cast<int>(slotOf_.size()); ++id) {
        // Goes by id, so the tiles come in the order of the layout at build time, not of their
        // present places.
        const Cell& cell = At(slotOf_[std::size_t(id)]);
        if (cell.hasItem && !IsSpecial(cell.type)) ids.push_back(id);
    }
    return ids;
}

std::vector<int> Board::RocketTargets() {
    std::vector<int> candidates = PlainTiles();
    if (candidates.empty()) return {};
    const auto drawn = candidates.begin() + random_.Range(0, static_cast<int>(candidates.size()));
    const int first = *drawn;
    // Taken out so the tile can't be its own partner; its id was copied first because erasing
    // invalidates the iterator.
    candidates.erase(drawn);
    const int type = At(SlotOf(first)).type;
    for (int id : candidates) {
        if (At(SlotOf(id)).type == type) return {first, id};
    }
    // Types are even on a sound board; a lone tile is left alone.
    engine::LogError("A rocket target has no partner of type " + std::to_string(type));
    return {};
}

std::vector<int> Board::BlackHoleVictims(Point hole) const {
    std::vector<int> candidates = PlainTiles();
    std::vector<int> victims;
    // Moves the first match from the candidates to the victims, so no tile is taken twice.
    const auto take = [&](auto match) {
        const auto it = std::find_if(candidates.begin(), candidates.end(), match);
        if (it == candidates.end()) return false;
        victims.push_back(*it);
        candidates.erase(it);
        return true;
    };
    for (Point side : {Point(hole.x, hole.y + 1), Point(hole.x, hole.y - 1), Point(hole.x + 1, hole.y),
                       Point(hole.x - 1, hole.y)}) {
        if (!OnBoard(side)) continue;
        take([&](int id) { return SlotOf(id) == side; });
    }
    // Fixed before the loop, because topping up makes `victims` grow while it runs.
    const std::size_t neighbours = victims.size();
    for (std::size_t i = 0; i < neighbours; ++i) {
        const int type = At(SlotOf(victims[i])).type;
        const auto same = std::count_if(victims.begin(), victims.end(),
                                        [&](int id) { return At(SlotOf(id)).type == type; });
        // Neighbours of types 3, 3 and 5 have an even count of 3s but one 5, so another 5 is taken
        // from elsewhere on the board and four tiles leave.
        if (same % 2 == 0) continue;
        if (!take([&](int id) { return At(SlotOf(id)).type == type; })) {
            engine::LogError("A black-hole victim has no partner of type " + std::to_string(type));
        }
    }
    // Only whole pairs leave: on an unsound board (a type without a partner)
    // the last victim stays.
    if (victims.size() % 2 != 0) victims.pop_back();
    return victims;
}

std::vector<std::pair<int, int>> Board::VictimPairs(const std::vector<int>& victims) {
    std::vector<std::pair<int, int>> pairs;
    const std::size_t half = victims.size() / 2;
    // The first half is paired with the second: victims of types 3, 3, 5, 5 give two pairs of a 3
    // and a 5. Types are even again only once all pairs are gone.
    for (std::size_t i = 0; i < half; ++i) pairs.emplace_back(victims[i], victims[half + i]);
    return pairs;
}

// ---- the bomb ----

bool Board::BombCounting() const { return HasBomb() && bombSeconds_ > 0 && At(BombCell()).hasItem; }

bool Board::TickBomb(float seconds) {
    // Also stops the countdown once the bomb's tile has been matched or removed.
    if (!BombCounting()) return false;
    bombSeconds_ -= seconds;
    if (bombSeconds_ > 0) return false;
    // A frame longer than the time left is cut to 0. Clearing the id makes later calls return
    // false, so the loss is reported just once.
    bombSeconds_ = 0;
    bombId_ = -1;
    return true;
}

// ---- the snapshot ----

BoardRecord Board::Snapshot() const {
    BoardRecord saved;
    saved.reserve(grid_.size());
    for (const auto& row : grid_) {
        auto& out = saved.emplace_back();
        out.reserve(row.size());
        for (const Cell& cell : row) {
            // Ids start at 0, so a bomb id of -1 marks no cell.
            const bool bomb = cell.id == bombId_;
            out.push_back({cell.hasItem, cell.type, bomb, bomb ? bombSeconds_ : 0.0f});
        }
    }
    return saved;
}

std::vector<int> Board::CellTypes() const {
    std::vector<int> types;
    types.reserve(grid_.size() * std::size_t(cols_ + 2));
    for (const auto& row : grid_) {
        // Removed tiles still have a type and must be written as empty, or a restored board would
        // bring them back.
        for (const Cell& cell : row) types.push_back(cell.hasItem ? cell.type : TYPE_EMPTY);
    }
    return types;
}

int Board::BombIndex() const {
    if (!HasBomb()) return -1;
    const Point p = BombCell();
    // Built from the present place and not the id, since Restore numbers the cells afresh by
    // position; this matches the order of CellTypes.
    return p.x * (cols_ + 2) + p.y;
}

}  // namespace play
