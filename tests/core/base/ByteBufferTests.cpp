// The typed byte buffer's wire form and its read/write modes.
#include <gtest/gtest.h>

#include "core/base/ByteBuffer.h"

using Pavane::Quillet::Base::ByteBuffer;
using Bytes = ByteBuffer::Bytes;

namespace {

TEST(ByteBufferWire, integers_little_endian_floats_big_endian) {
    // The write member is a plain function pointer, so the lambdas in the table cannot capture
    // anything.
    struct Case {
        const char* name;
        void (*write)(ByteBuffer&);
        Bytes bytes;
    };
    // 258 is 0x0102 and is written low byte first, while 1.0f is 0x3F800000 and is written high
    // byte first. The string count is in bytes, not characters: "é" takes two in UTF-8. WriteBytes
    // adds no count.
    const std::vector<Case> cases = {
        {"short", [](ByteBuffer& b) { b.WriteShort(258); }, {0x02, 0x01}},
        {"int", [](ByteBuffer& b) { b.WriteInt(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"long", [](ByteBuffer& b) { b.WriteLong(0x0102030405060708); }, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"float", [](ByteBuffer& b) { b.WriteFloat(1.0f); }, {0x3F, 0x80, 0x00, 0x00}},
        {"double", [](ByteBuffer& b) { b.WriteDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"string", [](ByteBuffer& b) { b.WriteString("é"); }, {0x02, 0x00, 0xC3, 0xA9}},
        {"bytes", [](ByteBuffer& b) { b.WriteBytes({9, 8}); }, {9, 8}},
    };
    for (const auto& c : cases) {
        ByteBuffer buffer;
        c.write(buffer);
        EXPECT_EQ(buffer.ToBytes(), c.bytes) << c.name;
    }
}

TEST(ByteBufferWire, values_read_back) {
    ByteBuffer writer;
    writer.WriteByte(7);
    writer.WriteShort(258);
    writer.WriteInt(-123456);
    writer.WriteLong(-9876543210LL);
    writer.WriteFloat(1.5f);
    writer.WriteDouble(-2.25);
    writer.WriteString("héllo");
    // WriteBytes stores no length, so the count is written by hand. ReadBytes without an argument
    // takes this int as the number of bytes to read.
    writer.WriteInt(3);
    writer.WriteBytes({1, 2, 3});

    // The bytes carry no type marks, so the reads must repeat the order of the writes exactly.
    ByteBuffer reader(writer.ToBytes());
    EXPECT_EQ(reader.ReadByte(), 7);
    EXPECT_EQ(reader.ReadShort(), 258);
    EXPECT_EQ(reader.ReadInt(), -123456);
    EXPECT_EQ(reader.ReadLong(), -9876543210LL);
    EXPECT_EQ(reader.ReadFloat(), 1.5f);
    EXPECT_EQ(reader.ReadDouble(), -2.25);
    EXPECT_EQ(reader.ReadString(), "héllo");
    EXPECT_EQ(reader.ReadBytes(), (Bytes{1, 2, 3}));
    EXPECT_TRUE(reader.ReadBytes(5).empty());
}

TEST(ByteBufferModes, misuse_is_refused_and_answers_zero) {
    ByteBuffer reader(Bytes{1, 2, 3});
    reader.WriteByte(9);
    EXPECT_TRUE(reader.ToBytes().empty());
    // The refused write did not disturb the data or the position, and a request for 10 bytes is
    // cut down to the 3 that remain.
    EXPECT_EQ(reader.ReadBytes(10), (Bytes{1, 2, 3}));
    EXPECT_EQ(reader.ReadInt(), 0);  // past the end

    // A buffer made from nullopt is a writer, so reads on it answer zero and leave its content
    // alone.
    ByteBuffer writer(std::nullopt);
    writer.WriteByte(4);
    EXPECT_EQ(writer.ReadByte(), 0);
    EXPECT_EQ(writer.ToBytes(), Bytes{4});
    // Closing gives up the content as well: the 4 written before is no longer handed out.
    writer.Close();
    writer.WriteByte(5);
    EXPECT_TRUE(writer.ToBytes().empty());

    // The count bytes 5, 0 announce five bytes but one follows. The answer is empty rather than
    // the partial "a".
    ByteBuffer shortString(Bytes{5, 0, 'a'});
    EXPECT_EQ(shortString.ReadString(), "");
}

TEST(ByteBufferModes, a_text_too_long_for_its_count_is_refused_and_later_reads_stay_in_step) {
    ByteBuffer writer;
    writer.WriteString(std::string(0xFFFF, 'x'));  // the longest that fits
    // 0x10000 is one more than a two-byte count can hold. Neither count nor text is written, so
    // the 42 follows directly after the first string.
    writer.WriteString(std::string(0x10000, 'y'));
    writer.WriteInt(42);

    ByteBuffer reader(writer.ToBytes());
    EXPECT_EQ(reader.ReadString().size(), 0xFFFFu);
    EXPECT_EQ(reader.ReadInt(), 42);
}

}  // namespace
