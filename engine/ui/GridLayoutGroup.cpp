/*
 * Computes cell positions from a cell count and the node's current size. Capacity says how many
 * columns and rows the rectangle or the constraint allows, CellCounts trims that to the cells
 * there are, and PlacementOf adds the aligned offset of the first cell. ApplyLayout, PlaceCell and
 * CellPosition turn an index into a position through that Placement, and CellsMeeting runs the
 * same mapping backwards. The node's size has to be settled before a Placement is made, because
 * nothing here is cached between calls.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ContentSizeFitter.h"

namespace engine {
namespace {

// A child's place in this list is its cell index, so a hidden or dying child leaves no hole and
// later ones move up. ActiveSelf looks at the child's own flag, so a grid under an inactive parent
// still counts its children.
std::vector<Node*> LaidOutChildren(const Node& node) {
    std::vector<Node*> out;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (child->ActiveSelf() && !child->IsDestroyPending()) out.push_back(child);
    }
    return out;
}

// Rounds up: 7 cells in lines of 3 need (7 + 2) / 3 = 3 lines, and 0 cells need 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

GridLayoutGroup::Cells GridLayoutGroup::Capacity(int childCount) const {
    Vec2 size = GetNode().Size();
    // The field is public and can be set below 1 in code, so it is raised here before it divides
    // anything.
    int count = std::max(1, constraintCount);
    Cells c;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            c.columns = count;
            c.rows = std::max(1, CeilDiv(childCount, count));
            break;
        case Constraint::FixedRowCount:
            c.rows = count;
            c.columns = std::max(1, CeilDiv(childCount, count));
            break;
        case Constraint::Flexible: {
            // A small epsilon so a rectangle sized exactly for n cells holds n.
            auto fit = [](float space, float cell, float gap) {
                float step = cell + gap;
                // The last cell has no gap after it, so one gap is added to the space first: 320
                // wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. A step of zero or
                // less would break the division and counts as one cell, and a rectangle too small
                // for a cell still holds one.
                return step <= 0 ? 1 : std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)));
            };
            c.columns = fit(size.x - padding.Horizontal(), cellSize.x, spacing.x);
            c.rows = fit(size.y - padding.Vertical(), cellSize.y, spacing.y);
            break;
        }
    }
    return c;
}

int GridLayoutGroup::CellTotal() const {
    // A set placedCellCount wins over the children, with a negative one taken as 0.
    return placedCellCount ? std::max(0, *placedCellCount) : static_cast<int>(LaidOutChildren(GetNode()).size());
}

GridLayoutGroup::Cells GridLayoutGroup::CellCounts() const { return CellCounts(CellTotal()); }

GridLayoutGroup::Cells GridLayoutGroup::CellCounts(int n) const {
    Cells cap = Capacity(n);
    Cells actual;
    // Returns 0 by 0 early, since the clamps below need an upper bound of at least 1.
    if (n == 0) return actual;
    if (startAxis == Axis::Horizontal) {
        // Fewer cells than fit on a line shrink the grid, so alignment centres what is there: 2
        // cells where 5 columns fit count as 2 columns.
        actual.columns = std::clamp(cap.columns, 1, n);
        actual.rows = std::clamp(cap.rows, 1, CeilDiv(n, cap.columns));
    } else {
        actual.rows = std::clamp(cap.rows, 1, n);
        actual.columns = std::clamp(cap.columns, 1, CeilDiv(n, cap.rows));
    }
    return actual;
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int n = CellTotal();
    int count = std::max(1, constraintCount);
    int columns = 0, rows = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = count;
            rows = CeilDiv(n, count);
            break;
        case Constraint::FixedRowCount:
            rows = count;
            columns = CeilDiv(n, count);
            break;
        case Constraint::Flexible:
            // The width aims at a square while the height follows the columns that fit now: 7
            // cells ask for 3 columns of width, but if 4 fit at the current width they ask for 2
            // rows of height. The height is therefore right only once the width is final.
            columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            rows = CeilDiv(n, Capacity(n).columns);
            break;
    }
    auto extent = [](int cells, float cell, float gap, float pad) {
        // Gaps lie between cells only: 3 cells of 100 with gaps of 10 and 20 of padding take 20 +
        // 300 + 20 = 340. With no cells just the padding remains.
        return cells <= 0 ? pad : pad + cells * cell + (cells - 1) * gap;
    };
    return {extent(columns, cellSize.x, spacing.x, padding.Horizontal()),
            extent(rows, cellSize.y, spacing.y, padding.Vertical())};
}

GridLayoutGroup::Placement GridLayoutGroup::PlacementOf(int n) const {
    Cells cap = Capacity(n);
    Placement p;
    p.actual = CellCounts(n);
    // Indices wrap at the capacity of the line, not at the trimmed count in `actual`. Capacity is
    // at least 1, so CellAt can divide by it.
    p.perMainAxis = startAxis == Axis::Horizontal ? cap.columns : cap.rows;
    Vec2 required{p.actual.columns * cellSize.x + (p.actual.columns - 1) * spacing.x,
                  p.actual.rows * cellSize.y + (p.actual.rows - 1) * spacing.y};
    Vec2 size = GetNode().Size();
    // Relies on TextAnchor listing its values row by row, three to a row. Value 5 gives column 2
    // and row 1: all the spare width goes to the left and half the spare height above.
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // Offsets from the top-left corner, x right and y down.
    p.startX = padding.left + (size.x - padding.Horizontal() - required.x) * (col / 2.0f);
    p.startY = padding.top + (size.y - padding.Vertical() - required.y) * (row / 2.0f);
    return p;
}

void GridLayoutGroup::CellAt(const Placement& p, int i, int& x, int& y) const {
    x = startAxis == Axis::Horizontal ? i % p.perMainAxis : i / p.perMainAxis;
    y = startAxis == Axis::Horizontal ? i / p.perMainAxis : i % p.perMainAxis;
    // Mirrors within the columns in use: in a grid 3 wide, index 3 is column 0 of the second row
    // and becomes column 2 from a right corner.
    if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) x = p.actual.columns - 1 - x;
    if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) y = p.actual.rows - 1 - y;
}

Vec2 GridLayoutGroup::PositionIn(const Placement& p, int i, Vec2 pivot) const {
    int x = 0, y = 0;
    CellAt(p, i, x, y);
    float left = p.startX + x * (cellSize.x + spacing.x);
    float top = p.startY + y * (cellSize.y + spacing.y);
    // Moves from the cell's top-left corner to the child's pivot and flips y to point up. With no
    // offset, cells of 100, gaps of 10 and a centred pivot, column 1 and row 1 give (160, -160).
    return {left + pivot.x * cellSize.x, -(top + (1 - pivot.y) * cellSize.y)};
}

void GridLayoutGroup::Place(Node& child, const Placement& p, int i) const {
    auto& rect = child.Rect();
    // Both anchors sit on the parent's top-left corner, the origin PositionIn measures from. As
    // they coincide, sizeDelta is the child's whole size.
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.sizeDelta = cellSize;
    const Vec2 position = PositionIn(p, i, rect.pivot);
    rect.anchoredPosition.x = position.x;
    rect.anchoredPosition.y = position.y;
}

void GridLayoutGroup::PlaceCell(Node& child, int index) const { Place(child, PlacementOf(CellTotal()), index); }

Vec2 GridLayoutGroup::CellPosition(int index, Vec2 pivot) const {
    return PositionIn(PlacementOf(CellTotal()), index, pivot);
}

std::vector<int> GridLayoutGroup::CellsMeeting(Vec2 min, Vec2 max) const {
    std::vector<int> out;
    const int n = CellTotal();
    if (n <= 0) return out;
    const Placement p = PlacementOf(n);
    const Rect local = GetNode().LocalRect();
    // The first cell's top-left corner in the node's space, y up.
    const float left = local.Min().x + p.startX;
    const float top = local.Max().y - p.startY;
    // The first and last line along an axis whose cells meet [from, to], measured away from the first cell.
    auto lines = [](float from, float to, float cell, float step, int count, int& first, int& last) {
        first = 0;
        last = count - 1;
        // Without a positive step the lines can't be told apart by division, so the whole range is
        // kept.
        if (step <= 0) return;
        first = std::max(first, static_cast<int>(std::ceil((from - cell) / step)));
        last = std::min(last, static_cast<int>(std::floor(to / step)));
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    lines(min.x - left, max.x - left, cellSize.x, cellSize.x + spacing.x, p.actual.columns, x0, x1);
    // The rectangle is y up and rows count downwards, so its top edge, max.y, becomes the near
    // end.
    lines(top - max.y, top - min.y, cellSize.y, cellSize.y + spacing.y, p.actual.rows, y0, y1);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Undoes the mirroring of CellAt, then rebuilds the index from line and position.
            const int gx = fromRight ? p.actual.columns - 1 - x : x;
            const int gy = fromBottom ? p.actual.rows - 1 - y : y;
            const int index = startAxis == Axis::Horizontal ? gy * p.perMainAxis + gx : gx * p.perMainAxis + gy;
            // The last line may be partly filled: 7 cells in 3 columns leave indices 7 and 8
            // without a cell.
            if (index >= 0 && index < n) out.push_back(index);
        }
    }
    // The loops go from the top-left, which is not index order for a vertical axis or another
    // start corner.
    std::sort(out.begin(), out.end());
    return out;
}

void GridLayoutGroup::ApplyLayout() {
    // A fitter on the same node sizes it first, whatever the component order.
    if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled()) fitter->Fit();
    // Comes after the fitter, so a grid with a set count is still sized while its children stay
    // where their owner put them.
    if (placedCellCount) return;
    auto children = LaidOutChildren(GetNode());
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    // Made once for all children, after Fit may have changed the size it depends on.
    const Placement placement = PlacementOf(n);
    for (int i = 0; i < n; ++i) Place(*children[i], placement, i);
}

void GridLayoutGroup::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "padding", "cellSize", "spacing", "startCorner", "startAxis", "childAlignment",
                   "constraint", "constraintCount"});
    auto pad = f.Floats("padding");
    if (!pad.empty()) {
        if (pad.size() != 4) f.Fail("padding", "expected [left, right, top, bottom]");
        padding = {pad[0], pad[1], pad[2], pad[3]};
    }
    cellSize = f.Vector2("cellSize", cellSize);
    spacing = f.Vector2("spacing", spacing);
    // An absent corner, axis or constraint goes back to its default, whereas absent padding,
    // sizes, alignment and count keep their current values.
    auto corner = f.String("startCorner", "upperLeft");
    if (corner == "upperLeft") startCorner = Corner::UpperLeft;
    else if (corner == "upperRight") startCorner = Corner::UpperRight;
    else if (corner == "lowerLeft") startCorner = Corner::LowerLeft;
    else if (corner == "lowerRight") startCorner = Corner::LowerRight;
    else f.Fail("startCorner", "expected \"upperLeft\", \"upperRight\", \"lowerLeft\" or \"lowerRight\"");
    auto axis = f.String("startAxis", "horizontal");
    if (axis == "horizontal") startAxis = Axis::Horizontal;
    else if (axis == "vertical") startAxis = Axis::Vertical;
    else f.Fail("startAxis", "expected \"horizontal\" or \"vertical\"");
    if (f.Has("childAlignment")) {
        auto name = f.String("childAlignment", "upperLeft");
        auto anchor = TextAnchorFromName(name);
        if (!anchor) f.Fail("childAlignment", "unknown alignment \"" + name + "\"");
        childAlignment = *anchor;
    }
    auto kind = f.String("constraint", "flexible");
    if (kind == "flexible") constraint = Constraint::Flexible;
    else if (kind == "fixedColumnCount") constraint = Constraint::FixedColumnCount;
    else if (kind == "fixedRowCount") constraint = Constraint::FixedRowCount;
    else f.Fail("constraint", "expected \"flexible\", \"fixedColumnCount\" or \"fixedRowCount\"");
    constraintCount = f.Int("constraintCount", constraintCount);
    if (constraintCount < 1) f.Fail("constraintCount", "expected a count of 1 or more");
}

}  // namespace engine
