// A growable byte buffer with typed writes and reads: integers travel
// little-endian, floats and doubles big-endian. A buffer made from bytes only
// reads; one made empty only writes. Misuse is logged and answers zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pavane::Quillet::Base {

class ByteBuffer {
public:
    using Bytes = std::vector<std::uint8_t>;

    ByteBuffer();
    explicit ByteBuffer(std::optional<Bytes> bytes);

    void WriteByte(std::uint8_t value);
    void WriteShort(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    // A 16-bit count of the UTF-8 bytes, then the bytes.
    void WriteString(std::string_view text);
    void WriteBytes(const Bytes& bytes);

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    // The next `length` bytes, fewer at the end of the data.
    Bytes ReadBytes(int length);
    // A 32-bit count, then that many bytes.
    Bytes ReadBytes();

    Bytes ToBytes();
    void Flush();
    void Close();

private:
    enum class Mode { Writing, Reading, Closed };

    bool CanWrite(const char* operation) const;
    bool CanRead(const char* operation, std::size_t count);
    std::uint64_t ReadLittle(std::size_t count, const char* operation);
    std::uint64_t ReadBig(std::size_t count, const char* operation);
    void WriteLittle(std::uint64_t value, std::size_t count);
    void WriteBig(std::uint64_t value, std::size_t count);

    Bytes stream_;
    std::size_t position_ = 0;
    Mode mode_;
};

}  // namespace Pavane::Quillet::Base
