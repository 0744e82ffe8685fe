// Number and text formats of the view utilities by tables: decimal rounding,
// signed and shortened numbers, numerals, display widths, name checks against
// the packed and a broken word list, colours and "/u" escapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/util/DecimalText.h"
#include "core/util/ViewTextFormats.h"
#include "tests/core/CoreTestSupport.h"

namespace coretest {
namespace {

// Whether a warning containing `part` was logged.
bool Warned(const LogCapture& log, std::string_view part) {
    for (const auto& [level, line] : log.Lines()) {
        // The level has to match too: the same text logged at another level does not count.
        if (level == engine::LogLevel::Warning && line.find(part) != std::string::npos) return true;
    }
    return false;
}

using Pavane::Quillet::Util::DecimalText;

TEST(DecimalText, rounds_half_away_from_zero_on_the_written_decimal) {
    const struct {
        double value;
        // Decimals beyond maxDecimals are rounded away, and trailing zeros are then dropped down
        // to minDecimals: 2.0 with 1 and 0 gives "2", 5.0 with 2 and 2 gives "5.00".
        int maxDecimals, minDecimals;
        const char* text;
    } cases[] = {
        {1.5, 1, 0, "1.5"},     {2.0, 1, 0, "2"},     {0.15, 1, 0, "0.2"},   {0.25, 1, 0, "0.3"},
        {0.05, 1, 0, "0.1"},    {0.04, 1, 0, "0"},    {-0.04, 1, 0, "0"},    {-1.25, 1, 0, "-1.3"},
        {0.96, 1, 0, "1"},      {9.96, 1, 0, "10"},   {2.5, 0, 0, "3"},      {1005000 / 10000.0, 0, 0, "101"},
        {1.005, 2, 2, "1.01"},  {123.45, 2, 2, "123.45"}, {5.0, 2, 2, "5.00"}, {0.0, 2, 2, "0.00"},
        {1e-9, 1, 0, "0"},      {123456789.0, 0, 0, "123456789"},
    };
    // Rounding works on the decimal digits as written, not on the binary value. The double nearest
    // to 1.005 lies slightly below it, so rounding the binary value to two decimals would give
    // 1.00 where "1.01" is expected. A negative value that rounds to zero loses its sign, as -0.04
    // shows.
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(c.value, c.maxDecimals, c.minDecimals), c.text) << c.value;
    }
}

TEST(ViewTextFormats, signed_numbers_and_texts_that_are_not_numbers) {
    EXPECT_EQ(ViewTextFormats::GetSignedNumString(0), "+0");
    EXPECT_EQ(ViewTextFormats::GetSignedNumString(5), "+5");
    EXPECT_EQ(ViewTextFormats::GetSignedNumString(-3), "-3");
    // "--" is the placeholder for a missing number and passes through silently. Anything else that
    // is not a whole number within int range turns into that placeholder and leaves a warning.
    const struct {
        const char* text;
        const char* shown;
        bool warns;
    } cases[] = {
        {"--", "--", false}, {"12", "+12", false}, {"-4", "-4", false}, {" 7 ", "+7", false},
        {"+8", "+8", false}, {"abc", "--", true},  {"", "--", true},    {"1.5", "--", true},
        {"99999999999", "--", true},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the warning of one row from satisfying the next.
        LogCapture log;
        EXPECT_EQ(ViewTextFormats::GetSignedNumString(std::string_view(c.text)), c.shown) << '"' << c.text << '"';
        EXPECT_EQ(Warned(log, "not a whole number"), c.warns) << '"' << c.text << '"';
    }
}

TEST(ViewTextFormats, short_numbers_in_wan_are_truncated_below_a_million) {
    // 万 is ten thousand. Below 100000 two decimals are kept and below a million one, both cut off
    // and not rounded: 12999 is 1.2999 and shows "1.29万". From a million on the value is rounded
    // to a whole number: 1005000 is 100.5 and shows "101万". Decimals that are zero disappear, and
    // values under 10000, negative ones included, are shown plain.
    const struct {
        std::int64_t wealth;
        const char* text;
    } cases[] = {
        {-5, "-5"},          {0, "0"},           {9999, "9999"},       {10000, "1万"},
        {12345, "1.23万"},   {12999, "1.29万"},  {99999, "9.99万"},    {100000, "10万"},
        {123456, "12.3万"},  {999999, "99.9万"}, {1000000, "100万"},   {1005000, "101万"},
        {123456789, "12346万"},
    };
    for (const auto& c : cases) EXPECT_EQ(ViewTextFormats::GetShortenDigitNumString(c.wealth), c.text) << c.wealth;
}

TEST(ViewTextFormats, numerals) {
    const struct {
        int n;
        const char* chinese;
    } chinese[] = {
        {0, "零"}, {5, "五"}, {10, "一十零"}, {12, "一十二"}, {105, "一百五"}, {1000, "一千零"},
        {23456, "二万三千四百五十六"}, {100000, "一十零"}, {1234567, "一百二十三万四千五百六十七"},
    };
    for (const auto& c : chinese) EXPECT_EQ(ViewTextFormats::NumberToChinese(c.n), c.chinese) << c.n;

    // Numbers below one have no numeral and give an empty text. 1994 is built as M, CM, XC and IV,
    // using the subtractive pairs.
    const struct {
        int n;
        const char* roman;
    } roman[] = {{-3, ""}, {0, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"},
                 {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& c : roman) EXPECT_EQ(ViewTextFormats::GetRomanNumber(c.n), c.roman) << c.n;

    EXPECT_EQ(ViewTextFormats::GetFloatNum(1.25f), "1.3");
    EXPECT_EQ(ViewTextFormats::GetFloatNum(0.15f), "0.2");
    EXPECT_EQ(ViewTextFormats::GetFloatNum(2.0f), "2");
    // The argument is a percentage on top of one: 50 gives 1 + 0.5, and 25 gives 1.25, which
    // rounds to "1.3".
    EXPECT_EQ(ViewTextFormats::GetAcceleratorDegree(50), "1.5");
    EXPECT_EQ(ViewTextFormats::GetAcceleratorDegree(0), "1");
    EXPECT_EQ(ViewTextFormats::GetAcceleratorDegree(25), "1.3");
}

TEST(ViewTextFormats, display_width_limits) {
    // The limit is a display width and not a count of characters. A text within it comes back
    // whole; a longer one is cut, and two or three dots are added depending on the room that is
    // left.
    const struct {
        const char* text;
        int limit;
        const char* shown;
    } cases[] = {
        {"", 5, ""},
        {"abc", 10, "abc"},
        {"abcdefgh", 12, "abcdefgh"},         // 8 x 1.5 fits exactly
        {"abcdefgh", 8, "abcd.."},            // kept width 6: 8 is not above 6 + 2
        {"abcdefgh", 9, "abcd..."},           // 9 is above 6 + 2
        {"你好世界朋友", 8, "你好世.."},
        {"你", 1, "你.."},                    // at least one character
        {"a😀bcdef", 6, "a..."},              // the emoji's two halves stay together
    };
    for (const auto& c : cases) EXPECT_EQ(ViewTextFormats::FixLengthString(c.text, c.limit), c.shown) << c.text;
    // The order of the two steps shows: the emoji takes up width during the cut and is removed
    // only afterwards, so two letters remain here where the plain "abcdefgh" keeps four at the
    // same limit.
    EXPECT_EQ(ViewTextFormats::GetPlayerName("😀abcdefgh", 9), "ab..") << "cut, then the emoji removed";
}

TEST(ViewTextFormats, characters_count_as_utf16_units) {
    EXPECT_EQ(ViewTextFormats::RemoveEmojiFromString(""), "");
    EXPECT_EQ(ViewTextFormats::RemoveEmojiFromString("a😀b🎉"), "ab");
    EXPECT_EQ(ViewTextFormats::RemoveEmojiFromString("☺中"), "☺中") << "characters of the basic plane stay";
    // The second argument is the weight of a Chinese character: 1 + 1 + 2 + 2 makes 6. The two
    // halves of an emoji count one each and do not take the weight, so "😀" stays at 2 even with
    // weight 3.
    EXPECT_EQ(ViewTextFormats::LengthOfText("ab中文", 2), 6);
    EXPECT_EQ(ViewTextFormats::LengthOfText("😀", 3), 2);
    EXPECT_EQ(ViewTextFormats::LengthOfText("", 2), 0);

    // A name must consist entirely of ASCII letters, digits and Chinese characters, and must not
    // be empty. A newline at the very end is refused as well, and so is an accented letter.
    const struct {
        const char* name;
        bool matches;
    } names[] = {{"abc123", true}, {"中文Ab", true}, {"", false}, {"a b", false},
                 {"a_b", false},   {"😀", false},    {"é", false}, {"abc\n", false}};
    for (const auto& c : names) EXPECT_EQ(ViewTextFormats::NameMatch(c.name), c.matches) << '"' << c.name << '"';
}

TEST(ViewTextFormats, names_are_checked_against_the_packed_word_list) {
    UsePackedResources();
    const auto words = ViewTextFormats::LoadErrNameText();
    ASSERT_FALSE(words.empty());
    // The blank is itself an entry of the list. The second argument of CheckName decides whether
    // that entry counts: with true "my name" is refused, with false it passes.
    EXPECT_NE(std::find(words.begin(), words.end(), " "), words.end());
    const struct {
        const char* name;
        bool hasSpace;
        bool accepted;
    } cases[] = {
        {"Player1", false, true}, {"TheAdmin", false, false}, {"ADMIN", false, false},
        {"my name", true, false}, {"my name", false, true},   {"管理员小王", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewTextFormats::CheckName(c.name, c.hasSpace), c.accepted) << c.name << " " << c.hasSpace;
    }
}

TEST(ViewTextFormats, a_broken_word_list_refuses_no_name) {
    // The empty entry has to be skipped because an empty text is contained in every name: keeping
    // it would refuse them all. The entries next to a skipped one still work, so "bad" is found in
    // that row.
    const struct {
        const char* text;
        bool warns;
    } lists[] = {
        {"", false},
        {"{\"words\": [\"\", \"bad\", 5]}", false},  // the empty entry and the number are skipped
        {"[\"bad\"]", true},
        {"{\"words\": \"bad\"}", true},
        {"{not json", true},
    };
    for (const auto& list : lists) {
        TableFolder folder({});
        folder.Write("JsonData/Text/sensitive", list.text);
        LogCapture log;
        const bool badFound = !ViewTextFormats::CheckName("so bad", false);
        // Only the row that holds the usable list contains this piece of text, so it is the only
        // one where "so bad" may be refused. In the other rows no words are loaded and both names
        // pass.
        EXPECT_EQ(badFound, std::string(list.text).find("\"bad\", 5") != std::string::npos) << list.text;
        EXPECT_TRUE(ViewTextFormats::CheckName("fine", true)) << list.text;
        EXPECT_EQ(Warned(log, "is not an object with a list"), list.warns) << list.text;
    }
}

TEST(ViewTextFormats, colours_and_escapes) {
    EXPECT_EQ(ViewTextFormats::QuoteColor("Gold", "#FFD700"), "<color=#FFD700>Gold</color>");
    EXPECT_EQ(ViewTextFormats::QuoteColor(42, "red"), "<color=red>42</color>");

    // The alpha byte comes last: 80 is 128 of 255, not exactly one half.
    const engine::Color half = ViewTextFormats::HexRGBA2Color("FF000080");
    EXPECT_FLOAT_EQ(half.r, 1);
    EXPECT_FLOAT_EQ(half.g, 0);
    EXPECT_FLOAT_EQ(half.b, 0);
    EXPECT_FLOAT_EQ(half.a, 128.0f / 255.0f);
    EXPECT_EQ(ViewTextFormats::HexRGBA2Color("00ff00FF"), (engine::Color{0, 1, 0, 1}));
    // Besides wrong lengths, the texts include "#FF00008", which has eight characters and so
    // passes a check of length alone; its "#" is not a hex digit. Each of them gives opaque white.
    for (const char* bad : {"FF0000", "GG000000", "#FF00008", "", "FF0000801"}) {
        LogCapture log;
        EXPECT_EQ(ViewTextFormats::HexRGBA2Color(bad), engine::Color::White()) << bad;
        EXPECT_TRUE(Warned(log, "eight hex digits")) << bad;
    }

    EXPECT_EQ(ViewTextFormats::StringToUnicode("AB"), "/u0041/u0042");
    EXPECT_EQ(ViewTextFormats::StringToUnicode("中"), "/u4E2D");
    // The text is written as UTF-16 units, so a character beyond the basic plane takes two groups,
    // its surrogate pair. Reading back has to join them again, which the loop below checks.
    EXPECT_EQ(ViewTextFormats::StringToUnicode("😀"), "/uD83D/uDE00");
    for (const char* text : {"", "a中😀", "Hello, 世界"}) {
        EXPECT_EQ(ViewTextFormats::UnicodeToString(ViewTextFormats::StringToUnicode(text)), text);
    }
    EXPECT_EQ(ViewTextFormats::UnicodeToString("/u00"), "") << "shorter than one group";
    EXPECT_EQ(ViewTextFormats::UnicodeToString("/u0041/u00"), "A") << "a partial group is ignored";
    EXPECT_EQ(ViewTextFormats::UnicodeToString("\\u4e2d"), "中") << "any two leading characters";
    LogCapture log;
    // One unreadable group empties the whole result, even though the "A" before it could be read.
    // A group that is merely cut short at the end is dropped without that effect.
    EXPECT_EQ(ViewTextFormats::UnicodeToString("/u0041/uZZ41"), "");
    EXPECT_TRUE(Warned(log, "not a \"/uHHLL\" group"));
}

}  // namespace
}  // namespace coretest
