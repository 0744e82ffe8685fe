// Bundle header and encoding.
#include "engine/assets/BundleFormat.h"

#include <algorithm>

#include "engine/assets/Sha256.h"

namespace engine {

// Builds and recognises bundle files: a clear 16-byte header followed by the scrambled payload.
// The nonce stored by Encode is the one ReadHeader returns, and a reader needs it to rebuild the
// same key stream.
BundleFormat::Nonce BundleFormat::NonceFor(std::string_view assetName) {
    Sha256 hash;
    hash.Update(assetName);
    const std::string digest = hash.Digest();
    Nonce nonce{};
    std::copy_n(digest.begin(), nonce.size(), nonce.begin());
    return nonce;
}

std::string BundleFormat::Encode(std::string_view payload, std::string_view keyText, const Nonce& nonce) {
    std::string file;
    file.reserve(kDataOffset + payload.size());
    file.append(kMagic);
    file.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    file.append(payload);
    BundleScrambler scrambler(keyText, nonce);
    // Scrambling starts after the header, so the first payload byte meets the first key stream
    // byte. A 100-byte payload gives a 116-byte file.
    scrambler.Apply(reinterpret_cast<std::uint8_t*>(file.data() + kDataOffset), payload.size());
    return file;
}

std::optional<BundleFormat::Nonce> BundleFormat::ReadHeader(std::string_view header) {
    // The length test comes first and keeps the nonce copy within the header.
    if (header.size() < kDataOffset || header.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    Nonce nonce{};
    std::copy_n(reinterpret_cast<const std::uint8_t*>(header.data() + kMagic.size()), nonce.size(), nonce.begin());
    return nonce;
}

}  // namespace engine
