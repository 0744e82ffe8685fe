// Lays the node's active children out as a grid of equal cells: rows or
// columns from a start corner, aligned in the padded rectangle, with a free,
// fixed column or fixed row count. Children get top-left anchors and the cell
// size; their pivots are kept.
#pragma once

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

    // Width and height the grid needs for its active children: a flexible grid
    // is as wide as a square arrangement and as tall as its current width makes it.
    Vec2 PreferredSize() const;
    // Columns and rows the children take at the node's current size.
    struct Cells {
        int columns = 0, rows = 0;
    };
    Cells CellCounts() const;

    void ApplyLayout() override;
    void ReadFields(const FieldReader& fields);

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

private:
    // Cells the rectangle holds along each axis before the children are counted.
    Cells Capacity(int childCount) const;
};

}  // namespace engine
