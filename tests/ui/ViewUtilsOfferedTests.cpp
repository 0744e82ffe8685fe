// The view utilities' offered functions on the screen manager's canvas:
// red-spot badges from their template, child removal, added listeners, grey
// images, resized and blank pictures, screen shapes, canvas and camera
// queries, components on new templates, and the timing logs.
#include "UiFrameworkFixture.h"

#include <SDL.h>

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ViewUtils.h"
#include "ui/effects/BlinkingImage.h"

namespace ui_test {
namespace {

class ViewUtilsOfferedTest : public UiFrameworkTest {
protected:
    // The nodes hang under the Normal layer, so they are part of the manager's real canvas and
    // take its scale.
    engine::Node* NewNode(const char* name) { return manager->_CanTransformNormal->CreateChild(name); }
    // The child must exist, because the result of Find is used unchecked. It reads the child's own
    // flag, whatever the state of its parents.
    static bool Shown(const engine::Node* spot, const char* child) { return spot->Find(child)->ActiveSelf(); }
};

// A picture of the given RGBA pixels, `width` a row.
std::shared_ptr<engine::Texture> Picture(int width, int height, std::initializer_list<Uint32> rgba) {
    // SDL_PIXELFORMAT_RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is
    // why they are written one at a time below.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<Uint8*>(s->pixels);
    int i = 0;
    for (Uint32 c : rgba) {
        // Division gives the row and the remainder the column: with a width of 2, value number 2
        // lands at row 1, column 0. Rows are pitch bytes apart, which can be more than width * 4.
        // The list must not hold more than width * height values.
        Uint8* px = p + (i / width) * s->pitch + (i % width) * 4;
        // The highest byte is red and the lowest alpha, so 0xFF0000FF is opaque red.
        px[0] = c >> 24, px[1] = c >> 16 & 0xFF, px[2] = c >> 8 & 0xFF, px[3] = c & 0xFF;
        ++i;
    }
    return engine::Texture::FromSurface(s, "test");
}

std::array<int, 4> PixelOf(const engine::Texture& t, int x, int y) {
    // Expects four bytes a pixel in R, G, B, A order, as Picture writes them. There is no range
    // check on x and y.
    const auto* px = static_cast<const Uint8*>(t.Surface()->pixels) + y * t.Surface()->pitch + x * 4;
    return {px[0], px[1], px[2], px[3]};
}

TEST_F(ViewUtilsOfferedTest, a_red_spot_is_made_once_then_shown_and_hidden) {
    engine::Node* tab = NewNode("ShopTab");
    engine::Node* mark = tab->CreateChild("RedSpotNode");
    mark->Rect().anchoredPosition = {50, 40, 0};

    // No position is passed, so the badge takes the one of the RedSpotNode child, 50 and 40.
    engine::Node* spot = ViewUtils::CreateAndSetRedSpot(tab);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->Parent(), tab);
    EXPECT_EQ(spot->Name(), "RedSpot");
    EXPECT_EQ(spot->LocalPosition().x, 50);
    EXPECT_EQ(spot->LocalPosition().y, 40) << "where the parent's RedSpotNode sits";
    EXPECT_FALSE(Shown(spot, "Label")) << "no text";
    EXPECT_FALSE(Shown(spot, "Pattern"));

    // Hiding turns off the badge's own flag and keeps the node. Showing it again finds that node
    // and makes no second one.
    ViewUtils::RefreshRedSpot(tab, false);
    EXPECT_FALSE(spot->ActiveSelf()) << "hidden, kept for later";
    ViewUtils::RefreshRedSpot(tab, true);
    EXPECT_TRUE(spot->ActiveSelf());
    // The two children are the RedSpotNode mark and the single badge.
    EXPECT_EQ(tab->ChildCount(), 2u) << "the same badge again";

    engine::Node* album = NewNode("AlbumTab");
    album->CreateChild("RedSpotNode")->Rect().anchoredPosition = {50, 40, 0};
    engine::Node* placed = ViewUtils::CreateAndSetRedSpot(album, {-10, 20, 0});
    EXPECT_EQ(placed->LocalPosition().x, -10) << "a position given wins over the mark";
    EXPECT_EQ(placed->LocalPosition().y, 20);
}

TEST_F(ViewUtilsOfferedTest, a_loose_red_spot_shows_its_text_or_pattern_and_is_destroyed_on_removal) {
    // The first argument is the label's text and the second switches the pattern on. An empty text
    // leaves the label off in the tab badge above.
    engine::Node* counted = ViewUtils::CreateRedSpot("3", false);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->Name(), "RedSpot(Clone)");
    EXPECT_TRUE(Shown(counted, "Label"));
    EXPECT_EQ(counted->Find("Label")->GetComponent<engine::Text>()->GetText(), "3");
    EXPECT_FALSE(Shown(counted, "Pattern"));
    engine::Node* patterned = ViewUtils::CreateRedSpot("", true);
    EXPECT_TRUE(Shown(patterned, "Pattern"));

    engine::Node* bag = NewNode("Bag");
    // The badge still carries its (Clone) name here, unlike the one CreateAndSetRedSpot makes, and
    // the removal has to find it regardless.
    counted->SetParent(bag, false);
    ViewUtils::RemoveRedSpot(bag);
    // The badge is counted as gone after a frame has run, in contrast to RemoveAllChildren below,
    // which must finish within the call.
    Step();
    EXPECT_EQ(bag->ChildCount(), 0u);
    ViewUtils::RemoveRedSpot(bag);  // nothing there: nothing happens
    ViewUtils::RemoveRedSpot(nullptr);
}

TEST_F(ViewUtilsOfferedTest, children_are_removed_at_once_except_the_one_named) {
    engine::Node* list = NewNode("List");
    // Two children share a name, and the one to keep stands between others, so removal must not
    // skip a neighbour as the list shrinks.
    for (const char* name : {"Item", "Template", "Item", "Other"}) list->CreateChild(name);
    ViewUtils::RemoveAllChildren(list, "Template");
    ASSERT_EQ(list->ChildCount(), 1u) << "gone within the call";
    EXPECT_EQ(list->Child(0)->Name(), "Template");
    ViewUtils::RemoveAllChildren(nullptr, "");
}

TEST_F(ViewUtilsOfferedTest, init_btn_adds_to_the_listeners_at_a_direct_path) {
    engine::Node* root = NewNode("Panel");
    auto* button = root->CreateChild("Row")->CreateChild("BtnOk")->AddComponent<engine::Button>();
    std::vector<std::string> ran;
    // This listener is there before InitBtn is called. It must survive and run first, which shows
    // that InitBtn appends and does not replace.
    button->onClick.AddListener([&] { ran.push_back("earlier"); });
    EXPECT_EQ(ViewUtils::InitBtn(root, "Row/BtnOk", [&] { ran.push_back("added"); }), button);
    button->Press();
    EXPECT_EQ(ran, (std::vector<std::string>{"earlier", "added"}));
    // The button sits under Row, so its bare name is no path from the root and the result is null.
    EXPECT_EQ(ViewUtils::InitBtn(root, "BtnOk", [] {}), nullptr) << "no deep search";
}

TEST_F(ViewUtilsOfferedTest, grey_scale_follows_the_amount) {
    engine::Node* root = NewNode("Card");
    auto* image = root->CreateChild("Frame")->CreateChild("Photo")->AddComponent<engine::Image>();
    // Photo is two levels below the root and is given by name alone, so this function does search
    // deep, unlike InitBtn.
    ViewUtils::SetGrayScale(root, "Photo", 1);
    EXPECT_TRUE(image->grayscale);
    ViewUtils::SetGrayScale(root, "Photo", 0);
    EXPECT_FALSE(image->grayscale);
    ViewUtils::SetGrayScale(root, "Missing", 1);  // nothing to grey
}

TEST_F(ViewUtilsOfferedTest, a_scaled_picture_samples_the_source_bilinearly) {
    // Red and blue side by side, stretched to four by two.
    const auto source = Picture(2, 1, {0xFF0000FF, 0x0000FFFF});
    const auto scaled = ViewUtils::ScaleTexture(*source, 4, 2);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->Width(), 4);
    EXPECT_EQ(scaled->Height(), 2);
    // Column x samples the source at u = x / 4, which gives 0, 0.25, 0.5 and 0.75. The two source
    // texels have their centres at 0.25 and 0.75. Column 0 lies left of the first centre and is
    // held to plain red, column 2 mixes both halves (127.5, rounded to 128), and column 3 hits
    // blue exactly.
    EXPECT_EQ(PixelOf(*scaled, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(*scaled, 1, 1), (std::array<int, 4>{255, 0, 0, 255})) << "u = 0.25 is the red texel's centre";
    EXPECT_EQ(PixelOf(*scaled, 2, 0), (std::array<int, 4>{128, 0, 128, 255})) << "half way between the centres";
    EXPECT_EQ(PixelOf(*scaled, 3, 1), (std::array<int, 4>{0, 0, 255, 255}));

    LogLines warnings(engine::LogLevel::Warning);
    // A width of zero gives a null result and a warning that names the size asked for.
    EXPECT_FALSE(ViewUtils::ScaleTexture(*source, 0, 4));
    EXPECT_TRUE(warnings.Has("cannot make a 0x4 copy"));
}

TEST_F(ViewUtilsOfferedTest, blank_pictures_and_raw_images) {
    const auto blank = ViewUtils::CreateRenderTexture(64, 32, 24);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->Width(), 64);
    // A new picture starts fully transparent, with its colour bytes at zero as well.
    EXPECT_EQ(PixelOf(*blank, 10, 10), (std::array<int, 4>{0, 0, 0, 0}));
    LogLines warnings(engine::LogLevel::Warning);
    // A zero side yields null here too, as it does for ScaleTexture.
    EXPECT_FALSE(ViewUtils::CreateRenderTexture(0, 5, 0));

    engine::Node* root = NewNode("Preview");
    auto* raw = root->CreateChild("Video")->AddComponent<engine::RawImage>();
    ViewUtils::SetRawImage(root, "Video", blank);
    EXPECT_EQ(raw->texture, blank);
    // There is no node at this path, so the call logs the path as a warning and carries on.
    ViewUtils::SetRawImage(root, "Nothing", blank);
    EXPECT_TRUE(warnings.Has("no raw image at \"Nothing\""));
    // The node exists this time but has no video player on it, which is reported in the same way.
    ViewUtils::SetVideoRenderTexture(root, "Video", blank);
    EXPECT_TRUE(warnings.Has("no video player"));
}

TEST_F(ViewUtilsOfferedTest, screen_shapes_go_by_the_longer_side_over_the_shorter) {
    // The ratios from top to bottom are about 1.33, 1.33, 1.78, 1.6, 1.55, 1.62 and 2.17. The
    // first two count as a tablet, the three from 1.55 to 1.62 as 16:10, and the rest as neither.
    const struct {
        int w, h;
        bool ipad, sixteenTen;
    } cases[] = {
        {1536, 2048, true, false},  // 4:3 tablet
        {2048, 1536, true, false},  // held the other way
        {1080, 1920, false, false}, // 16:9 phone
        {1200, 1920, false, true},  // 16:10
        {1000, 1550, false, true},  // 1.55 belongs to 16:10
        {1000, 1620, false, true},
        {1080, 2340, false, false},
    };
    for (const auto& c : cases) {
        // No frame runs between setting the size and asking, so the answers must come from the
        // current screen size. The size is global, and the fixture sets its own again for the next
        // test.
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_EQ(ViewUtils::IsIpad(), c.ipad) << c.w << "x" << c.h;
        EXPECT_EQ(ViewUtils::IsAround16To10(), c.sixteenTen) << c.w << "x" << c.h;
    }
    EXPECT_FALSE(ViewUtils::IsMobilePlatform());
}

TEST_F(ViewUtilsOfferedTest, the_canvas_reference_and_a_rect_on_screen) {
    // This is the design size, although the screen itself is 540 by 960 in these tests.
    EXPECT_EQ(ViewUtils::GetUICanvasReferenceRect(), (engine::Vec2{1080, 1920}));
    engine::Node* box = NewNode("Box");
    box->Rect().sizeDelta = {200, 100};
    Step();
    // A box of 200 by 100 design units comes out as 100 by 50.
    const engine::Vec2 size = ViewUtils::GetUISizeInWorld(*box);
    EXPECT_NEAR(size.x, 200 * kScale, 0.01f) << "the canvas is drawn at half size";
    EXPECT_NEAR(size.y, 100 * kScale, 0.01f);
}

TEST_F(ViewUtilsOfferedTest, a_component_on_a_new_template_instance) {
    BlinkingImage* blink = ViewUtils::CreateMonoClassObj<BlinkingImage>("RedSpot");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->GetNode().Name(), "RedSpot");
    // No step has run since the call, so the component's image must have been filled in while the
    // instance was being made.
    EXPECT_NE(blink->image.Get(), nullptr) << "it woke on the instance";
    // An unknown template gives null and not a component without a node.
    EXPECT_EQ(ViewUtils::CreateMonoClassObj<BlinkingImage>("NoSuchTemplate"), nullptr);
}

TEST_F(ViewUtilsOfferedTest, test_logs_by_option_and_timing_lines) {
    // Three collectors listen at once and keep one level each. Comparing their whole lists also
    // proves that options 0 and 4 write nothing at these levels and that no option writes to two
    // of them.
    LogLines infos(engine::LogLevel::Info), warnings(engine::LogLevel::Warning), errors(engine::LogLevel::Error);
    for (int option : {0, 1, 2, 3, 4}) ViewUtils::TestLog("option " + std::to_string(option), option);
    EXPECT_EQ(infos.lines, std::vector<std::string>{"option 1"});
    EXPECT_EQ(warnings.lines, std::vector<std::string>{"option 2"});
    EXPECT_EQ(errors.lines, std::vector<std::string>{"option 3"});

    infos.lines.clear();
    // Starting the clock writes no line. The message call and the stop write two lines each, first
    // ticks and then seconds, which makes four.
    ViewUtils::LogDeltime(true);
    ViewUtils::LogDeltime("load");
    ViewUtils::LogDeltime(false);
    ASSERT_EQ(infos.lines.size(), 4u);
    EXPECT_EQ(infos.lines[0].rfind("load ", 0), 0u) << "ticks";
    EXPECT_EQ(infos.lines[1].rfind("load ", 0), 0u) << "seconds";
    // The decimal point marks this line as the one in seconds.
    EXPECT_NE(infos.lines[1].find('.'), std::string::npos);
    EXPECT_EQ(infos.lines[2].rfind(" ", 0), 0u) << "no message, just the span";
}

}  // namespace
}  // namespace ui_test
