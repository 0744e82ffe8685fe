// The language picker through the real game: the twelve languages in their
// own words with the stored one marked; picking one switches every text on
// show (the lobby, its shop tab, the settings and the picker) at once, draws
// every character with a font that has it, and says so on the broadcast bus;
// picking the current one changes nothing. Screenshots in Chinese and Russian.
#include <SDL_ttf.h>

#include <map>
#include <set>

#include "core/base/Broadcaster.h"
#include "core/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/FontLibrary.h"
#include "lobby/settings/LanguageUI.h"
#include "lobby/settings/SettingUI.h"
#include "lobby/settings/UILanguageItem.h"
#include "tests/e2e/LobbyPopUpFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace lobby::test {
namespace {

using Pavane::Quillet::Base::Broadcaster;

class LanguageTest : public LobbyPopUpTest {
protected:
    void SetUp() override {
        LobbyPopUpTest::SetUp();
        listener_ = Broadcaster::AddListener("language_changed", [this] { ++broadcasts; });
    }
    void TearDown() override {
        Broadcaster::RemoveListener("language_changed", listener_);
        LobbyPopUpTest::TearDown();
        // The selected language is the process's; the next test starts from the stored one.
        Localization::Reset();
    }
    // The lobby with its shop tab, the settings and the picker over it, in English.
    std::shared_ptr<LanguageUI> OpenPicker() {
        Boot();
        TestPlayer().level = 9;
        SaveModel::ForceStorageSave();
        Boot();
        Localization::language("English");
        Tap("BottomArea/ShopBtn");
        Tap("SetBtn");
        auto settings = Open<SettingUI>();
        EXPECT_TRUE(settings);
        if (!settings) return nullptr;
        TapIn(*settings, SettingUI::Paths::LanguageBtn, 0.5);
        return Open<LanguageUI>();
    }
    // Every text on show, by node, with its content.
    std::map<const engine::Node*, std::string> VisibleTexts() {
        std::map<const engine::Node*, std::string> texts;
        for (const engine::Text* text : app->Engine().Scenes().FindObjectsOfType<engine::Text>(false)) {
            if (text->GetNode().ActiveInHierarchy() && !text->GetText().empty()) texts[&text->GetNode()] = text->GetText();
        }
        return texts;
    }
    // The rows of the picker in order, with their stored names and marks.
    static std::vector<const UILanguageItem*> Rows(const LanguageUI& picker) {
        std::vector<const UILanguageItem*> rows;
        for (const auto& ref : picker.items) {
            const engine::Node* row = ref.Get();
            rows.push_back(row ? row->GetComponent<UILanguageItem>() : nullptr);
        }
        return rows;
    }
    static bool Selected(const UILanguageItem& row) {
        const bool select = row.GetNode().Find("select")->ActiveSelf();
        EXPECT_NE(select, row.GetNode().Find("normal")->ActiveSelf());
        return select;
    }
    // Bright pixels in a box of the frame (design pixels).
    int BrightPixels(int x0, int y0, int x1, int y1) {
        SDL_Surface* frame = app->Target()->ReadPixels();
        int bright = 0;
        for (int y = y0; y < y1; ++y) {
            const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
            for (int x = x0; x < x1; ++x) bright += row[x * 4] > 235 && row[x * 4 + 1] > 235 && row[x * 4 + 2] > 235;
        }
        SDL_FreeSurface(frame);
        return bright;
    }

    int broadcasts = 0;

private:
    int listener_ = 0;
};

TEST_F(LanguageTest, the_picker_lists_the_twelve_languages_in_their_own_words_and_marks_the_stored_one) {
    auto picker = OpenPicker();
    ASSERT_TRUE(picker);
    const std::pair<const char*, const char*> expected[] = {
        {"ChineseSimplified", "中文(简体)"}, {"English", "English"},       {"ChineseTraditional", "中文(繁体)"},
        {"French", "Français"},             {"German", "Deutsch"},         {"Korean", "한국인"},
        {"Portuguese", "Português"},        {"Russian", "Русский"},        {"Spanish", "Español"},
        {"Japanese", "日本語"},              {"Indonesian", "bahasa Indonesia"}, {"Turkish", "Türkçe"},
    };
    const auto rows = Rows(*picker);
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        ASSERT_TRUE(rows[i] && rows[i]->_languageItem);
        EXPECT_EQ(rows[i]->_languageItem->StoredName(), expected[i].first);
        EXPECT_EQ(rows[i]->_languageItem->Name, expected[i].second);
        for (const char* look : {"normal/Text", "select/Text"}) {
            auto* text = rows[i]->GetNode().Find(look)->GetComponent<engine::Text>();
            EXPECT_EQ(text->GetText(), expected[i].second) << look;
        }
        EXPECT_EQ(Selected(*rows[i]), i == 1) << "English is stored";
        EXPECT_TRUE(rows[i]->GetNode().ActiveSelf());
    }
    EXPECT_EQ(TextIn(*picker, LanguageUI::Paths::TitleText), "Language");
    EXPECT_FALSE(ShownIn(*picker, LanguageUI::Paths::RowTemplate)) << "the row template stays hidden";

    // Picking the language already selected changes nothing.
    int changes = 0;
    const int handler = Localization::OnChangeLanguage.Add([&](const std::string&) { ++changes; });
    engine::UiSystem::Tap(rows[1]->GetNode());
    Run(0.2);
    Localization::OnChangeLanguage.Remove(handler);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(broadcasts, 0);
    EXPECT_TRUE(Selected(*Rows(*picker)[1]));
}

TEST_F(LanguageTest, picking_a_language_switches_every_text_on_show_with_every_glyph_drawn) {
    auto picker = OpenPicker();
    ASSERT_TRUE(picker);
    // English table text -> key, to tell which texts on show come from the table.
    const auto& languages = Localization::knownLanguages();
    const auto column = [&](const std::string& language) {
        return static_cast<std::size_t>(std::find(languages.begin(), languages.end(), language) - languages.begin());
    };
    std::multimap<std::string, std::string> keysOfEnglish;
    for (const auto& [key, row] : Localization::dictionary()) {
        if (column("English") < row.size()) keysOfEnglish.emplace(row[column("English")], key);
    }
    const std::map<const engine::Node*, std::string> english = VisibleTexts();
    int tableTexts = 0;
    for (const auto& [node, text] : english) tableTexts += keysOfEnglish.count(text) > 0 || text == "Level 9";
    EXPECT_GE(tableTexts, 5) << "the lobby's, the shop's and the picker's texts";
    // The settings lie under the picker, hidden, and are rewritten all the same.
    auto settings = Open<SettingUI>();
    ASSERT_TRUE(settings);
    const std::pair<const char*, const char*> settingTexts[] = {
        {SettingUI::Paths::TitleText, "settingspopup_title"},
        {SettingUI::Paths::SoundText, "settingspopup_sound_title"},
        {SettingUI::Paths::MusicText, "settingspopup_music_title"},
        {SettingUI::Paths::VibrateText, "settingspopup_vibrate_title"},
        {SettingUI::Paths::PrivacyText, "settingspopup_pp_title"},
        {SettingUI::Paths::LanguageText, "settingspopup_language_title"},
        {SettingUI::Paths::MailText, "settingspopup_feedback_title"},
        {SettingUI::Paths::IntroText, "howtoplay"},
    };

    struct Case {
        const char* row;
        const char* stored;
        const char* shot;
    } cases[] = {{"Deutsch", "German", "language_de.png"},
                 {"Русский", "Russian", "language_ru.png"},
                 {"中文(简体)", "ChineseSimplified", "language_zh.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        broadcasts = 0;
        const UILanguageItem* target = nullptr;
        for (const UILanguageItem* row : Rows(*picker)) {
            if (row->_languageItem->Name == c.row) target = row;
        }
        ASSERT_TRUE(target);
        engine::UiSystem::Tap(target->GetNode());
        Run(0.3);
        EXPECT_EQ(Localization::language(), c.stored);
        EXPECT_EQ(engine::Prefs::GetString("Language", ""), c.stored) << "stored";
        EXPECT_EQ(broadcasts, 1) << "\"language_changed\" goes out once";
        for (const UILanguageItem* row : Rows(*picker)) {
            EXPECT_EQ(Selected(*row), row == target) << row->_languageItem->Name;
        }

        const std::size_t col = column(c.stored);
        const auto now = VisibleTexts();
        for (const auto& [node, before] : english) {
            SCOPED_TRACE(node->Name() + ": \"" + before + "\"");
            std::set<std::string> allowed;
            if (before == "Level 9") allowed.insert(Localization::Format("level", 9));
            for (auto [it, last] = keysOfEnglish.equal_range(before); it != last; ++it) {
                allowed.insert(Localization::dictionary().at(it->second)[col]);
            }
            if (allowed.empty()) continue;  // not a table text: numbers, the languages' own names
            ASSERT_TRUE(now.contains(node)) << "still on show";
            EXPECT_TRUE(allowed.contains(now.at(node))) << "shows \"" << now.at(node) << "\"";
        }
        for (const auto& [path, key] : settingTexts) {
            EXPECT_EQ(TextIn(*settings, path), Localization::dictionary().at(key)[col]) << path;
        }
        // No missing-glyph boxes: the font chosen for each text has every one of its characters.
        for (const auto& [node, text] : now) {
            TTF_Font* font = engine::FontLibrary::Get(engine::FontLibrary::Choose(text), 48);
            ASSERT_NE(font, nullptr);
            for (char32_t ch : engine::FontLibrary::Decode(text)) {
                if (ch == '\n') continue;
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << node->Name() << " lacks U+" << std::hex << int(ch);
            }
        }
        Run(0.3);
        Shot(c.shot);
        // The picker's title draws its glyphs on the ribbon: the box is brighter with it than without.
        auto* title = picker->FindAChild<engine::Text>(LanguageUI::Paths::TitleText);
        const int drawn = BrightPixels(280, 175, 800, 265);
        const std::string kept = title->GetText();
        title->SetText("");
        app->Frame();
        EXPECT_GT(drawn - BrightPixels(280, 175, 800, 265), 300) << "the title \"" << kept << "\" drew no glyphs";
        title->SetText(kept);
    }

    // Back under the picker, the settings and the shop show the last language picked.
    TapIn(*picker, LanguageUI::Paths::CloseBtn, 0.5);
    ASSERT_TRUE(settings->IsShowing());
    Shot("settings_zh.png");
    const int drawn = BrightPixels(280, 250, 800, 350);
    settings->SetText(SettingUI::Paths::TitleText, "");
    app->Frame();
    EXPECT_GT(drawn - BrightPixels(280, 250, 800, 350), 300) << "the settings' title draws its glyphs";
    TapIn(*settings, SettingUI::Paths::CloseBtn, 0.5);
    Shot("lobby_shop_zh.png");
    EXPECT_EQ(TextOf("ShopArea/StoreLayout/Scroll View/Viewport/Content/CoinItem/BtnBuy/Text"), "免费");
}

}  // namespace
}  // namespace lobby::test
