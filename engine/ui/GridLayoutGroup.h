// Lays the node's active children out as a grid of equal cells: rows or
// columns from a start corner, aligned in the padded rectangle, with a free,
// fixed column or fixed row count. Children get top-left anchors and the cell
// size; their pivots are kept.
//
// A list that keeps nodes only for the cells near its view sets the whole
// list's length as `placedCellCount`: the grid then sizes for that many cells
// and leaves its children where their owner put them (PlaceCell), and tells
// which cells meet a rectangle (CellsMeeting) without a node per cell.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class GridLayoutGroup : public Cloneable<GridLayoutGroup>, public LayoutController {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    RectOffset padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // Cells laid out instead of the active children; unset: one per active child.
    std::optional<int> placedCellCount;

    // Width and height the grid needs for its active children: a flexible grid
    // is as wide as a square arrangement and as tall as its current width makes it.
    Vec2 PreferredSize() const;
    // Columns and rows the children take at the node's current size.
    struct Cells {
        int columns = 0, rows = 0;
    };
    Cells CellCounts() const;

    // Puts a node where the grid lays out the cell of that index.
    void PlaceCell(Node& child, int index) const;
    // The anchored position the grid gives a child of that pivot in the cell of that index.
    Vec2 CellPosition(int index, Vec2 pivot) const;
    // The indices, ascending, of the cells that meet (edges included) the
    // rectangle given in the node's own space.
    std::vector<int> CellsMeeting(Vec2 min, Vec2 max) const;

    void ApplyLayout() override;
    void ReadFields(const FieldReader& fields);

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

private:
    // Where the cells of a grid of `count` go: their counts and the first cell's offset.
    struct Placement {
        Cells actual;
        int perMainAxis = 1;
        float startX = 0, startY = 0;
    };
    // Cells the rectangle holds along each axis before the children are counted.
    Cells Capacity(int childCount) const;
    Cells CellCounts(int count) const;
    int CellTotal() const;
    Placement PlacementOf(int count) const;
    // The column and row of a cell, counted from the top-left.
    void CellAt(const Placement& placement, int index, int& x, int& y) const;
    Vec2 PositionIn(const Placement& placement, int index, Vec2 pivot) const;
    void Place(Node& child, const Placement& placement, int index) const;
};

}  // namespace engine
