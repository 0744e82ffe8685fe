#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ContentSizeFitter.h"

namespace engine {
namespace {

std::vector<Node*> LaidOutChildren(const Node& node) {
    std::vector<Node*> out;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (child->ActiveSelf() && !child->IsDestroyPending()) out.push_back(child);
    }
    return out;
}

int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

GridLayoutGroup::Cells GridLayoutGroup::Capacity(int childCount) const {
    Vec2 size = GetNode().Size();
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
                return step <= 0 ? 1 : std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)));
            };
            c.columns = fit(size.x - padding.Horizontal(), cellSize.x, spacing.x);
            c.rows = fit(size.y - padding.Vertical(), cellSize.y, spacing.y);
            break;
        }
    }
    return c;
}

GridLayoutGroup::Cells GridLayoutGroup::CellCounts() const {
    int n = static_cast<int>(LaidOutChildren(GetNode()).size());
    Cells cap = Capacity(n);
    Cells actual;
    if (n == 0) return actual;
    if (startAxis == Axis::Horizontal) {
        actual.columns = std::clamp(cap.columns, 1, n);
        actual.rows = std::clamp(cap.rows, 1, CeilDiv(n, cap.columns));
    } else {
        actual.rows = std::clamp(cap.rows, 1, n);
        actual.columns = std::clamp(cap.columns, 1, CeilDiv(n, cap.rows));
    }
    return actual;
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LaidOutChildren(GetNode()).size());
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
            columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            rows = CeilDiv(n, Capacity(n).columns);
            break;
    }
    auto extent = [](int cells, float cell, float gap, float pad) {
        return cells <= 0 ? pad : pad + cells * cell + (cells - 1) * gap;
    };
    return {extent(columns, cellSize.x, spacing.x, padding.Horizontal()),
            extent(rows, cellSize.y, spacing.y, padding.Vertical())};
}

void GridLayoutGroup::ApplyLayout() {
    // A fitter on the same node sizes it first, whatever the component order.
    if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled()) fitter->Fit();
    auto children = LaidOutChildren(GetNode());
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    Cells cap = Capacity(n);
    Cells actual = CellCounts();
    int perMainAxis = startAxis == Axis::Horizontal ? cap.columns : cap.rows;
    Vec2 required{actual.columns * cellSize.x + (actual.columns - 1) * spacing.x,
                  actual.rows * cellSize.y + (actual.rows - 1) * spacing.y};
    Vec2 size = GetNode().Size();
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // Offsets from the top-left corner, x right and y down.
    float startX = padding.left + (size.x - padding.Horizontal() - required.x) * (col / 2.0f);
    float startY = padding.top + (size.y - padding.Vertical() - required.y) * (row / 2.0f);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight) x = actual.columns - 1 - x;
        if (fromBottom) y = actual.rows - 1 - y;
        auto& rect = children[i]->Rect();
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.sizeDelta = cellSize;
        float left = startX + x * (cellSize.x + spacing.x);
        float top = startY + y * (cellSize.y + spacing.y);
        rect.anchoredPosition.x = left + rect.pivot.x * cellSize.x;
        rect.anchoredPosition.y = -(top + (1 - rect.pivot.y) * cellSize.y);
    }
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
