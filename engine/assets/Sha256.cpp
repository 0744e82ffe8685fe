// SHA-256 over nettle.
#include "engine/assets/Sha256.h"

namespace engine {

Sha256::Sha256() { sha256_init(&context_); }

// Nettle takes the length before the data. Successive calls hash the same as one call over the
// joined bytes.
void Sha256::Update(const void* data, std::size_t size) {
    sha256_update(&context_, size, static_cast<const uint8_t*>(data));
}

std::string Sha256::Digest() {
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    // Nettle resets the context as it writes the digest, which is what starts the hash over.
    sha256_digest(&context_, SHA256_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

std::string Sha256::HexDigest() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string raw = Digest();
    std::string hex;
    hex.reserve(raw.size() * 2);
    // Unsigned bytes keep the index within 0 to 15: 0xAF gives 'a', then 'f'.
    for (unsigned char c : raw) {
        hex.push_back(kDigits[c >> 4]);
        hex.push_back(kDigits[c & 15]);
    }
    return hex;
}

std::string Sha256::Hex(std::string_view bytes) {
    Sha256 hash;
    hash.Update(bytes);
    return hash.HexDigest();
}

}  // namespace engine
