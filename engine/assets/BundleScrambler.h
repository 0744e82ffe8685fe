// The keyed stream that scrambles a bundle's data: the bytes are XORed with a
// ChaCha20 key stream (key = SHA-256 of the package's scramble key text, nonce
// from the bundle header). Applying it twice gives the original bytes. The key
// is a setting, not a secret: this keeps bundles opaque to casual copying only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nettle/chacha.h>

namespace engine {

class BundleScrambler {
public:
    static constexpr std::size_t kNonceSize = CHACHA_NONCE_SIZE;

    BundleScrambler(std::string_view keyText, const std::array<std::uint8_t, kNonceSize>& nonce);

    // Scrambles or descrambles the next `size` bytes of the stream in place;
    // calls may be of any length.
    void Apply(std::uint8_t* data, std::size_t size);

private:
    chacha_ctx context_{};
    std::array<std::uint8_t, CHACHA_BLOCK_SIZE> block_{};
    std::size_t used_ = CHACHA_BLOCK_SIZE;
};

}  // namespace engine
