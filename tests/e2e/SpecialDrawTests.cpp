// The special tab's topic boxes through the real game: building the boxes,
// the quantity, a draw for gold and for diamonds from the seeded source,
// too few photos left, too little money, and the drawn tab as a picture.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "engine/render/Texture.h"
#include "tests/e2e/SpecialFixture.h"

namespace lobby::test {
namespace {

TEST_F(SpecialTest, the_special_tab_builds_one_box_per_topic_with_its_price_currency_and_picture) {
    BootPlayer(5, 1000, 50);
    OpenSpecialTab();
    EXPECT_TRUE(Shown(area::kBoxTabSelected.path));
    EXPECT_FALSE(Shown(area::kBoxTabNormal.path));
    EXPECT_TRUE(Shown(area::kBoxScrollView.path));
    EXPECT_FALSE(Shown(area::kMyTopicScrollView.path));
    struct Row {
        int id;
        const char* name;
        const char* price;
        const char* currency;
        const char* box;
    };
    // Topics 1 and 2 cost gold and topic 3 costs diamonds. The box pictures do not follow the
    // topic ids: topic 3 uses xiangzi0.
    const Row rows[] = {{1, "Landscape", "300", "jinbi", "xiangzi1"},
                        {2, "Ocean", "500", "jinbi", "xiangzi2"},
                        {3, "Sky", "10", "Diamonds", "xiangzi0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Stops the test on a missing box, since the checks below dereference it.
        ASSERT_TRUE(Box(r.id));
        EXPECT_EQ(BoxText(r.id, boxPaths::kCategoryName), r.name);
        EXPECT_EQ(BoxText(r.id, boxPaths::kPriceText), r.price) << "a fresh box reads the price of one photo";
        EXPECT_EQ(BoxText(r.id, boxPaths::kQuantityText), "1");
        EXPECT_EQ(BoxText(r.id, boxPaths::kDescText), "Randomly select 1 image level");
        EXPECT_EQ(Box(r.id)->priceIcon->GetSprite()->name, r.currency);
        EXPECT_EQ(Box(r.id)->boxIcon->GetSprite()->name, r.box);
        EXPECT_EQ(Box(r.id)->photoImage->GetSprite()->name, Box(r.id)->photos.front()->PreviewAssetName)
            << "the carousel starts on the topic's first photo";
        EXPECT_EQ(Box(r.id)->photos.size(), 15u);
    }

    // Opening the tab again builds the boxes anew, not beside the old ones.
    Tap("BottomArea/LobbyBtn");
    OpenSpecialTab();
    // Three topics give three children; boxes left from the first visit would make it six.
    EXPECT_EQ(Node(area::kBoxContent.path)->ChildCount(), 3u);
}

TEST_F(SpecialTest, quantity_stays_between_one_and_seven_and_the_price_follows_it) {
    BootPlayer(5, 1000, 0);
    OpenSpecialTab();
    engine::Node& box = Box(1)->GetNode();
    TapIn(box, boxPaths::kDecrease.path);
    EXPECT_EQ(Box(1)->Quantity(), 1) << "lowering stops at one";
    // The icon is "jian" at the lower limit and "jian2" once the quantity can be lowered.
    EXPECT_EQ(Box(1)->btnDecreaseIcon->GetSprite()->name, "jian");
    SetQuantity(1, 3);
    // Three photos at 300 each. The label shows the total, not the price of one.
    EXPECT_EQ(BoxText(1, boxPaths::kPriceText), "900");
    EXPECT_EQ(BoxText(1, boxPaths::kDescText), "Randomly select 3 image level");
    EXPECT_EQ(Box(1)->btnDecreaseIcon->GetSprite()->name, "jian2");
    SetQuantity(1, 7);
    // Reaching seven is allowed and silent, so the toast checked below can only come from the tap
    // that tries to go past it.
    EXPECT_EQ(Toast(), "");
    TapIn(box, boxPaths::kIncrease.path);
    EXPECT_EQ(Box(1)->Quantity(), 7);
    EXPECT_EQ(Toast(), "Photo quantity limited");
    TapIn(box, boxPaths::kDecrease.path);
    // One down from seven: 6 x 300 = 1800.
    EXPECT_EQ(BoxText(1, boxPaths::kPriceText), "1800");
}

// Each case uses another topic, and the owned ids and stored rows are counted per topic, so one
// case's photos do not enter the next one's counts.
TEST_F(SpecialTest, a_draw_owns_n_new_photos_as_unplayed_pays_n_prices_and_opens_the_result) {
    struct Case {
        int topic, quantity;
        bool diamonds;
        int price;
    };
    // Expected payments: 3 x 300 = 900 gold leaves 4100, 2 x 10 = 20 diamonds leaves 80, and 7 x
    // 500 = 3500 gold leaves 1500. The last case also draws the largest quantity allowed.
    const Case cases[] = {{1, 3, false, 300}, {3, 2, true, 10}, {2, 7, false, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE("topic " + std::to_string(c.topic));
        BootPlayer(5, 5000, 100);
        OpenSpecialTab();
        SetQuantity(c.topic, c.quantity);
        Buy(c.topic);

        const Save& player = SaveModel::GetPlayer();
        // Both currencies are checked in every case, so paying from the wrong one fails even if
        // the amount is right.
        EXPECT_EQ(player.gold, c.diamonds ? 5000 : 5000 - c.quantity * c.price);
        EXPECT_EQ(player.gem, c.diamonds ? 100 - c.quantity * c.price : 100);
        EXPECT_EQ(TextOf("TopArea/Gold/Text"), std::to_string(player.gold)) << "the counters refresh";
        const auto owned = OwnedIds(c.topic);
        ASSERT_EQ(owned.size(), static_cast<std::size_t>(c.quantity));
        // A set drops repeats, so equal sizes mean that all drawn ids differ.
        EXPECT_EQ(std::set<int>(owned.begin(), owned.end()).size(), owned.size()) << "no photo twice";
        for (const auto& p : player.ownPhotoIds)
            if (p->Category == PhotoCategory::SPECIAL) {
                EXPECT_EQ(p->Status, PhotoStatus::Unknown);
            }

        // The record is stored at once, with the photos as drawn.
        int stored = 0;
        // Read from the store rather than from the save model, so a draw that changed only memory
        // would fail here. The stored status is a plain number.
        const auto record = StoredRecord();
        for (const auto& p : record["ownPhotoIds"]) {
            if (p["OneLevelCategory"] == c.topic) {
                EXPECT_EQ(p["Status"], 0);
                ++stored;
            }
        }
        EXPECT_EQ(stored, c.quantity);

        auto result = Result();
        ASSERT_TRUE(result) << "the draw result opened";
        // Equal sizes are asserted first because the loop indexes both lists. It also requires the
        // result to show the photos in the order they were added to the record.
        ASSERT_EQ(result->_photos.size(), owned.size());
        for (std::size_t i = 0; i < owned.size(); ++i) EXPECT_EQ(result->_photos[i]->ID, owned[i]);
        // Of 15 photos per topic, the three cases leave 12, 13 and 8.
        EXPECT_EQ(Box(c.topic)->remianPhotos.size(), 15u - c.quantity) << "the box counts what is left";
        EXPECT_EQ(BoxText(c.topic, boxPaths::kQuantityText), std::to_string(c.quantity)) << "the quantity stays";
    }
}

TEST_F(SpecialTest, the_same_seed_draws_the_same_photos) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        BootPlayer(5, 5000, 0);
        OpenSpecialTab();
        SetQuantity(2, 4);
        Buy(2);
        if (run == 0) {
            first = OwnedIds(2);
            // Without this count, two runs that both drew nothing would compare as equal.
            ASSERT_EQ(first.size(), 4u);
        } else {
            EXPECT_EQ(OwnedIds(2), first);
        }
        // The second run has to start from the same state as the first. Photos still owned from
        // run 0 would shrink the choice and change the draw even with the same seed. The game ends
        // before its record and folder are removed.
        app.reset();
        SaveModel::Reset();
        std::filesystem::remove_all(dir);
    }
}

TEST_F(SpecialTest, with_too_few_photos_left_the_box_refuses_and_charges_nothing) {
    BootPlayer(5, 5000, 0);
    // Leaves two of the topic's 15 photos unowned, so a quantity of 2 is just possible and the
    // third is refused for lack of photos, well below the limit of seven.
    OwnAllBut(1, 2);
    OpenSpecialTab();
    SetQuantity(1, 2);
    TapIn(Box(1)->GetNode(), boxPaths::kIncrease.path);
    EXPECT_EQ(Box(1)->Quantity(), 2);
    EXPECT_EQ(Toast(), "Not enough photos");

    // Photos drawn elsewhere after the box was built count at the buy.
    auto photos = TopicPhotos(1);
    // Index 13 must be one of the two photos still free: 13 owned plus this one gives the 14
    // expected below. One photo is left while the box still asks for two.
    SaveModel::AddOwnPhotoIds(photos[13]);
    Buy(1);
    EXPECT_EQ(SaveModel::GetPlayer().gold, 5000) << "a stale list would have charged for an owned photo";
    EXPECT_FALSE(Result());
    EXPECT_EQ(OwnedIds(1).size(), 14u);

    // Lowering the quantity to one matches the single photo left, so this buy goes through: 5000 -
    // 300 = 4700, and all 15 are owned.
    TapIn(Box(1)->GetNode(), boxPaths::kDecrease.path);
    Buy(1);
    EXPECT_EQ(SaveModel::GetPlayer().gold, 4700);
    EXPECT_EQ(OwnedIds(1).size(), 15u);
    // The result pop-up is closed and given frames to go before the box is used again.
    Result()->Close();
    Run(0.2);
    Buy(1);
    EXPECT_EQ(Toast(), "Not enough photos") << "the topic has none left";
    EXPECT_EQ(SaveModel::GetPlayer().gold, 4700);
}

TEST_F(SpecialTest, too_little_money_shows_the_toast_and_opens_the_shop_tab_without_paying) {
    struct Case {
        int topic, gold, gem;
        const char* toast;
    };
    // Each player is one short of the price: 299 against 300 gold, and 9 against 10 diamonds. In
    // the second case the 5000 gold would cover the number, so checking the wrong currency would
    // let the buy through.
    const Case cases[] = {{1, 299, 100, "Not enough Coins"}, {3, 5000, 9, "Not enough Diamonds"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        BootPlayer(5, c.gold, c.gem);
        OpenSpecialTab();
        Buy(c.topic);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_TRUE(Shown("ShopArea")) << "the shop tab opens";
        EXPECT_FALSE(Shown("SpecailArea"));
        EXPECT_TRUE(Shown("BottomArea/ShopBtn/TweenTarget/Selected"));
        // Neither counter may move, including the currency the box does not use.
        EXPECT_EQ(SaveModel::GetPlayer().gold, c.gold);
        EXPECT_EQ(SaveModel::GetPlayer().gem, c.gem);
        EXPECT_TRUE(OwnedIds(c.topic).empty());
        EXPECT_FALSE(Result());
    }
}

TEST_F(SpecialTest, the_photo_lists_the_topic_s_sub_topics_with_the_photos_left) {
    BootPlayer(5, 5000, 0);
    auto photos = TopicPhotos(1);
    SaveModel::AddOwnPhotoIds(photos[0]);  // a photo of "Mountains"
    // Both owned photos belong to the first sub-topic, which is why only its count drops: 5 - 2
    // gives "3/5", while the other two stay at "5/5".
    SaveModel::AddOwnPhotoIds(photos[1]);
    OpenSpecialTab();
    TapIn(Box(1)->GetNode(), boxPaths::kPhotoItem.path);
    ASSERT_TRUE(Shown(area::kSubTopicPopup.path));
    EXPECT_EQ(TextOf(area::kSubTopicDesc.path),
              "Types of topics included in Landscape And the remaining number of image levels");
    engine::Node* rows = Node(area::kSubTopicRows.path);
    // The loop below takes children 0 to 2, so the count must hold first.
    ASSERT_EQ(rows->ChildCount(), 3u);
    const char* names[] = {"Mountains", "Lakes", "Deserts"};
    const char* counts[] = {"3/5", "5/5", "5/5"};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Node* row = rows->Child(i);
        EXPECT_TRUE(row->ActiveSelf());
        EXPECT_EQ(TarnHelper::FindTheChild(row, area::kRowName)->GetComponent<engine::Text>()->GetText(), names[i]);
        EXPECT_EQ(TarnHelper::FindTheChild(row, area::kRowCount)->GetComponent<engine::Text>()->GetText(), counts[i]);
        EXPECT_FALSE(TarnHelper::FindTheChild(row, area::kRowLoading)->ActiveSelf()) << "the picture arrived";
    }
    Tap(area::kSubTopicClose.path);
    EXPECT_FALSE(Shown(area::kSubTopicPopup.path));
    // Again: the rows are made anew.
    TapIn(Box(1)->GetNode(), boxPaths::kPhotoItem.path);
    // Rows kept from the first opening would give six.
    EXPECT_EQ(Node(area::kSubTopicRows.path)->ChildCount(), 3u);
}

TEST_F(SpecialTest, the_carousel_turns_every_two_seconds_over_the_first_six_photos) {
    BootPlayer(5, 0, 0);
    OpenSpecialTab();
    SpecailItem* box = Box(1);
    // The list starts with the picture shown before any turn. Seven turns then make eight entries,
    // two more than one round of six.
    std::vector<std::string> shown{box->photoImage->GetSprite()->name};
    for (int step = 0; step < 7; ++step) {
        Run(2.0);
        shown.push_back(Box(1)->photoImage->GetSprite()->name);
    }
    const auto& photos = Box(1)->photos;
    // Entry 5 is the sixth photo, entry 6 is photo 0 again and entry 7 is photo 1, although the
    // topic has 15 photos.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown[i], photos[i % 6]->PreviewAssetName) << "step " << i;
}

// The special tab as drawn, checked by pixel probes: three boxes on their cards.
TEST_F(SpecialTest, the_drawn_special_tab_shows_three_boxes_with_their_buy_buttons) {
    BootPlayer(5, 1000, 50);
    OpenSpecialTab();
    Run(1.5);  // past the boxes' scale animation
    const auto shot = dir / "special_tab.png";
    ASSERT_TRUE(app->Target()->SavePng(shot));
    // With the variable set, a copy is kept outside the test's own folder. It must name an
    // existing folder, because copy_file creates none.
    if (const char* keep = std::getenv("GAME_TEST_SCREENSHOTS")) {
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "special_tab.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The probes read the saved file back, so they cover the drawing and the PNG together.
    auto texture = engine::Texture::FromFile(shot);
    ASSERT_TRUE(texture);
    SDL_Surface* s = texture->Surface();
    // A point of the node, `dx`, `dy` canvas units right and down of its centre.
    auto at = [&](const engine::Node* node, float dx, float dy) {
        // The offsets are added to the screen point as they are, which takes one canvas unit as
        // one pixel of the picture. The caller must choose points inside the picture, as nothing
        // here checks the bounds.
        const auto p = engine::UiSystem::ScreenPointOf(*node);
        const int x = static_cast<int>(p.x + dx), y = static_cast<int>(p.y + dy);
        // The pitch is the length of a row in bytes and can exceed width x 4, so rows are stepped
        // by it: pixel (10, 2) starts at byte 2 x pitch + 40. This needs four bytes a pixel with
        // red, green and blue first.
        auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        const engine::Node& box = Box(id)->GetNode();
        const auto buy = at(TarnHelper::FindTheChild(&box, boxPaths::kBuy.path), 125, 0);
        const auto card = at(&box, 420, -120);
        // Orange has much more red than blue, so the difference is tested instead of an exact
        // colour.
        EXPECT_GT(buy[0], buy[2] + 100) << "the orange buy button";
        // The darkest of the three channels must exceed 200, so a bright but strongly coloured
        // point does not pass as the card.
        EXPECT_GT(std::min({card[0], card[1], card[2]}), 200) << "the light card";
        // The starting values are the wrong way round on purpose, 765 for the minimum and 0 for
        // the maximum, so the first probe replaces both.
        int minSum = 255 * 3, maxSum = 0;
        // Eleven probes down the middle of the picture, 20 apart.
        for (int dy = -100; dy <= 100; dy += 20) {
            const auto c = at(TarnHelper::FindTheChild(&box, boxPaths::kPhotoImage.path), 0, dy);
            minSum = std::min(minSum, c[0] + c[1] + c[2]);
            maxSum = std::max(maxSum, c[0] + c[1] + c[2]);
        }
        // A missing picture over a plain area would give nearly the same sum at each probe. Sums
        // running from 300 to 345, a spread of 45, would pass.
        EXPECT_GT(maxSum - minSum, 40) << "the carousel photo is drawn";
    }
}

}  // namespace
}  // namespace lobby::test
