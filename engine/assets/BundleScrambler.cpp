// ChaCha20 key stream, one 64-byte block at a time so reads of any size line up.
#include "engine/assets/BundleScrambler.h"

#include "engine/assets/Sha256.h"

namespace engine {

BundleScrambler::BundleScrambler(std::string_view keyText, const std::array<std::uint8_t, kNonceSize>& nonce) {
    Sha256 hash;
    hash.Update(keyText);
    const std::string key = hash.Digest();
    chacha_set_key(&context_, reinterpret_cast<const uint8_t*>(key.data()));
    chacha_set_nonce(&context_, nonce.data());
}

void BundleScrambler::Apply(std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (used_ == block_.size()) {
            block_.fill(0);
            chacha_crypt(&context_, block_.size(), block_.data(), block_.data());
            used_ = 0;
        }
        data[i] ^= block_[used_++];
    }
}

}  // namespace engine
