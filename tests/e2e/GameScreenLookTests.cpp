// What the player sees of the game screen, read off screenshots and the drawn
// rectangles: a selected tile keeps its picture, the top bar's pills stand
// apart on every screen shape, the prop prices sit clear of their buttons, and
// a tablet plays the largest board in its smaller container between the bars.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGeometry.h"
#include "play/game/BoardController.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace play::test {
namespace {

// Measures the game screen in screen pixels, from node rectangles and from screenshots loaded back
// as textures. The fixture's Drawn and Shot read the current screen, and the free helpers compare
// the rectangles and colours they return. A rectangle travels with its name so that a failed check
// can print the layout as a table. The tests over several screen shapes set the fixture's size and
// notch first and boot again for each shape, because the options are read only when the app is
// built.
struct Box {
    std::string name;
    SDL_Rect rect;
};

// Rectangles that only touch do not overlap: one from x 0 with width 10 and one starting at x 10
// stand apart. An empty rectangle overlaps nothing.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// Shared edges count as inside, so a bar as wide as the screen passes.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The smallest rectangle around both, with any gap between them: x 0 to 10 and x 20 to 30 give a
// width of 30.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Starts with a line break so the table stands below the message. It is streamed into
// expectations, which build it only when they fail.
std::string Table(const std::vector<Box>& boxes) {
    std::ostringstream out;
    out << "\n| node | x | y | w | h |\n";
    for (const Box& b : boxes) {
        out << "| " << b.name << " | " << b.rect.x << " | " << b.rect.y << " | " << b.rect.w << " | " << b.rect.h
            << " |\n";
    }
    return out.str();
}

class GameScreenLookTest : public GameScreenTest {
protected:
    // A missing node records a failure and gives an empty rectangle, so the test goes on and
    // reports the other nodes too. A game screen must be open.
    SDL_Rect Drawn(const std::string& path) {
        engine::Node* node = Screen()->FindAChild(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? engine::ScreenBoxOf(*node, engine::Screen::Height()) : SDL_Rect{0, 0, 0, 0};
    }
    SDL_Rect ScreenRect() const { return {0, 0, engine::Screen::Width(), engine::Screen::Height()}; }
    // Steps one frame first, so the picture includes what was changed since the last one. The file
    // lies in the test's data folder, which TearDown removes. Callers check the texture before
    // reading it.
    std::shared_ptr<engine::Texture> Shot(const std::string& name) {
        app->Frame();
        const auto file = dir / name;
        EXPECT_TRUE(app->Target()->SavePng(file));
        return engine::Texture::FromFile(file);
    }
};

// Expects a point within the picture, as nothing is clamped here. Rows are found by pitch, which
// may be more than width times 4.
std::array<int, 3> Pixel(const engine::Texture& t, int x, int y) {
    SDL_Surface* s = t.Surface();
    const Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// Mean difference per channel between two shots over a rectangle.
double MeanDifference(const engine::Texture& a, const engine::Texture& b, const SDL_Rect& r) {
    // The count is of channels, not pixels: a single pixel that differs by (10, 0, 2) gives 12 / 3
    // = 4.
    double sum = 0;
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const auto pa = Pixel(a, x, y), pb = Pixel(b, x, y);
            for (int c = 0; c < 3; ++c) sum += std::abs(pa[c] - pb[c]);
            n += 3;
        }
    }
    // An empty rectangle has no samples and answers 0, the same as no change, instead of dividing
    // by zero.
    return n ? sum / n : 0;
}

TEST_F(GameScreenLookTest, a_selected_tile_still_shows_its_picture_inside_the_mark) {
    Boot();
    auto ui = OpenLevel(2);
    Item& tile = *ui->ViewAt(ui->BoardModel().LinkablePairs().front().first);
    engine::Node* picture = tile.ItemImage() ? &tile.ItemImage()->GetNode() : nullptr;
    ASSERT_NE(picture, nullptr);
    // Both boxes are measured before the tap, so the two screenshots are compared over the same
    // pixels.
    const SDL_Rect tileBox = engine::ScreenBoxOf(tile.GetNode(), engine::Screen::Height());
    // Cut below by a fifth on each side: a picture at x 50 with width 100 is compared from x 70
    // over a width of 60.
    SDL_Rect inner = engine::ScreenBoxOf(*picture, engine::Screen::Height());
    // The middle of the picture, away from the mark's frame.
    inner = {inner.x + inner.w / 5, inner.y + inner.h / 5, inner.w * 3 / 5, inner.h * 3 / 5};
    const auto before = Shot("before.png");

    engine::UiSystem::Tap(tile.GetNode());
    // Gives the mark time to appear before the second screenshot.
    Run(0.5);
    ASSERT_TRUE(tile.Selected());
    const auto after = Shot("selected.png");
    ASSERT_TRUE(before && after);
    EXPECT_LT(MeanDifference(*before, *after, inner), 4.0) << "the picture shows through the mark unchanged";
    // The mark itself shows: its frame runs along the tile's edge.
    const SDL_Rect edge{tileBox.x + tileBox.w / 3, tileBox.y + 2, tileBox.w / 3, tileBox.h / 12};
    // The strip is the middle third of the top edge, starting 2 pixels down. On a tile of 120
    // pixels it is 40 wide and 10 high, so it stays off the corners and the picture's middle.
    EXPECT_GT(MeanDifference(*before, *after, edge), 20.0) << "the frame of the mark is drawn";
}

TEST_F(GameScreenLookTest, the_top_bar_pills_and_the_prop_prices_stand_apart_on_every_screen_shape) {
    struct Shape {
        int width, height;
        bool notch;
    } shapes[] = {{1080, 1920, false}, {1080, 2340, true}, {720, 1280, false}, {1440, 2560, false}, {1200, 1600, false}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // Must be set before Boot, which hands these fields to the new app.
        screenWidth = shape.width;
        screenHeight = shape.height;
        notch = shape.notch;
        Boot();
        OpenLevel(3);
        app->Frame();

        // A pill is drawn as its plate and its icon.
        std::vector<Box> bar;
        for (const char* pill : {"Level", "Star", "Gold", "Time"}) {
            const std::string path = std::string("TopArea/") + pill;
            engine::Node* icon = Screen()->Root()->Find(path + "/Icon");
            auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
            EXPECT_TRUE(image && image->GetSprite()) << path << " has an icon with a picture";
            SDL_Rect drawn = Drawn(path);
            // An icon may stick out of its plate, so the pill is judged by both together; a plate
            // alone could stand clear while its icon covers the neighbour.
            if (icon) drawn = Union(drawn, engine::ScreenBoxOf(*icon, engine::Screen::Height()));
            bar.push_back({pill, drawn});
        }
        bar.push_back({"PauseBtn", Drawn("TopArea/PauseBtn")});
        for (std::size_t i = 0; i < bar.size(); ++i) {
            EXPECT_TRUE(Inside(bar[i].rect, ScreenRect())) << bar[i].name << Table(bar);
            // Starting after i compares each pair once: the four pills and the pause button make
            // 10 pairs.
            for (std::size_t j = i + 1; j < bar.size(); ++j) {
                EXPECT_FALSE(Overlap(bar[i].rect, bar[j].rect)) << bar[i].name << " and " << bar[j].name << Table(bar);
            }
        }

        // A price and its plate lie below their button, inside the bottom bar.
        const SDL_Rect bottom = Drawn("BottomBg");
        for (const char* prop : {"ImageBtn", "ResetBtn", "HintBtn"}) {
            const std::string path = std::string("BottomBg/") + prop;
            const std::vector<Box> parts = {{prop, Drawn(path)},
                                            {"Text", Drawn(path + "/Text")},
                                            {"PriceBg", Drawn(path + "/PriceBg")}};
            // Starts at 1 because part 0 is the button the others are measured against.
            for (std::size_t k = 1; k < parts.size(); ++k) {
                EXPECT_FALSE(Overlap(parts[0].rect, parts[k].rect)) << prop << "'s " << parts[k].name << Table(parts);
                // Pixel y grows downward. For a button at y 100 with height 80 the label must
                // start at 180 or lower; the overlap check alone would also accept one beside or
                // above it.
                EXPECT_GE(parts[k].rect.y, parts[0].rect.y + parts[0].rect.h) << prop << Table(parts);
                EXPECT_TRUE(Inside(parts[k].rect, bottom)) << prop << "'s " << parts[k].name << Table(parts);
                EXPECT_TRUE(Inside(parts[k].rect, ScreenRect())) << prop << Table(parts);
            }
        }
    }
}

TEST_F(GameScreenLookTest, on_a_tablet_the_largest_board_takes_a_smaller_container_and_stays_clear_of_the_bars) {
    struct Shape {
        int width, height;
        bool notch;
        // The container size expected for this shape, in the units of Node::Size and not in
        // pixels: both 3:4 screens expect 840 by 1120 although their pixel counts differ.
        engine::Vec2 box;
    } shapes[] = {{1536, 2048, false, {840, 1120}},
                  {1200, 1600, false, {840, 1120}},
                  {1080, 1920, false, {880, 1320}},
                  {1080, 2340, true, {880, 1320}}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        screenWidth = shape.width;
        screenHeight = shape.height;
        notch = shape.notch;
        Boot();
        // Set after Boot, which resets the save model, and before OpenLevel, which stores the
        // player and creates the screen.
        TestPlayer().curDiffId = 4;  // the hardest class plays the largest boards only
        TestPlayer().bobmGuide = true;  // the bomb's one-time guide would cover the board
        auto ui = OpenLevel(22);
        // Stops here if another board size was picked, since the container checks below hold for
        // size 4 only.
        ASSERT_EQ(ui->LevelConfigInUse().size, "4");
        engine::Node* box = ui->ItemContent();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Name(), "ItemContent4");
        EXPECT_FLOAT_EQ(box->Size().x, shape.box.x);
        EXPECT_FLOAT_EQ(box->Size().y, shape.box.y);
        // Tiles fill the container's width: with 8 columns, 840 would give 105 and 880 would give
        // 110.
        EXPECT_FLOAT_EQ(ui->Controller().ItemSize(), shape.box.x / float(ui->BoardModel().Cols()));

        // The time pill is measured apart from the top bar because a child can be drawn outside
        // its parent's rectangle.
        const SDL_Rect top = Drawn("TopArea"), time = Drawn("TopArea/Time"), bottom = Drawn("BottomBg");
        std::vector<Box> tiles;
        for (int i = 1; i <= ui->BoardModel().Rows(); ++i) {
            for (int j = 1; j <= ui->BoardModel().Cols(); ++j) {
                Item* tile = ui->ViewAt({i, j});
                ASSERT_NE(tile, nullptr);
                tiles.push_back({std::to_string(i) + "," + std::to_string(j),
                                 engine::ScreenBoxOf(tile->GetNode(), engine::Screen::Height())});
            }
        }
        for (const Box& tile : tiles) {
            EXPECT_TRUE(Inside(tile.rect, ScreenRect())) << tile.name << Table({tile});
            EXPECT_FALSE(Overlap(tile.rect, top)) << tile.name << Table({tile, {"TopArea", top}});
            EXPECT_FALSE(Overlap(tile.rect, time)) << tile.name << Table({tile, {"Time", time}});
            EXPECT_FALSE(Overlap(tile.rect, bottom)) << tile.name << Table({tile, {"BottomBg", bottom}});
        }
        // The rectangle checks run for all shapes, the pixel checks below only for this one.
        if (shape.width != 1536) continue;

        // The screenshot: the tile face's cream on the four corner tiles, the photo beside the board.
        const auto shot = Shot("tablet.png");
        ASSERT_TRUE(shot);
        const int rows = ui->BoardModel().Rows(), cols = ui->BoardModel().Cols();
        for (Point corner : {Point{1, 1}, Point{1, cols}, Point{rows, 1}, Point{rows, cols}}) {
            const SDL_Rect r = engine::ScreenBoxOf(ui->ViewAt(corner)->GetNode(), engine::Screen::Height());
            // A tenth in from the left edge at half height, which is on the tile's face and beside
            // its picture.
            const auto face = Pixel(*shot, r.x + r.w / 10, r.y + r.h / 2);
            EXPECT_GT(face[0], 200) << corner.x << "," << corner.y;
            EXPECT_GT(face[1], 190) << corner.x << "," << corner.y;
        }
        const SDL_Rect first = engine::ScreenBoxOf(ui->ViewAt({1, 1})->GetNode(), engine::Screen::Height());
        const SDL_Rect last = engine::ScreenBoxOf(ui->ViewAt({rows, cols})->GetNode(), engine::Screen::Height());
        // Half a tile outside the first and last columns. If the first tile is at x 160 and 150
        // wide, the left sample is at x 85.
        for (int x : {first.x - first.w / 2, last.x + last.w + last.w / 2}) {
            const auto beside = Pixel(*shot, x, (first.y + last.y + last.h) / 2);
            // Fails only when red and green both pass the bounds used for the tile face, so a
            // photo bright in just one of them is accepted.
            EXPECT_FALSE(beside[0] > 200 && beside[1] > 190) << "the photo shows beside the board at x " << x;
        }
    }
}

}  // namespace
}  // namespace play::test
