// The state of one level's board and the rules that change it: which cell
// holds which tile, the special pair, the bomb cell and its seconds; the deal,
// a match along a found path, the slides, the bounded silent re-deal, the
// linkable pairs, and the snapshot the saved record keeps. Like a puzzle's
// back end it knows nothing of views: the game screen asks it and draws what
// it answers.
//
// Every random draw of a level (the deal, re-deals, the hinted pair) comes
// from the board's own generator, seeded by the deal seed, so a deal seed and
// the taps replay a level exactly.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/data/BoardRecord.h"
#include "engine/base/Random.h"
#include "play/model/Dealer.h"
#include "play/model/LinkablePairFinder.h"
#include "play/model/Point.h"

namespace play {

class Board {
public:
    // The dealer's type codes: the deal and the board read one set.
    static constexpr int TYPE_EMPTY = Dealer::TYPE_EMPTY;
    static constexpr int TYPE_ROCKET = Dealer::TYPE_ROCKET;
    static constexpr int TYPE_BLACK_HOLE = Dealer::TYPE_BLACK_HOLE;
    // A bomb counts down from this many seconds unless a resumed level stored others.
    static constexpr int BOMB_SECONDS = 40;
    // Random re-deals tried before the board is made playable by exchanging types.
    static inline int maxSilentRedeals = 20;

    // One cell of the bordered grid.
    struct Cell {
        // The tile's type as the tile set shows it (types beyond its pictures
        // merge); -1 on the border ring and on a cell stored empty.
        int type = TYPE_EMPTY;
        bool hasItem = false;
        // The cell's grid slot, renumbered by slides.
        Point pos;
        // Stable for the life of the board (the row-major slot it was built
        // in): the name a view of the cell goes by while slides move it.
        int id = -1;
    };
    using Grid = std::vector<std::vector<Cell>>;

    // Folds a picture type onto the tile set in use.
    using Fold = std::function<int(int)>;

    // What a level's configuration asks of its board.
    struct Rules {
        int row = 0;  // inner rows and columns
        int col = 0;
        int typeSize = 0;  // picture types of a new deal
        bool haveBomb = false;
        // A new deal holds one rocket pair or one black-hole pair, even odds.
        bool specialPair = false;
        // 0 none, 1 down, 2 left, 3 up, 4 right, 5 cycling 1..4.
        int moveType = 0;
        // Seconds the bomb starts with; 0 or less for the full count.
        int bombSeconds = 0;
    };

    // What a removal answers: the cells the pair's stars fly along (empty when
    // the board refused the pair and nothing changed), the pair's type as the
    // second cell held it, and whether the board holds no tile any more.
    struct MatchResult {
        std::vector<Point> path;
        int type = TYPE_EMPTY;
        bool finished = false;
        bool Removed() const { return !path.empty(); }
    };

    // One cell moved by a slide: a tile sliding to its new slot, or an empty
    // cell that jumps there at once.
    struct Move {
        int id = -1;
        Point to;
        bool tile = false;
    };

    // A new board; the same rules and seed always deal the same board.
    void Deal(const Rules& rules, int seed, const Fold& fold);
    // The stored board of `cells` (row-major over the bordered grid, -1 for no
    // tile) with the bomb at `bombIndex`, when it is whole, its ring empty and
    // every type even as the tile set shows it; false leaves the board as it was.
    bool Restore(const Rules& rules, const std::vector<int>& cells, int bombIndex, int seed, const Fold& fold);

    // ---- what the board holds ----
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    const Grid& Cells() const { return grid_; }
    bool OnBoard(Point p) const;
    // The cell at a slot; an empty ring cell for a slot off the board.
    const Cell& At(Point p) const;
    // Where the cell of `id` stands now; (-1, -1) for no such cell.
    Point SlotOf(int id) const;
    bool IsFinish() const;
    int TilesLeft() const;
    int DealSeed() const { return dealSeed_; }
    const Rules& RulesInUse() const { return rules_; }
    int MoveType() const { return moveType_; }

    // ---- matches and slides ----
    // The path joining the tiles at a and b, whatever their types; empty when none.
    std::vector<Point> FindPath(Point a, Point b) const;
    // The one way a match changes the board: two distinct tiles of one type
    // joined by a path leave it. Anything else is refused and changes nothing.
    MatchResult TryMatch(Point a, Point b);
    // A pair of victims of a special tile leaves, whatever its types, without
    // a path: the answer's path is the two slots. Refused unless both cells
    // are distinct and hold a tile.
    MatchResult TakeVictims(Point a, Point b);
    // The slide that follows a removal, in the level's direction (a cycling
    // level turns one step first). The grid and every cell's slot change at
    // once; the moves tell the views where to go.
    const std::vector<Move>& Slide();

    // ---- pairs and re-deals ----
    // Every pair of equal tiles that can be joined now, row-major.
    const std::vector<LinkPair>& FindLinkablePairs();
    // The pairs as the last FindLinkablePairs (or EnsurePlayable) left them;
    // empty once a removal, re-deal or new tile set has made them stale.
    const std::vector<LinkPair>& LinkablePairs() const { return pairs_; }
    // Finds the pairs and, while there are none on a board with tiles,
    // re-deals silently: up to maxSilentRedeals random re-deals, then the
    // first two tiles are given one type. Answers how many re-deals it took.
    int EnsurePlayable();
    // The tiles left keep their cells and draw new types among themselves.
    void Redeal();
    // The types shown again through another tile set.
    void Refold(const Fold& fold);
    // One pair of the list, drawn from the board's generator; false when none.
    bool DrawPair(LinkPair& pair);

    // ---- special tiles ----
    static bool IsSpecial(int type) { return type == TYPE_ROCKET || type == TYPE_BLACK_HOLE; }
    // The cells (by id) a rocket pair blows up: a plain tile (neither rocket
    // nor black hole, the bomb included) drawn from the board's generator, and
    // the first other plain tile of its type in build order. Empty when no
    // plain tile is left.
    std::vector<int> RocketTargets();
    // The cells (by id) a black hole at `hole` swallows: its plain neighbours
    // right, left, below and above; then, for each of those in that order
    // whose type the victims hold an odd number of times, the first other
    // plain tile of that type in build order. Every type thus leaves the board
    // an even number of times.
    std::vector<int> BlackHoleVictims(Point hole) const;
    // The victims leave as the pairs (i, n/2 + i), whatever their types.
    static std::vector<std::pair<int, int>> VictimPairs(const std::vector<int>& victims);

    // ---- the bomb ----
    bool HasBomb() const { return bombId_ >= 0; }
    int BombId() const { return bombId_; }
    // The bomb's cell slot; (-1, -1) without a bomb.
    Point BombCell() const { return SlotOf(bombId_); }
    float BombSeconds() const { return bombSeconds_; }
    // The bomb counts while its cell holds a tile; a matched bomb never counts again.
    bool BombCounting() const;
    // Counts the bomb down; true when it reaches zero now, and the board then
    // holds no bomb any more.
    bool TickBomb(float seconds);

    // ---- the snapshot ----
    // The board as the saved record keeps it, row by row over the bordered grid.
    BoardRecord Snapshot() const;
    // Row-major over the bordered grid, -1 for a cell without a tile.
    std::vector<int> CellTypes() const;
    // The bomb cell's index in CellTypes, -1 without a bomb.
    int BombIndex() const;

private:
    Cell& MutableAt(Point p);
    void Remove(Point a, Point b);
    // Ids of the cells holding a plain tile, in build order.
    std::vector<int> PlainTiles() const;
    void Build(const Rules& rules, const std::vector<int>& cells, int bombIndex, int seed, const Fold& fold);
    bool MakePlayable();
    // The types of the cells holding a tile, row-major, into types_; and back.
    void CollectTypes();
    void ApplyTypes();

    Rules rules_;
    int rows_ = 0;
    int cols_ = 0;
    Grid grid_;
    std::vector<Point> slotOf_;
    int bombId_ = -1;
    float bombSeconds_ = 0;
    int moveType_ = 0;
    int dealSeed_ = 0;
    engine::RandomStream random_;
    LinkablePairFinder finder_;
    std::vector<LinkPair> pairs_;
    std::vector<Move> moves_;
    std::vector<int> types_;
};

}  // namespace play
