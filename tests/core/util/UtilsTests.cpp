// Text, time, number and digest helpers of Utils.
#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <algorithm>
#include <numeric>

#include "core/util/CompositeFormat.h"
#include "core/util/StringUtil.h"
#include "core/util/Utils.h"
#include "engine/base/Random.h"
#include "engine/storage/Prefs.h"

using Pavane::Quillet::Util::CompositeFormat;
using Pavane::Quillet::Util::MakeDateTime;
using Pavane::Quillet::Util::Utils;

namespace {

// A tag is "[", exactly six characters and "]", and the six need not be hex digits. They are
// counted as characters and not as bytes: "äöüßéè" is six characters but twelve bytes in UTF-8,
// and it is still stripped. Five or seven characters leave the text as it was.
TEST(UtilsFormatColorText, strips_six_character_tags_and_closers_only) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[FF0000]Red[-]", "Red"},
        {"a [00ff00]green[-] word", "a green word"},
        {"[12345]five stays", "[12345]five stays"},
        {"[1234567]seven stays", "[1234567]seven stays"},
        {"[ab\ncd]newline stays", "[ab\ncd]newline stays"},
        {"[äöüßéè]any six characters", "any six characters"},
        {"plain", "plain"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Utils::FormatColorText(input), expected) << input;
}

// FormatTime has no hour part, so its minutes run past 59: 3600 seconds give "60:00".
// FormatTimeLong moves hours and days into prefixes instead.
TEST(UtilsTimeFormats, minutes_seconds_and_long_forms) {
    EXPECT_EQ(Utils::FormatTime(125), "02:05");
    EXPECT_EQ(Utils::FormatTime(59), "00:59");
    EXPECT_EQ(Utils::FormatTime(3600), "60:00");

    // A prefix appears only when its unit is not zero: 2 * 86400 + 5 gives "2D 00:05" with no
    // "0H", while 86400 + 3600 + 61 splits into one day, one hour, one minute and one second.
    const std::vector<std::pair<std::int64_t, std::string>> longCases = {
        {59, "00:59"},
        {3600, "1H 00:00"},
        {86400 + 3600 + 61, "1D 1H 01:01"},
        {2 * 86400 + 5, "2D 00:05"},
    };
    for (const auto& [secs, expected] : longCases) EXPECT_EQ(Utils::FormatTimeLong(secs), expected) << secs;
}

TEST(UtilsTimeFormats, readable_spans) {
    using namespace std::chrono;
    // Units of zero are left out and a count of one takes the singular. What lies below a second
    // is dropped, so 400 ms reads "0 seconds", the same text as an empty span. A negative span
    // carries its minus sign on the number.
    const std::vector<std::pair<milliseconds, std::string>> cases = {
        {days{1} + seconds{1}, "1 day, 1 second"},
        {milliseconds{0}, "0 seconds"},
        {milliseconds{400}, "0 seconds"},
        {hours{2} + minutes{1}, "2 hours, 1 minute"},
        {days{3} + hours{1} + minutes{2} + seconds{3}, "3 days, 1 hour, 2 minutes, 3 seconds"},
        {-(minutes{2}), "-2 minutes"},
    };
    for (const auto& [span, expected] : cases) EXPECT_EQ(Utils::ToReadableString(span), expected);
}

TEST(UtilsDates, texts_round_trip) {
    const auto dt = MakeDateTime(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(Utils::ToDateTimeStr(dt), "20240305140709");
    EXPECT_EQ(Utils::ToDateStr(dt), "20240305");
    // The parser answers an optional, so this comparison also fails when nothing was read.
    EXPECT_EQ(Utils::FromDateTimeStr("20240305140709"), dt);
    // Eight digits are a date alone and mean midnight of that day.
    EXPECT_EQ(Utils::FromDateTimeStr("20240305"), MakeDateTime(2024, 3, 5));
    EXPECT_EQ(Utils::GetBeginTimeOfDate(dt), MakeDateTime(2024, 3, 5));
    // The year is padded to four digits, which keeps the text at the fixed length of 14 that the
    // parser expects.
    EXPECT_EQ(StringUtil::ToDateTimeStr(MakeDateTime(987, 1, 2)), "09870102000000");
}

TEST(UtilsDates, bad_texts_answer_nothing_and_log) {
    std::vector<std::string> lines;
    // The sink writes into `lines` by reference, so `lines` has to be declared first: locals are
    // destroyed in reverse order and the sink must go before the vector.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The texts fail for different reasons: 12 digits match neither accepted length, "20241305"
    // has a month 13, "20240230" a day that February lacks, "20240305146000" a minute 60,
    // "2024O305" a letter O among the digits, and "00000101" a year 0.
    for (const char* text : {"202403051407", "", "2024030514070", "20241305", "20240230", "2024030525000",
                             "20240305146000", "2024O305", "00000101"}) {
        EXPECT_FALSE(Utils::FromDateTimeStr(text).has_value()) << text;
    }
    EXPECT_EQ(lines.front(), "Error Time Format");
    // 2024 is a leap year, so the 29th is accepted where the 30th above was refused.
    EXPECT_TRUE(Utils::FromDateTimeStr("20240229").has_value());
}

TEST(UtilsDates, stored_dates_default_to_1970) {
    // The preferences are shared by the whole process. Clearing them before and after keeps values
    // of other tests out of this one and the stamp out of later ones.
    engine::Prefs::DeleteAll();
    EXPECT_EQ(StringUtil::PlayerPrefsGetDateTime("never_stored"), MakeDateTime(1970, 1, 1));
    StringUtil::PlayerPrefsSetDateTime("stamp", MakeDateTime(2024, 3, 5, 14, 7, 9));
    // The stored form is the 14-digit text of ToDateTimeStr, so changing that format would also
    // change what saved dates look like.
    EXPECT_EQ(engine::Prefs::GetString("stamp"), "20240305140709");
    EXPECT_EQ(StringUtil::PlayerPrefsGetDateTime("stamp"), MakeDateTime(2024, 3, 5, 14, 7, 9));
    engine::Prefs::DeleteAll();
}

// The date's fields count as they stand, with no shift for the machine's time zone: the second of
// January 1970 is 86400 everywhere. Times before 1970 give negative seconds.
TEST(UtilsDates, unix_seconds_read_the_clock_as_it_reads) {
    EXPECT_EQ(Utils::ToUnixTime(MakeDateTime(1970, 1, 2)), 86400);
    EXPECT_EQ(Utils::FromUnixTime(86400 + 61), MakeDateTime(1970, 1, 2, 0, 1, 1));
    EXPECT_EQ(Utils::ToUnixTime(MakeDateTime(1969, 12, 31, 23, 59, 59)), -1);
}

TEST(UtilsNumbers, currency_in_dollars) {
    // The amount is in cents. Without decimals it is rounded to whole dollars, so 150 gives "$2"
    // and 99 gives "$1". The minus sign stands before the dollar sign.
    const std::vector<std::tuple<int, bool, std::string>> cases = {
        {12345, true, "$123.45"},  {0, true, "$0.00"},        {123456789, true, "$1,234,567.88"},
        {5, true, "$0.05"},        {-12345, true, "-$123.45"}, {150, false, "$2"},
        {123456, false, "$1,235"}, {99, false, "$1"},
    };
    // 123456789 cents pass through a float, as they always have: 1234567.875 rounds to .88.
    for (const auto& [cash, decimals, expected] : cases) EXPECT_EQ(Utils::DisplayCurrency(cash, decimals), expected) << cash;
    EXPECT_EQ(StringUtil::DisplayCurrency(12345), "$123.45");
}

TEST(UtilsNumbers, tokens_group_by_culture) {
    // The default locale belongs to the process, so it is saved here and put back at the end. The
    // checks in between are EXPECT and not ASSERT, since an ASSERT would leave the test before the
    // restore.
    const icu::Locale saved = icu::Locale::getDefault();
    // ICU calls do nothing when they are handed a status that already holds a failure, so it must
    // start as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    EXPECT_EQ(Utils::DisplayToken(1234567), "1,234,567");
    icu::Locale::setDefault(icu::Locale("de_DE"), status);
    EXPECT_EQ(Utils::DisplayToken(1234567), "1.234.567");
    icu::Locale::setDefault(saved, status);
}

TEST(UtilsText, url_escaping_uses_percent_twenty_for_blanks) {
    // A blank becomes %20 and never "+", while a real plus becomes %2B, so the two stay distinct
    // after decoding.
    EXPECT_EQ(Utils::MyEscapeURL("a b+c"), "a%20b%2Bc");
    // Text outside ASCII is escaped byte by byte from its UTF-8 form: "é" is the two bytes C3 and
    // A9.
    EXPECT_EQ(Utils::MyEscapeURL("x=1&y=é"), "x%3D1%26y%3D%C3%A9");
    EXPECT_EQ(Utils::MyEscapeURL("safe-_.~AZ09"), "safe-_.~AZ09");
}

TEST(UtilsText, umeng_parameters) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Entries are split at ";" and kept only when "=" cuts them into exactly two parts. "b" has
    // one part and "c=2=3" has three, so both are dropped; "d=" has two, the second of them empty,
    // and stays.
    EXPECT_EQ(Utils::ParseUmengParam("a=1;b;c=2=3;d="), (Pairs{{"a", "1"}, {"d", ""}}));
    EXPECT_TRUE(Utils::ParseUmengParam("").empty());
}

TEST(UtilsText, parsing_integers_with_a_default) {
    // Blanks around the number are trimmed and one sign is allowed, but the whole rest must be
    // digits. 99999999999 does not fit an int and gives the default instead of a wrapped value.
    const std::vector<std::pair<std::string, int>> cases = {
        {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"", -1}, {"4.2", -1}, {"12a", -1},
        {"+-5", -1}, {"99999999999", -1}, {"-", -1},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Utils::ParserInt(text, -1), expected) << text;
}

TEST(UtilsText, whole_numbers) {
    // Only digits count, so a sign makes the text fail. Outer blanks are ignored, an inner one is
    // not.
    const std::vector<std::pair<std::string, bool>> cases = {
        {" 42 ", true}, {"0", true}, {"4.2", false}, {"", false}, {"   ", false}, {"-1", false}, {"1 2", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Utils::IsWholeNumber(text), expected) << text;
        EXPECT_EQ(StringUtil::IsWholeNumber(text), expected) << text;
    }
}

TEST(UtilsText, split_and_replace) {
    // An empty text gives no parts at all, not one empty part. Between separators and after the
    // last one, empty parts are kept.
    EXPECT_TRUE(Utils::SplitStr("").empty());
    EXPECT_EQ(Utils::SplitStr("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    // The arguments are start, length and replacement: three characters from index 1, "ell", give
    // way to "EY".
    EXPECT_EQ(Utils::ReplaceAt("hello", 1, 3, "EY"), "hEYo");
    // A length that runs past the end is cut to what is there, and a start past the end leaves the
    // text unchanged, as the "abc" case shows.
    EXPECT_EQ(Utils::ReplaceAt("hello", 3, 10, "p!"), "help!");
    // Start and length count characters. "ğ" takes two bytes in UTF-8, so counting bytes would
    // leave half of it behind.
    EXPECT_EQ(Utils::ReplaceAt("ağaç", 1, 1, "g"), "agaç");
    EXPECT_EQ(Utils::ReplaceAt("abc", 9, 1, "x"), "abc");
}

TEST(UtilsDigests, md5_and_sha256_of_known_texts) {
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // CreateIntArray holds the 32 bytes of the SHA-256 digest and CreateIntArrByString the 16
    // bytes of the MD5 digest, one int per byte. The values run from 0 to 255, so 0xba must not
    // turn negative through a signed char.
    const auto sha = StringUtil::CreateIntArray("abc");
    EXPECT_EQ((std::vector<int>(sha.begin(), sha.begin() + 4)), (std::vector<int>{0xba, 0x78, 0x16, 0xbf}));
    EXPECT_EQ(sha[31], 0xad);
    const auto md5 = StringUtil::CreateIntArrByString("abc");
    EXPECT_EQ(md5[0], 0x90);
    EXPECT_EQ(md5[15], 0x72);
    // Characters outside ASCII hash as '?', one per character.
    EXPECT_EQ(Utils::CreateIntArrByString("é\xF0\x9F\x98\x80"), Utils::CreateIntArrByString("??"));
}

TEST(UtilsEmail, wrong_email_doubles_the_last_letter) {
    EXPECT_EQ(Utils::getWrongEmail("anna@mail.com"), "annaa@mail.com");
    // The text is cut at each "@" and only the first two parts are used, so the second "@" and
    // what follows it are lost. Without any "@" the text comes back unchanged.
    EXPECT_EQ(Utils::getWrongEmail("bob@a@b"), "bobb@a");
    EXPECT_EQ(Utils::getWrongEmail("nobody"), "nobody");
}

TEST(UtilsEmail, keyboard_neighbours) {
    const auto& neighbors = Utils::quertyKeyNeighbors();
    EXPECT_EQ(neighbors.size(), 36u);
    // The neighbours are compared as strings, so their order within an entry is part of the
    // expectation.
    const std::vector<std::pair<char, std::string>> cases = {
        {'1', "2q"}, {'w', "23qeas"}, {'k', "iojlm"}, {'9', "80io"}, {'m', "jkn"}, {'p', "0ol"}, {'z', "asx"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(neighbors.at(key), expected) << key;
}

TEST(UtilsEmail, old_wrong_email_swaps_one_local_letter_for_a_neighbour) {
    engine::Random::Seed(7);
    for (int i = 0; i < 50; ++i) {
        const std::string wrong = Utils::getWrongEmailOld("ab@cd.e");
        // The replacement is one byte for one byte, so the length must hold. This is an ASSERT
        // because the lines below index into the text.
        ASSERT_EQ(wrong.size(), 7u);
        EXPECT_EQ(wrong.substr(2), "@cd.e");
        // Exactly one of the two letters before the "@" may differ, and the new one must be listed
        // as a neighbour of the old one.
        const bool firstChanged = wrong[0] != 'a' && wrong[1] == 'b' && Utils::quertyKeyNeighbors().at('a').find(wrong[0]) != std::string::npos;
        const bool secondChanged = wrong[0] == 'a' && wrong[1] != 'b' && Utils::quertyKeyNeighbors().at('b').find(wrong[1]) != std::string::npos;
        EXPECT_TRUE(firstChanged || secondChanged) << wrong;
    }
    // Letters that have no entry in the neighbour table leave the address as it was.
    EXPECT_EQ(Utils::getWrongEmailOld("ÄÖ@x"), "ÄÖ@x");
}

TEST(UtilsRandom, shuffle_of_short_lists_draws_nothing) {
    engine::Random::Seed(11);
    std::vector<int> none;
    std::vector<int> one{5};
    Utils::Shuffle(none);
    Utils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
    // The next raw engine value is taken after the two shuffles and compared with the first value
    // after a fresh seed. They are equal only if the shuffles consumed no draw, so later random
    // results do not depend on whether a short list was shuffled.
    const auto afterShuffles = engine::Random::Engine()();
    engine::Random::Seed(11);
    EXPECT_EQ(engine::Random::Engine()(), afterShuffles);
}

TEST(UtilsRandom, shuffle_is_a_seeded_permutation) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    engine::Random::Seed(3);
    Utils::Shuffle(a);
    // The seed is set again because the first shuffle has moved the shared engine on.
    engine::Random::Seed(3);
    Utils::Shuffle(b);
    EXPECT_EQ(a, b);
    // Sorting must give back 0 to 19, which shows that no element was lost or doubled. The last
    // check then excludes a shuffle that moved nothing, and the fixed seed keeps its outcome the
    // same in every run.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(a, expected);
}

TEST(UtilsRandom, draws_stay_in_range) {
    engine::Random::Seed(5);
    int trues = 0;
    for (int i = 0; i < 2000; ++i) {
        const double d = Utils::NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        // The upper bound is excluded: the possible values are -3 to 3.
        const int n = Utils::RandomInt(-3, 4);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 4);
        trues += Utils::RandomBool() ? 1 : 0;
    }
    // 2000 fair tosses average 1000 with a standard deviation of about 22, so a margin of 150 is
    // more than six deviations wide.
    EXPECT_GT(trues, 850);
    EXPECT_LT(trues, 1150);
    // Picking from an empty list gives the element type's zero value instead of reading outside
    // the list.
    EXPECT_EQ(Utils::RandomPick(std::vector<int>{}), 0);
}

TEST(CompositeFormatTest, placeholders) {
    using Args = std::vector<Pavane::Quillet::Util::FormatArg>;
    EXPECT_EQ(CompositeFormat::Apply("Level {0}", Args{12}), "Level 12");
    EXPECT_EQ(CompositeFormat::Apply("{1}/{0} {0}", Args{"a", 2.5}), "2.5/a a");
    // Doubled braces stand for single ones. A positive width pads on the left and a negative one
    // on the right, so "ab" with 4 gives "  ab" and with -4 gives "ab  ".
    EXPECT_EQ(CompositeFormat::Apply("{{literal}} {0,4}|{0,-4}|", Args{"ab"}), "{literal}   ab|ab  |");
    // A format after the colon does not affect a text argument: the "7" here is a string, so no
    // zero is put in front.
    EXPECT_EQ(CompositeFormat::Apply("{0:D2}", Args{"7"}), "7");
    // An index without an argument, an unclosed placeholder and a lone closing brace each make the
    // whole result empty. No half-filled text comes back.
    EXPECT_FALSE(CompositeFormat::Apply("{1}", Args{"only one"}).has_value());
    EXPECT_FALSE(CompositeFormat::Apply("open {0", Args{"x"}).has_value());
    EXPECT_FALSE(CompositeFormat::Apply("stray }", Args{}).has_value());
}

}  // namespace
