// Screen fitting over a table of screen sizes: the design areas and their
// letterbox bars, the device class, the scaler weighting and the safe area.
#include "UiFrameworkFixture.h"

#include "engine/scene/Objects.h"
#include "ui/fitting/CanvasHelper.h"
#include "ui/fitting/CanvasScalerAdapter.h"
#include "ui/fitting/SafeAreaView.h"
#include "ui/fitting/ScreenSizeFitter.h"

namespace ui_test {
namespace {

using FittingTest = UiFrameworkTest;

// Each case builds a root the size of the screen, with one design area and one frame of four bars.
// What the area's scaled height leaves of the screen is split evenly between top and bottom. For
// 1080x2400 the area stops at 2160, so each bar is (2400 - 2160) / 2 = 120. For 1536x2048 it is
// 1920 x 0.75 = 1440, so each bar is (2048 - 1440) / 2 = 304.
TEST_F(FittingTest, areas_and_bars_follow_the_screen_shape) {
    struct Case {
        int width, height;
        float areaHeight, scale;
    };
    const Case cases[] = {{1080, 1920, 1920, 1}, {1080, 2400, 2160, 1}, {1080, 2340, 2160, 1},
                          {1536, 2048, 1920, 0.75f}, {1080, 2052, 2052, 1}};
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        engine::Node* root = engine::CreateNode("Fit");
        root->Rect().sizeDelta = {static_cast<float>(c.width), static_cast<float>(c.height)};
        engine::Node* area = root->CreateChild("Area");
        engine::Node* frame = root->CreateChild("Frame");
        // Anchors from corner to corner make the frame as large as the root, so the bars are
        // measured against the whole screen.
        frame->Rect().anchorMin = {0, 0};
        frame->Rect().anchorMax = {1, 1};
        for (const char* bar : {"Left", "Right", "Top", "Bottom"}) frame->CreateChild(bar);
        auto* view = root->AddComponent<SafeAreaView>();
        view->areas = {area};
        view->maskAreas = {frame};
        view->ResetSafeArea();
        Step();
        EXPECT_FLOAT_EQ(area->Size().y, c.areaHeight) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(area->Size().x, 1080);
        EXPECT_FLOAT_EQ(area->Rect().localScale.x, c.scale);
        const float bar = (static_cast<float>(c.height) - c.areaHeight * c.scale) / 2;
        EXPECT_FLOAT_EQ(frame->Find("Top")->Size().y, bar) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(frame->Find("Bottom")->Size().y, bar);
        EXPECT_FLOAT_EQ(frame->Find("Left")->Size().x, 0) << "no side bars on a portrait screen";
        // The root goes at once, so the next case changes the screen size with no view of the
        // previous size left.
        engine::DestroyImmediate(root);
    }
}

// The rows sit on both sides of the limits. A height of exactly twice the width, 1080x2160, is
// still IPhone6, while 1080x2340 (about 2.17) is IPhoneX. 1200x1920 has a ratio of 1.6, squatter
// than the 1.78 of the 1080x1920 design, and so counts as IPad with match 1; the design shape
// itself and the taller ones give match 0.
TEST(ScreenShape, device_class_and_scaler_weighting_by_size) {
    struct Case {
        float width, height;
        Vorn3D::DeviceType type;
        float match;
    };
    const Case cases[] = {
        {1080, 1920, Vorn3D::DeviceType::IPhone6, 0}, {1080, 2340, Vorn3D::DeviceType::IPhoneX, 0},
        {1080, 2052, Vorn3D::DeviceType::IPhone6, 0}, {1200, 1920, Vorn3D::DeviceType::IPad, 1},
        {1536, 2048, Vorn3D::DeviceType::IPad, 1},    {1080, 2160, Vorn3D::DeviceType::IPhone6, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vorn3D::ScreenSizeFitter::Classify(c.width, c.height), c.type) << c.width << "x" << c.height;
        EXPECT_EQ(Framework::CanvasScalerAdapter::MatchFor(1080, 1920, c.width, c.height), c.match)
            << c.width << "x" << c.height;
    }
}

TEST_F(FittingTest, the_safe_area_child_follows_a_notch) {
    engine::Screen::SetSize(1000, 2000);
    // The rectangle is x, y, width, height with y counted from the bottom. The bottom anchor is 40
    // / 2000 = 0.02 and the top one (40 + 1880) / 2000 = 0.96, which leaves 2000 - 1920 = 80 above
    // the area.
    engine::Screen::SetSafeArea({0, 40, 1000, 1880});
    engine::Node* root = engine::CreateNode("Helped");
    engine::Node* safe = root->CreateChild("SafeArea");
    // The child has to be there before the helper is added: the anchors are checked right after
    // this line, with no frame in between.
    root->AddComponent<CanvasHelper>();
    EXPECT_FLOAT_EQ(safe->Rect().anchorMin.y, 0.02f);
    EXPECT_FLOAT_EQ(safe->Rect().anchorMax.y, 0.96f);
    EXPECT_FLOAT_EQ(Vorn3D::ScreenSizeFitter::SafeAreaTopHeight(), 80);
    EXPECT_FLOAT_EQ(Vorn3D::ScreenSizeFitter::SafeAreaBottomHeight(), 40);
    engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    Step();
    EXPECT_FLOAT_EQ(safe->Rect().anchorMin.y, 0.05f) << "a changed safe area is applied on the next frame";
    // The safe area belongs to the static Screen and not to the nodes built here, so it is put
    // back to keep the notch out of later tests.
    engine::Screen::ResetSafeArea();
}

}  // namespace
}  // namespace ui_test
