// Reads a bundle file's asset bytes: skips to the fixed data offset and undoes
// the scrambling through a managed buffer of BundleFormat::kReadBufferSize bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleScrambler.h"

namespace engine {

class BundleReadStream {
public:
    // False (with `error`) when the file cannot be read or has no bundle header.
    bool Open(const std::filesystem::path& file, std::string_view keyText, std::string& error);

    // Up to `size` descrambled bytes; 0 at the end or after a read error.
    std::size_t Read(std::uint8_t* data, std::size_t size);
    bool AtEnd() const;
    bool Failed() const { return failed_; }
    // The length of the asset's bytes.
    std::uint64_t Length() const { return length_; }

private:
    bool Refill();

    std::ifstream in_;
    std::optional<BundleScrambler> scrambler_;
    std::vector<std::uint8_t> buffer_;
    std::size_t bufferPos_ = 0;
    std::size_t bufferEnd_ = 0;
    std::uint64_t length_ = 0;
    std::uint64_t consumed_ = 0;
    bool failed_ = false;
};

}  // namespace engine
