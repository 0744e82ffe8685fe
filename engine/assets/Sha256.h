// Incremental SHA-256 (nettle) with a lower-case hexadecimal digest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nettle/sha2.h>

namespace engine {

class Sha256 {
public:
    Sha256();
    void Update(const void* data, std::size_t size);
    void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
    // The digest of everything so far; the hash starts over afterwards.
    std::string HexDigest();
    // The 32 raw digest bytes; the hash starts over afterwards.
    std::string Digest();

    static std::string Hex(std::string_view bytes);

private:
    sha256_ctx context_{};
};

}  // namespace engine
