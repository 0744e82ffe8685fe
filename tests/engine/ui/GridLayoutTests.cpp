// Grid layouts and content size fitters on the second widget scene: where
// each cell lands for each corner, axis, alignment and constraint, a grid of
// placed cells that answers as one with a node per cell, and nodes sized to
// their grid or text.
#include "Widgets2Fixture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Objects.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

using Grid = GridLayoutGroup;

struct RGB {
    int r, g, b;
};
// The colours of the grid's children C0..C4.
constexpr RGB kCells[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}};

TEST_F(Widgets2Test, grid_places_each_cell_by_corner_axis_alignment_and_constraint) {
    struct Case {
        const char* name;
        Grid::Constraint constraint;
        int count;
        Grid::Corner corner;
        Grid::Axis axis;
        TextAnchor alignment;
        Vec2 centres[5];  // design pixels of C0..C4
    };
    // The grid's box is (40, 40) to (540, 440) with padding 10, cells 100 and spacing 20.
    const Case cases[] = {
        {"three columns", Grid::Constraint::FixedColumnCount, 3, Grid::Corner::UpperLeft, Grid::Axis::Horizontal,
         TextAnchor::UpperLeft, {{100, 100}, {220, 100}, {340, 100}, {100, 220}, {220, 220}}},
        {"from the right", Grid::Constraint::FixedColumnCount, 3, Grid::Corner::UpperRight, Grid::Axis::Horizontal,
         TextAnchor::UpperLeft, {{340, 100}, {220, 100}, {100, 100}, {340, 220}, {220, 220}}},
        {"down the columns", Grid::Constraint::FixedColumnCount, 3, Grid::Corner::UpperLeft, Grid::Axis::Vertical,
         TextAnchor::UpperLeft, {{100, 100}, {100, 220}, {220, 100}, {220, 220}, {340, 100}}},
        {"centred", Grid::Constraint::FixedColumnCount, 3, Grid::Corner::UpperLeft, Grid::Axis::Horizontal,
         TextAnchor::MiddleCenter, {{170, 180}, {290, 180}, {410, 180}, {170, 300}, {290, 300}}},
        {"flexible from the bottom", Grid::Constraint::Flexible, 1, Grid::Corner::LowerLeft, Grid::Axis::Horizontal,
         TextAnchor::UpperLeft, {{100, 220}, {220, 220}, {340, 220}, {460, 220}, {100, 100}}},
        {"one row overflowing", Grid::Constraint::FixedRowCount, 1, Grid::Corner::UpperLeft, Grid::Axis::Horizontal,
         TextAnchor::UpperLeft, {{100, 100}, {220, 100}, {340, 100}, {460, 100}, {580, 100}}},
    };
    auto* grid = Get<Grid>("Canvas/Grid");
    for (const Case& c : cases) {
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.alignment;
        Step();
        for (int i = 0; i < 5; ++i) {
            Rgba got = Probe(c.centres[i].x, c.centres[i].y);
            EXPECT_TRUE(got.Near(kCells[i].r, kCells[i].g, kCells[i].b))
                << c.name << ": C" << i << " at " << c.centres[i].x << "," << c.centres[i].y << " shows " << got;
        }
    }
}

TEST_F(Widgets2Test, a_grid_of_placed_cells_sizes_places_and_finds_them_as_a_node_per_cell_would) {
    struct Case {
        const char* name;
        Grid::Constraint constraint;
        int count;
        Grid::Corner corner;
        Grid::Axis axis;
        TextAnchor alignment;
    };
    const Case cases[] = {
        {"three columns", Grid::Constraint::FixedColumnCount, 3, Grid::Corner::UpperLeft, Grid::Axis::Horizontal,
         TextAnchor::UpperCenter},
        {"from the lower right, down the columns", Grid::Constraint::FixedColumnCount, 2, Grid::Corner::LowerRight,
         Grid::Axis::Vertical, TextAnchor::MiddleCenter},
        {"one row", Grid::Constraint::FixedRowCount, 1, Grid::Corner::UpperLeft, Grid::Axis::Horizontal,
         TextAnchor::UpperLeft},
        {"flexible", Grid::Constraint::Flexible, 1, Grid::Corner::UpperRight, Grid::Axis::Horizontal,
         TextAnchor::LowerRight},
    };
    Node& node = *Find("Canvas/Grid");
    auto* grid = Get<Grid>("Canvas/Grid");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.alignment;
        grid->placedCellCount.reset();
        Step();
        const Vec2 preferred = grid->PreferredSize();
        std::vector<Vec2> laidOut;
        std::vector<std::pair<Vec2, Vec2>> cells;
        for (int i = 0; i < 5; ++i) {
            Node& child = *node.Child(std::size_t(i));
            laidOut.push_back(child.Rect().anchoredPosition.xy());
            const auto corners = child.WorldCorners();
            Vec2 lo = node.WorldToLocal(corners[0].xy()), hi = lo;
            for (const auto& corner : corners) {
                const Vec2 p = node.WorldToLocal(corner.xy());
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            cells.push_back({lo, hi});
        }
        // The same five cells with no node: the children stay where they are put.
        grid->placedCellCount = 5;
        for (int i = 0; i < 5; ++i) node.Child(std::size_t(i))->SetActive(false);
        Step();
        EXPECT_EQ(grid->PreferredSize(), preferred);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(grid->CellPosition(i, node.Child(std::size_t(i))->Rect().pivot), laidOut[std::size_t(i)]) << "C" << i;
        }
        // Boxes in the grid's own space: a dot in each cell, one cell's corner to
        // another's middle, the whole grid and more, a place far away.
        std::vector<std::pair<Vec2, Vec2>> boxes;
        for (const auto& [cmin, cmax] : cells) {
            const Vec2 mid{(cmin.x + cmax.x) / 2, (cmin.y + cmax.y) / 2};
            boxes.push_back({mid, {mid.x + 1, mid.y + 1}});
        }
        const Vec2 mid4{(cells[4].first.x + cells[4].second.x) / 2, (cells[4].first.y + cells[4].second.y) / 2};
        boxes.push_back({{std::min(cells[0].first.x, mid4.x), std::min(cells[0].first.y, mid4.y)},
                         {std::max(cells[0].first.x, mid4.x), std::max(cells[0].first.y, mid4.y)}});
        boxes.push_back({{-1000, -1000}, {1000, 1000}});
        boxes.push_back({{5000, 5000}, {5100, 5100}});
        int some = 0;  // boxes that meet some cells but not all
        for (const auto& [lo, hi] : boxes) {
            std::vector<int> meeting;
            for (int i = 0; i < 5; ++i) {
                const auto& [cmin, cmax] = cells[std::size_t(i)];
                if (cmin.x <= hi.x && lo.x <= cmax.x && cmin.y <= hi.y && lo.y <= cmax.y) meeting.push_back(i);
            }
            EXPECT_EQ(grid->CellsMeeting(lo, hi), meeting) << "box " << lo.x << "," << lo.y << " to " << hi.x << "," << hi.y;
            some += !meeting.empty() && meeting.size() < 5;
        }
        EXPECT_GE(some, 5) << "the boxes tell cells apart";
        for (int i = 0; i < 5; ++i) node.Child(std::size_t(i))->SetActive(true);
    }
    grid->placedCellCount = 0;
    EXPECT_TRUE(grid->CellsMeeting({-400, -400}, {400, 400}).empty()) << "an empty list has no cells";
}

TEST_F(Widgets2Test, grid_skips_inactive_children_and_leaves_empty_cells_to_the_background) {
    EXPECT_TRUE(Probe(340, 220).Near(0x40, 0x40, 0x40)) << "the sixth cell is empty";
    Find("Canvas/Grid/C1")->SetActive(false);
    Step();
    EXPECT_TRUE(Probe(220, 100).Near(0, 0, 255)) << "C2 moves up into C1's cell";
    EXPECT_TRUE(Probe(220, 220).Near(0x40, 0x40, 0x40)) << "one cell fewer in the second row";
    auto cells = Get<Grid>("Canvas/Grid")->CellCounts();
    EXPECT_EQ(cells.columns, 3);
    EXPECT_EQ(cells.rows, 2);
}

TEST_F(Widgets2Test, fitter_sizes_a_node_to_its_grid_as_children_come) {
    Node* fit = Find("Canvas/FitGrid");
    // Two columns of 80 with spacing 10 and padding 5: 180 wide; three cells make two rows.
    EXPECT_FLOAT_EQ(fit->Size().x, 180);
    EXPECT_FLOAT_EQ(fit->Size().y, 180);
    EXPECT_TRUE(Probe(735, 175).Near(0x80, 0x80, 0x80)) << "the empty fourth cell shows the grid";
    EXPECT_TRUE(Probe(790, 100).Near(0x20, 0x20, 0x40)) << "nothing right of the fitted width";
    Instantiate(*Find("Canvas/FitGrid/F0"), fit);
    Instantiate(*Find("Canvas/FitGrid/F0"), fit);
    Step();
    EXPECT_FLOAT_EQ(fit->Size().y, 270) << "a third row";
    EXPECT_TRUE(Probe(735, 175).Near(255, 255, 255)) << "the fourth cell is filled";
    EXPECT_TRUE(Probe(645, 265).Near(255, 255, 255)) << "the fifth opens the third row";
    EXPECT_TRUE(Probe(735, 265).Near(0x80, 0x80, 0x80));
}

TEST_F(Widgets2Test, fitter_sizes_a_label_to_its_text) {
    Node* label = Find("Canvas/FitLabel");
    auto* text = label->GetComponent<Text>();
    float shortWidth = label->Size().x;
    EXPECT_GT(shortWidth, 50);
    EXPECT_FLOAT_EQ(shortWidth, text->PreferredSize().x);
    text->SetText("Hello, wide world");
    Step();
    EXPECT_GT(label->Size().x, shortWidth * 2);
    EXPECT_GT(CountNear(600, 340, 600 + label->Size().x, 400, 255, 255, 255, 60, 2), 10) << "the glyphs are drawn";
    EXPECT_TRUE(Probe(600 + label->Size().x + 10, 370).Near(0x20, 0x20, 0x40)) << "the black box ends with the text";
}

TEST_F(Widgets2Test, flexible_grid_prefers_a_square_and_fits_rows_to_its_width) {
    auto* grid = Get<Grid>("Canvas/Grid");
    grid->constraint = Grid::Constraint::Flexible;
    // Five cells: three columns wide; the 500-wide box holds four columns, so two rows.
    Vec2 preferred = grid->PreferredSize();
    EXPECT_FLOAT_EQ(preferred.x, 10 + 3 * 100 + 2 * 20 + 10);
    EXPECT_FLOAT_EQ(preferred.y, 10 + 2 * 100 + 20 + 10);
    for (int i = 0; i < 5; ++i) Find("Canvas/Grid/C" + std::to_string(i))->SetActive(false);
    EXPECT_FLOAT_EQ(grid->PreferredSize().x, 20) << "an empty grid is its padding";
}

}  // namespace
}  // namespace engine::test
