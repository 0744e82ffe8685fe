// Typed byte buffer with a fixed byte layout.
#include "core/base/ByteBuffer.h"

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"

namespace Pavane::Quillet::Base {

ByteBuffer::ByteBuffer() : mode_(Mode::Writing) {}

ByteBuffer::ByteBuffer(std::optional<Bytes> bytes)
    : stream_(bytes ? std::move(*bytes) : Bytes()), mode_(bytes ? Mode::Reading : Mode::Writing) {}

bool ByteBuffer::CanWrite(const char* operation) const {
    if (mode_ == Mode::Writing) return true;
    engine::LogError(std::string("ByteBuffer::") + operation +
                     (mode_ == Mode::Closed ? ": the buffer is closed" : ": the buffer only reads"));
    return false;
}

bool ByteBuffer::CanRead(const char* operation, std::size_t count) {
    if (mode_ != Mode::Reading) {
        engine::LogError(std::string("ByteBuffer::") + operation +
                         (mode_ == Mode::Closed ? ": the buffer is closed" : ": the buffer only writes"));
        return false;
    }
    if (stream_.size() - position_ < count) {
        engine::LogError(std::string("ByteBuffer::") + operation + ": read past the end of the data");
        position_ = stream_.size();
        return false;
    }
    return true;
}

void ByteBuffer::WriteLittle(std::uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) stream_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteBuffer::WriteBig(std::uint64_t value, std::size_t count) {
    for (std::size_t i = count; i-- > 0;) stream_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t ByteBuffer::ReadLittle(std::size_t count, const char* operation) {
    if (!CanRead(operation, count)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(stream_[position_ + i]) << (8 * i);
    position_ += count;
    return value;
}

std::uint64_t ByteBuffer::ReadBig(std::size_t count, const char* operation) {
    if (!CanRead(operation, count)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | stream_[position_ + i];
    position_ += count;
    return value;
}

void ByteBuffer::WriteByte(std::uint8_t value) {
    if (CanWrite("WriteByte")) stream_.push_back(value);
}

void ByteBuffer::WriteShort(std::uint16_t value) {
    if (CanWrite("WriteShort")) WriteLittle(value, 2);
}

void ByteBuffer::WriteInt(std::int32_t value) {
    if (CanWrite("WriteInt")) WriteLittle(static_cast<std::uint32_t>(value), 4);
}

void ByteBuffer::WriteLong(std::int64_t value) {
    if (CanWrite("WriteLong")) WriteLittle(static_cast<std::uint64_t>(value), 8);
}

void ByteBuffer::WriteFloat(float value) {
    if (CanWrite("WriteFloat")) WriteBig(std::bit_cast<std::uint32_t>(value), 4);
}

void ByteBuffer::WriteDouble(double value) {
    if (CanWrite("WriteDouble")) WriteBig(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteBuffer::WriteString(std::string_view text) {
    if (!CanWrite("WriteString")) return;
    // The count is 16 bits: a longer text would leave every later read out of step.
    if (text.size() > 0xFFFF) {
        engine::LogError("ByteBuffer WriteString: " + std::to_string(text.size()) +
                         " bytes do not fit a 16-bit count; nothing written");
        return;
    }
    WriteLittle(static_cast<std::uint16_t>(text.size()), 2);
    stream_.insert(stream_.end(), text.begin(), text.end());
}

void ByteBuffer::WriteBytes(const Bytes& bytes) {
    if (CanWrite("WriteBytes")) stream_.insert(stream_.end(), bytes.begin(), bytes.end());
}

std::uint8_t ByteBuffer::ReadByte() { return static_cast<std::uint8_t>(ReadLittle(1, "ReadByte")); }
std::uint16_t ByteBuffer::ReadShort() { return static_cast<std::uint16_t>(ReadLittle(2, "ReadShort")); }
std::int32_t ByteBuffer::ReadInt() { return static_cast<std::int32_t>(ReadLittle(4, "ReadInt")); }
std::int64_t ByteBuffer::ReadLong() { return static_cast<std::int64_t>(ReadLittle(8, "ReadLong")); }

float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBig(4, "ReadFloat")));
}

double ByteBuffer::ReadDouble() { return std::bit_cast<double>(ReadBig(8, "ReadDouble")); }

std::string ByteBuffer::ReadString() {
    const std::size_t count = static_cast<std::uint16_t>(ReadLittle(2, "ReadString"));
    if (!CanRead("ReadString", count)) return {};
    std::string text(stream_.begin() + static_cast<std::ptrdiff_t>(position_),
                     stream_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
    position_ += count;
    return text;
}

ByteBuffer::Bytes ByteBuffer::ReadBytes(int length) {
    if (!CanRead("ReadBytes", 0) || length <= 0) return {};
    const std::size_t count = std::min(static_cast<std::size_t>(length), stream_.size() - position_);
    Bytes bytes(stream_.begin() + static_cast<std::ptrdiff_t>(position_),
                stream_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
    position_ += count;
    return bytes;
}

ByteBuffer::Bytes ByteBuffer::ReadBytes() {
    const std::int32_t count = ReadInt();
    if (count < 0) {
        engine::LogError("ByteBuffer::ReadBytes: negative count");
        return {};
    }
    return ReadBytes(count);
}

ByteBuffer::Bytes ByteBuffer::ToBytes() {
    if (!CanWrite("ToBytes")) return {};
    return stream_;
}

void ByteBuffer::Flush() { CanWrite("Flush"); }

void ByteBuffer::Close() {
    mode_ = Mode::Closed;
    stream_.clear();
    stream_.shrink_to_fit();
    position_ = 0;
}

}  // namespace Pavane::Quillet::Base
