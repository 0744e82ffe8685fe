// Rules of the lobby's screens that need no screen: the album strip's scroll
// position, the twelve languages of the picker, the store's reward rows and
// the store entry's template fields.
#include <gtest/gtest.h>

#include "engine/scene/TemplateLoader.h"
#include "lobby/LobbyComponents.h"
#include "lobby/gallery/GalleryUI.h"
#include "lobby/settings/LanguageItem.h"
#include "lobby/store/StoreRewardData.h"
#include "lobby/store/StoreVideoItem.h"

namespace {

// Checks lobby logic through plain calls, with no engine frame or screen. The strip position, the
// language list and the goods names are compared with fixed tables. The store entry test goes
// further and builds a node from JSON, so it covers both the reading of fields and the text of the
// errors for bad ones.
TEST(AlbumStrip, the_scroll_position_centres_the_item_and_stays_in_range) {
    struct Case {
        float childX, childWidth, viewportWidth, contentWidth, position;
    } cases[] = {
        {0, 150, 980, 2000, 0},          // the first item: left edge
        {1842, 150, 980, 2000, 1},       // the last item: right edge
        {900, 150, 980, 2000, 0.4754902f},  // (900 + 75 - 490) / 1020
        {-500, 150, 980, 2000, 0},       // below 0
        {5000, 150, 980, 2000, 1},       // above 1
        {400, 150, 980, 980, 0},         // content exactly as wide as the viewport: no division by zero
        {400, 150, 980, 600, 0},         // narrower content
        {400, 150, 0, 0, 0},             // nothing laid out yet
    };
    for (const Case& c : cases) {
        // The raw value is (childX + childWidth / 2 - viewportWidth / 2) / (contentWidth -
        // viewportWidth), then clamped to 0..1. The end items need the clamp too: the first gives
        // (0 + 75 - 490) / 1020 = -0.41, and the last gives (1842 + 75 - 490) / 1020 = 1.40.
        EXPECT_NEAR(GalleryUI::StripScrollPosition(c.childX, c.childWidth, c.viewportWidth, c.contentWidth), c.position,
                    1e-5)
            << c.childX << " in " << c.contentWidth << " over " << c.viewportWidth;
    }
}

TEST(LanguagePicker, the_twelve_languages_in_order_with_their_values_stored_names_and_own_names) {
    const struct {
        int key;
        const char* stored;
        const char* shown;
    } expected[] = {
        {40, "ChineseSimplified", "中文(简体)"}, {10, "English", "English"},   {41, "ChineseTraditional", "中文(繁体)"},
        {14, "French", "Français"},             {15, "German", "Deutsch"},     {23, "Korean", "한국인"},
        {28, "Portuguese", "Português"},        {30, "Russian", "Русский"},    {34, "Spanish", "Español"},
        {22, "Japanese", "日本語"},              {20, "Indonesian", "bahasa Indonesia"}, {37, "Turkish", "Türkçe"},
    };
    const auto languages = PickerLanguages();
    // An assert, because the loop runs to the size of languages and uses the same index in
    // expected.
    ASSERT_EQ(languages.size(), std::size(expected));
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(languages[i].Key, expected[i].key);
        EXPECT_EQ(languages[i].StoredName(), expected[i].stored);
        EXPECT_EQ(languages[i].Name, expected[i].shown);
    }
    EXPECT_EQ(SystemLanguageName(99), "") << "outside the twelve";
}

TEST(StoreRewards, the_text_form_and_the_goods_names) {
    // The original count comes first in the constructor, and two different numbers make a swap
    // visible. The blank at the end belongs to the text form.
    EXPECT_EQ(StoreRewardData(100, 120, GoodsType::CASH).ToString(), "GoodsID:CASH,OriCount:100,Count:120 ");
    EXPECT_EQ(StoreRewardData(5, 5, GoodsType::GEM).ToString(), "GoodsID:GEM,OriCount:5,Count:5 ");
    EXPECT_EQ(GoodsTypeFromName("HINT"), GoodsType::HINT);
    // Digits are accepted as well as names, but only where the number is a goods type: 5 is GEM, 2
    // is nothing. Names must match in case, and a failure gives nullopt instead of a default type.
    EXPECT_EQ(GoodsTypeFromName("5"), GoodsType::GEM);
    EXPECT_EQ(GoodsTypeFromName("2"), std::nullopt);
    EXPECT_EQ(GoodsTypeFromName("cash"), std::nullopt);
    EXPECT_EQ(GoodsTypeFromName(""), std::nullopt);
}

TEST(StoreEntries, template_fields_are_read_and_a_bad_one_is_refused_with_its_place) {
    // Has to come before the first Build, which finds the component by its type name.
    RegisterLobbyComponents();
    using Json = engine::TemplateLoader::Json;
    // Takes the fields by value because it adds the type to them. The caller's JSON stays as
    // written, and the failure message below prints it that way.
    const auto build = [](Json fields, std::string* error) {
        fields["type"] = "StoreVideoItem";
        const Json node = {{"name", "Entry"}, {"components", Json::array({fields})}};
        return engine::TemplateLoader::Build(node, "store.json", error);
    };
    std::string error;
    auto entry = build({{"goodsType", "GEM"},
                        {"total", 4},
                        {"rewards", Json::array({{{"GoodsID", "GEM"}, {"OriCount", 6}, {"Count", 5}},
                                                 {{"GoodsID", "CASH"}, {"Count", 50}}})}},
                       &error);
    ASSERT_TRUE(entry) << error;
    auto* item = entry->GetComponent<StoreVideoItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->goodsType, GoodsType::GEM);
    EXPECT_EQ(item->total, 4);
    ASSERT_EQ(item->rewards.size(), 2u);
    EXPECT_EQ(item->rewards[0].ToString(), "GoodsID:GEM,OriCount:6,Count:5 ");
    // This reward left out OriCount, which reads as 0 and is not filled in from Count.
    EXPECT_EQ(item->rewards[1].ToString(), "GoodsID:CASH,OriCount:0,Count:50 ");

    // HINT is a goods name that GoodsTypeFromName knows, yet a store entry refuses it. An error
    // inside the rewards has to point at the element or the stray key, and an unknown field such
    // as price is an error, not ignored.
    const std::pair<Json, const char*> bad[] = {
        {{{"goodsType", "HINT"}}, "goodsType"},
        {{{"total", -1}}, "total"},
        {{{"rewards", {{{"GoodsID", "GOLD"}}}}}, "rewards[0]"},
        {{{"rewards", {{{"Count", 1}, {"Extra", 2}}}}}, "Extra"},
        {{{"price", 3}}, "price"},
    };
    for (const auto& [fields, place] : bad) {
        // Without this, the message of the previous case could satisfy the searches below.
        error.clear();
        EXPECT_FALSE(build(fields, &error)) << fields.dump();
        EXPECT_NE(error.find("store.json"), std::string::npos) << error;
        EXPECT_NE(error.find(place), std::string::npos) << error;
    }
}

}  // namespace
