// Culture-aware casing of shown texts, and the text a localised view shows.
#include "tests/core/localization/LocalizationFixture.h"

#include "core/localization/LetterCase.h"

namespace {

TEST(LetterCaseTest, casing_by_culture) {
    struct Case {
        const char* locale;
        std::string text;
        LetterType cap;
        std::string expected;
    };
    // The same letter is cased by locale: "i" becomes "İ" under tr but "I" under en. Casing can
    // also change the length, as "straße" (6 letters) becomes "STRASSE" (7). EVERY_WORD and
    // FIRST_LETTER lower the remaining letters, so "İZMİR" gives "İzmir", while CUSTOM leaves the
    // text alone.
    const std::vector<Case> cases = {
        {"tr", "istanbul ılık", LetterType::UPPER, "İSTANBUL ILIK"},
        {"tr", "İSTANBUL IŞIK", LetterType::LOWER, "istanbul ışık"},
        {"tr", "İSTANBUL IŞIK", LetterType::EVERY_WORD, "İstanbul Işık"},
        {"tr", "İZMİR", LetterType::FIRST_LETTER, "İzmir"},
        {"tr", "ilk", LetterType::FIRST_LETTER, "İlk"},
        {"en", "istanbul", LetterType::UPPER, "ISTANBUL"},
        {"en", "ISTANBUL", LetterType::LOWER, "istanbul"},
        {"de", "straße", LetterType::UPPER, "STRASSE"},
        {"de", "GRÜßE AUS KÖLN", LetterType::EVERY_WORD, "Grüße Aus Köln"},
        {"de", "ÜBER", LetterType::FIRST_LETTER, "Über"},
        {"de", "MiXeD", LetterType::CUSTOM, "MiXeD"},
        {"en", "hello WORLD", LetterType::EVERY_WORD, "Hello World"},
        {"en", "", LetterType::FIRST_LETTER, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LetterCase::Apply(c.text, c.cap, c.locale), c.expected) << c.locale << " " << c.text;
}

TEST(LetterCaseTest, uppercase_first_leaves_the_rest) {
    EXPECT_EQ(LetterCase::UppercaseFirst("", "en"), "");
    // Unlike FIRST_LETTER, which would lower "ALLES", this touches the first letter only.
    EXPECT_EQ(LetterCase::UppercaseFirst("über ALLES", "de"), "Über ALLES");
    EXPECT_EQ(LetterCase::UppercaseFirst("ığdır", "tr"), "Iğdır");
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share one suite name.
class LocalizedTextForTest : public LocalizationFixture {};

TEST_F(LocalizedTextForTest, looks_up_the_lower_cased_key_cases_it_and_strips_colour_tags) {
    WritePackedTable("KEY,English,Turkish\ntitle,[FF0000]my title[-],[FF0000]ilk başlık[-]\n");
    // The preference picks the Turkish column; the "tr" passed below governs the casing.
    engine::Prefs::SetString("Language", "Turkish");
    EXPECT_EQ(LetterCase::LocalizedTextFor("TITLE", LetterType::UPPER, "tr"), "İLK BAŞLIK");
    EXPECT_EQ(LetterCase::LocalizedTextFor("Title", LetterType::EVERY_WORD, "tr"), "İlk Başlık");
    // A key without a row comes back as the text itself.
    EXPECT_EQ(LetterCase::LocalizedTextFor("no_such_key", LetterType::CUSTOM, "tr"), "no_such_key");
}

}  // namespace
