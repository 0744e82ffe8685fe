// Buffered, descrambling reads of a bundle file.
#include "engine/assets/BundleReadStream.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/BundleFormat.h"

namespace engine {

// Open reads the header and sets up the scrambler, then Read copies from a buffer that Refill
// loads and descrambles. The key stream only moves forward, so the data must be read in order,
// from the fixed offset on.
bool BundleReadStream::Open(const std::filesystem::path& file, std::string_view keyText, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    in_.open(file, std::ios::binary);
    if (ec || !in_) {
        error = "cannot read " + file.filename().string();
        return false;
    }
    std::string header(BundleFormat::kDataOffset, '\0');
    in_.read(header.data(), static_cast<std::streamsize>(header.size()));
    auto nonce = in_ ? BundleFormat::ReadHeader(header) : std::nullopt;
    if (!nonce) {
        error = file.filename().string() + " is not a bundle";
        return false;
    }
    scrambler_.emplace(keyText, *nonce);
    buffer_.assign(BundleFormat::kReadBufferSize, 0);
    // Cannot wrap below zero, because the full 16-byte header has been read. A 2516-byte file
    // leaves 2500 bytes, which Refill fetches as 1024, 1024 and 452.
    length_ = size - BundleFormat::kDataOffset;
    return true;
}

bool BundleReadStream::Refill() {
    if (failed_ || !scrambler_) return false;
    const auto left = length_ - consumed_;
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), left));
    if (want == 0) return false;
    in_.read(reinterpret_cast<char*>(buffer_.data()), static_cast<std::streamsize>(want));
    if (static_cast<std::size_t>(in_.gcount()) != want) {
        failed_ = true;
        return false;
    }
    scrambler_->Apply(buffer_.data(), want);
    bufferPos_ = 0;
    bufferEnd_ = want;
    consumed_ += want;
    return true;
}

std::size_t BundleReadStream::Read(std::uint8_t* data, std::size_t size) {
    std::size_t copied = 0;
    while (copied < size) {
        // Refill overwrites the buffer from its start, so it may run only once the buffer is
        // drained.
        if (bufferPos_ == bufferEnd_ && !Refill()) break;
        const std::size_t n = std::min(size - copied, bufferEnd_ - bufferPos_);
        std::memcpy(data + copied, buffer_.data() + bufferPos_, n);
        bufferPos_ += n;
        copied += n;
    }
    return copied;
}

// consumed_ counts bytes moved into the buffer, so it can reach length_ while some are still
// unread.
bool BundleReadStream::AtEnd() const { return bufferPos_ == bufferEnd_ && consumed_ == length_; }

}  // namespace engine
