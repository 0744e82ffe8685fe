// The board's emptiness read once, as one bit mask per row and one per column.
// Every reach along a row or column is then a search for the nearest set bit,
// so a link query answers in constant time per candidate and loading costs
// the same whether the board is full or nearly empty. Load again whenever a
// tile is added, removed or moved; the storage is kept between loads, so a
// board of the same size allocates nothing.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "play/model/BoardCell.h"
#include "play/model/LinkSearch.h"
#include "play/model/Point.h"

namespace play {

class BoardSnapshot {
public:
    template <BoardGrid Grid>
    void Load(const Grid& grid) {
        Resize(GridRows(grid), GridCols(grid));
        for (int x = 0; x < rows_; ++x) {
            for (int y = 0; y < cols_; ++y) {
                if (!CellHasItem(grid, x, y)) continue;
                rowBits_.Set(x, y);
                colBits_.Set(y, x);
            }
        }
    }

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < rows_ && p.y < cols_; }

    bool CanLink(Point a, Point b) const;

    // The link search's view.
    bool Empty(int x, int y) const { return !rowBits_.Test(x, y); }
    ReachSpan RowReach(int x, int y) const { return {rowBits_.Before(x, y) + 1, rowBits_.After(x, y) - 1}; }
    ReachSpan ColReach(int x, int y) const { return {colBits_.Before(y, x) + 1, colBits_.After(y, x) - 1}; }
    bool RowClear(int x, int y1, int y2) const {
        const int lo = y1 < y2 ? y1 : y2;
        const int hi = y1 < y2 ? y2 : y1;
        return rowBits_.After(x, lo) >= hi;
    }
    bool ColClear(int y, int x1, int x2) const {
        const int lo = x1 < x2 ? x1 : x2;
        const int hi = x1 < x2 ? x2 : x1;
        return colBits_.After(y, lo) >= hi;
    }

private:
    // One bit per cell of each line (a row, or a column), set where a tile is.
    class Lines {
    public:
        void Reset(int lines, int length) {
            length_ = length;
            words_ = (length + 63) / 64;
            bits_.assign(static_cast<std::size_t>(lines) * static_cast<std::size_t>(words_), 0);
        }
        void Set(int line, int i) { bits_[Word(line, i)] |= std::uint64_t{1} << (i & 63); }
        bool Test(int line, int i) const { return (bits_[Word(line, i)] >> (i & 63)) & 1; }
        // The nearest set bit before i on the line, -1 for none.
        int Before(int line, int i) const {
            int w = i >> 6;
            std::uint64_t word = bits_[Word(line, i)] & ((std::uint64_t{1} << (i & 63)) - 1);
            while (word == 0) {
                if (--w < 0) return -1;
                word = bits_[static_cast<std::size_t>(line) * words_ + w];
            }
            return w * 64 + 63 - std::countl_zero(word);
        }
        // The nearest set bit after i on the line, the line's length for none.
        int After(int line, int i) const {
            int w = i >> 6;
            const int shift = (i & 63) + 1;
            std::uint64_t word = shift == 64 ? 0 : bits_[Word(line, i)] & (~std::uint64_t{0} << shift);
            while (word == 0) {
                if (++w >= words_) return length_;
                word = bits_[static_cast<std::size_t>(line) * words_ + w];
            }
            return w * 64 + std::countr_zero(word);
        }

    private:
        std::size_t Word(int line, int i) const { return static_cast<std::size_t>(line) * words_ + (i >> 6); }
        int length_ = 0;
        int words_ = 0;
        std::vector<std::uint64_t> bits_;
    };

    void Resize(int rows, int cols);

    int rows_ = 0;
    int cols_ = 0;
    Lines rowBits_;
    Lines colBits_;
};

}  // namespace play
