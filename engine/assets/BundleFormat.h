// The bundle file layout, shared by the runtime and the packager:
//   bytes 0..7   magic "VTBMBDL1"
//   bytes 8..15  the scrambler's nonce
//   bytes 16..   the asset's bytes (the encoded photo), scrambled
// The data begins at the fixed offset kDataOffset.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/BundleScrambler.h"

namespace engine {

struct BundleFormat {
    static constexpr std::string_view kMagic = "VTBMBDL1";
    static constexpr std::size_t kDataOffset = 16;
    // Scrambled data is read through a buffer of this size.
    static constexpr std::size_t kReadBufferSize = 1024;

    using Nonce = std::array<std::uint8_t, BundleScrambler::kNonceSize>;

    // A nonce that depends on the asset name only, so a rebuilt package is byte-identical.
    static Nonce NonceFor(std::string_view assetName);
    // The whole bundle file for `payload`.
    static std::string Encode(std::string_view payload, std::string_view keyText, const Nonce& nonce);
    // The nonce of a header, or none when the bytes are no bundle header.
    static std::optional<Nonce> ReadHeader(std::string_view header);
};

}  // namespace engine
