// Lines, key=value files and CSV records read from raw bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/ByteReader.h"

using Pavane::Quillet::Base::ByteReader;

namespace {

using Records = std::vector<std::vector<std::string>>;

// Each record is copied with Fields before the next ReadCSV, because the reader hands out the same
// row again and overwrites it. A null record ends the loop.
Records ReadAll(const std::string& bytes) {
    ByteReader reader(bytes);
    Records records;
    while (const auto* record = reader.ReadCSV()) records.push_back(ByteReader::Fields(*record));
    return records;
}

TEST(ByteReaderCsv, records) {
    struct Case {
        const char* name;
        std::string bytes;
        Records records;
    };
    // An empty middle field is kept, so later columns hold their position, but the empty field
    // after a trailing comma is dropped. Inside quotes a CRLF comes back as a plain line feed, and
    // a quote that is not closed by the end of the data yields no record at all.
    const std::vector<Case> cases = {
        {"plain", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"quoted comma", "k,\"x, y\",z\n", {{"k", "x, y", "z"}}},
        {"doubled quote", "k,\"say \"\"hi\"\"\",z\n", {{"k", "say \"hi\"", "z"}}},
        {"quoted last field", "k,\"last\"\n", {{"k", "last"}}},
        {"quoted line break", "k,\"one\ntwo\",z\nnext,1\n", {{"k", "one\ntwo", "z"}, {"next", "1"}}},
        {"quoted blank line kept", "k,\"one\n\nthree\"\n", {{"k", "one\n\nthree"}}},
        {"crlf in a quoted field", "k,\"one\r\ntwo\"\r\nnext,1\r\n", {{"k", "one\ntwo"}, {"next", "1"}}},
        {"escaped line break", "k,one\\ntwo\n", {{"k", "one\ntwo"}}},
        {"blank lines skipped", "\n\na,b\n\n\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"trailing comma adds nothing", "a,b,\n", {{"a", "b"}}},
        {"empty middle field", "a,,c\n", {{"a", "", "c"}}},
        {"stray text after a closing quote", "a,\"b\"x,c\n", {{"a", "b", "c"}}},
        {"unclosed quote at the end", "a,\"never closed\n", {}},
        {"multibyte text", "k,Yükleniyor,加载中\n", {{"k", "Yükleniyor", "加载中"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.records) << c.name;
}

TEST(ByteReaderLines, skip_and_keep_empty_lines) {
    ByteReader reader(std::string("one\r\n\r\ntwo\n\nthree"));
    EXPECT_EQ(reader.ReadLine(), "one");
    // Passing false keeps empty lines, so the blank line after "one" comes back as "" with its
    // carriage return removed. The default call two lines on skips the blank before "three".
    EXPECT_EQ(reader.ReadLine(false), "");
    EXPECT_EQ(reader.ReadLine(), "two");
    EXPECT_EQ(reader.ReadLine(), "three");
    // The end is an empty optional, which keeps it distinct from a blank line that was kept.
    EXPECT_FALSE(reader.ReadLine().has_value());
    EXPECT_FALSE(reader.canRead());
}

TEST(ByteReaderDictionary, key_value_lines) {
    // Keys and values are trimmed, and the split is at the first equals sign, so "eq=a=b" gives
    // "a=b". Lines with no key, no value or no equals sign are dropped, and the second title
    // replaces the first.
    ByteReader reader(std::string("// comment\n title = Hello \nmulti=a\\nb\nempty=\n=novalue\nnoequals\neq=a=b\ntitle=Again\n"));
    const std::map<std::string, std::string> expected = {{"title", "Again"}, {"multi", "a\nb"}, {"eq", "a=b"}};
    EXPECT_EQ(reader.ReadDictionary(), expected);
}

TEST(ByteReaderOpen, reads_a_file_or_answers_nothing) {
    const auto file = std::filesystem::temp_directory_path() / "bytereader_open_test.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Open reads it.
    std::ofstream(file, std::ios::binary) << "x,y\n";
    auto reader = ByteReader::Open(file);
    ASSERT_TRUE(reader.has_value());
    ASSERT_NE(reader->ReadCSV(), nullptr);
    std::filesystem::remove(file);
    EXPECT_FALSE(ByteReader::Open(file).has_value());
}

}  // namespace

namespace {

TEST(ByteReaderCsv, every_record_reuses_the_shared_row_storage) {
    // The second record is shorter on purpose, so that fields of the first can show up behind it.
    ByteReader reader(std::string("a,b,c\nd\n"));
    const auto* first = reader.ReadCSV();
    ASSERT_NE(first, nullptr);
    const auto storage = first->buffer;
    EXPECT_EQ(first->Capacity(), 32);
    const auto* second = reader.ReadCSV();
    // Both calls return the same list, so the second read has changed what first points to. A
    // caller who wants to keep a record must copy it.
    ASSERT_EQ(second, first);
    EXPECT_EQ(second->buffer, storage);
    EXPECT_EQ(ByteReader::Fields(*second), std::vector<std::string>{"d"});
    // The slots past the record still hold the earlier fields: the row is cleared, not released.
    EXPECT_EQ((*second)[1], "b");
}

}  // namespace
