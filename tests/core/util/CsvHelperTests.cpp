// CSV line splitting, resource lines and numeric cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/util/CsvHelper.h"
#include "engine/storage/Resources.h"

namespace {

using Fields = std::vector<std::string>;

// Feeds CsvHelper lines, cells and a small resource file, and compares the results whole. Quotes
// hide separators and are dropped, also in mid-cell; a doubled quote inside quotes gives one
// quote, and an unclosed one runs to the end of the line. Spaces are kept, and an empty line is
// one empty field.
TEST(CsvHelperSmartSplit, quote_rules) {
    struct Case {
        std::string line;
        char separator;
        Fields fields;
    };
    const std::vector<Case> cases = {
        {R"(a,"b,c",d)", ',', {"a", "b,c", "d"}},
        {R"("x""y")", ',', {"x\"y"}},
        {"", ',', {""}},
        {"a,b,", ',', {"a", "b", ""}},
        {"a;b,c", ';', {"a", "b,c"}},
        {R"(ab"c,d"e)", ',', {"abc,de"}},
        {" a , b ", ',', {" a ", " b "}},
        {R"("open,never closed)", ',', {"open,never closed"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvHelper::SmartSplit(c.line, c.separator), c.fields) << c.line;
    EXPECT_EQ(UlvoUtils::Common::File::CsvHelper::SmartSplit("1,2"), (Fields{"1", "2"}));
}

// Commas and outer spaces are ignored; whatever is then not a whole number gives no value.
// 9007199254740993 is 2^53 + 1, which a double can't hold, so reading cells through a double would
// fail here.
TEST(CsvHelperCells, integers_with_thousands_separators) {
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
        {"1,234", 1234}, {" 42 ", 42}, {"-1,000,000", -1000000}, {"9,007,199,254,740,993", 9007199254740993},
        {"", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt}, {"+-3", std::nullopt},
    };
    for (const auto& [cell, expected] : cases) EXPECT_EQ(CsvHelper::GetCellValue(cell), expected) << cell;
}

TEST(CsvHelperLines, resource_text_trimmed_and_split_at_line_feeds) {
    const auto root = std::filesystem::temp_directory_path() / "csvhelper_lines_test";
    std::filesystem::create_directories(root / "Config");
    // Binary mode keeps the carriage return as written. Trimming applies to the ends of the whole
    // text, not to each line, so "a,1" keeps its "\r" and the blank line in the middle stays.
    std::ofstream(root / "Config" / "Rows.txt", std::ios::binary) << "\n  a,1\r\nb,2\n\nc,3  \n\n";
    const auto savedRoots = engine::Resources::Roots();
    engine::Resources::SetRoots({root});
    engine::Resources::ClearCache();
    EXPECT_EQ(CsvHelper::ReadAllLines("Config/Rows"), (Fields{"a,1\r", "b,2", "", "c,3"}));
    EXPECT_TRUE(CsvHelper::ReadAllLines("Config/Missing").empty());
    // Roots and cache are shared by the process, so both are reset before the directory goes.
    engine::Resources::SetRoots(savedRoots);
    engine::Resources::ClearCache();
    std::filesystem::remove_all(root);
}

}  // namespace
