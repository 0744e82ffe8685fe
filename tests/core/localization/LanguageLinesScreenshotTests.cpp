// Every interface language draws: one line of the packed table's "loading"
// text per language column, through the UI system on a software target. Each
// line's box must hold glyph pixels; the frame is also written as a PNG.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/localization/Localization.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/text/FontLibrary.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

constexpr float kTop = 120;
constexpr float kPitch = 150;
constexpr float kLineHeight = 120;
constexpr float kMargin = 40;

class LanguageLinesTest : public engine::test::UiTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoots({});
        engine::Prefs::DeleteAll();
        Localization::Reset();
        Localization::test = true;  // the plain table, no cipher key needed
    }
    void TearDown() override {
        Localization::Reset();
        engine::Prefs::DeleteAll();
    }

    // A canvas with one white, unwrapped line per text, top to bottom.
    void Show(const std::vector<std::string>& lines) {
        using Json = engine::TemplateLoader::Json;
        Json children = Json::array();
        children.push_back({{"name", "Background"},
                            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
                            {"components", {{{"type", "Image"}, {"color", "#101020"}}}}});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const float centre = kTop + kPitch * static_cast<float>(i);
            children.push_back(
                {{"name", "Line" + std::to_string(i)},
                 {"rect",
                  {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pos", {0, -centre}}, {"size", {-2 * kMargin, kLineHeight}}}},
                 {"components",
                  {{{"type", "Text"}, {"text", lines[i]}, {"fontSize", 64}, {"color", "#FFFFFF"}, {"align", "center"},
                    {"wrap", false}, {"richText", false}}}}});
        }
        const Json canvas = {{"name", "Canvas"},
                             {"components",
                              {{{"type", "Canvas"}, {"order", 0}},
                               {{"type", "CanvasScaler"}, {"reference", {1080, 1920}}, {"match", 0}}}},
                             {"children", children}};
        std::string error;
        auto root = engine::TemplateLoader::Build(canvas, "LanguageLines", &error);
        ASSERT_NE(root, nullptr) << error;
        engine->Scenes().ActiveScene().AddRoot(std::move(root));
        Step();
    }

    // Bright pixels inside a line's box (design units, y down).
    int GlyphPixels(SDL_Surface* frame, std::size_t line) const {
        const float centre = kTop + kPitch * static_cast<float>(line);
        const int x0 = static_cast<int>(kMargin * kScale), x1 = static_cast<int>((1080 - kMargin) * kScale);
        const int y0 = static_cast<int>((centre - kLineHeight / 2) * kScale);
        const int y1 = static_cast<int>((centre + kLineHeight / 2) * kScale);
        int bright = 0;
        for (int y = y0; y < y1; ++y) {
            const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
            for (int x = x0; x < x1; ++x) bright += row[x * 4] > 160 && row[x * 4 + 1] > 160 && row[x * 4 + 2] > 160;
        }
        return bright;
    }
};

TEST_F(LanguageLinesTest, each_of_the_twelve_languages_draws_its_line) {
    const std::vector<std::string> languages = Localization::knownLanguages();
    ASSERT_EQ(languages.size(), 12u);
    const auto& row = Localization::dictionary().at("loading");
    ASSERT_EQ(row.size(), languages.size());
    // Glyph pixels alone would also count missing-glyph boxes: the font chosen
    // for each line must have every one of its characters.
    for (std::size_t i = 0; i < row.size(); ++i) {
        TTF_Font* font = engine::FontLibrary::Get(engine::FontLibrary::Choose(row[i]), 64);
        ASSERT_NE(font, nullptr) << languages[i];
        for (char32_t c : engine::FontLibrary::Decode(row[i])) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << languages[i] << " lacks U+" << std::hex << int(c);
        }
    }
    Show(row);

    SDL_Surface* frame = target->ReadPixels();
    ASSERT_NE(frame, nullptr);
    std::vector<int> counts;
    for (std::size_t i = 0; i < row.size(); ++i) counts.push_back(GlyphPixels(frame, i));
    SDL_FreeSurface(frame);
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_GT(counts[i], 40) << languages[i] << ": \"" << row[i] << "\" drew no glyphs";
    }

    const auto png = std::filesystem::temp_directory_path() / "language_lines.png";
    EXPECT_TRUE(target->SavePng(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

TEST_F(LanguageLinesTest, an_empty_line_draws_nothing_in_its_box) {
    // The probe itself: a box without text stays dark.
    Show({"Loading", ""});
    SDL_Surface* frame = target->ReadPixels();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(GlyphPixels(frame, 0), 40);
    EXPECT_EQ(GlyphPixels(frame, 1), 0);
    SDL_FreeSurface(frame);
}

}  // namespace
