// DES-CBC string cipher with PKCS#7 padding over UTF-16LE text, carried as
// Base64. The key and IV are passed in, so build tools and the game share it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pavane::Quillet::Util {

class StringCipher {
public:
    using Block = std::array<std::uint8_t, 8>;

    // Sixteen hex digits into eight bytes; nothing for any other text.
    static std::optional<Block> ParseHexBlock(std::string_view hex);

    // UTF-8 text in, Base64 of the cipher bytes out (padding kept, no line breaks).
    static std::string Encrypt(std::string_view utf8Text, const Block& key, const Block& iv);
    // Base64 in, UTF-8 text out; nothing when the Base64, the length or the padding is bad.
    static std::optional<std::string> Decrypt(std::string_view base64Text, const Block& key, const Block& iv);
};

}  // namespace Pavane::Quillet::Util
