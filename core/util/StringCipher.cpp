// DES-CBC string cipher on nettle; text conversions through ICU.
#include "core/util/StringCipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <unicode/unistr.h>

#include <vector>

namespace Pavane::Quillet::Util {
namespace {

// Encrypts text by turning UTF-8 into UTF-16LE bytes, padding them to whole blocks, running
// DES-CBC and writing Base64; decryption walks the same path backwards. The two directions must
// agree on byte order, padding, key and IV, or the text does not come back. Malformed input to the
// parsing and decrypting calls gives an empty optional rather than an exception. No state is kept
// between calls.
std::vector<std::uint8_t> ToUtf16Le(std::string_view utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(text.length()) * 2);
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::string FromUtf16Le(const std::uint8_t* bytes, std::size_t length) {
    icu::UnicodeString text;
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        text.append(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    // A leftover single byte cannot form a unit, so it becomes one replacement character instead
    // of being dropped silently.
    if (length % 2 != 0) text.append(static_cast<char16_t>(0xFFFD));
    std::string utf8;
    text.toUTF8String(utf8);  // unpaired surrogates come out as U+FFFD
    return utf8;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<StringCipher::Block> StringCipher::ParseHexBlock(std::string_view hex) {
    if (hex.size() != 16) return std::nullopt;
    Block block{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        const int high = HexValue(hex[2 * i]);
        const int low = HexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The first digit is the high half: "1F" gives 1 * 16 + 15 = 31.
        block[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return block;
}

std::string StringCipher::Encrypt(std::string_view utf8Text, const Block& key, const Block& iv) {
    std::vector<std::uint8_t> plain = ToUtf16Le(utf8Text);
    // The pad is 1 to 8 bytes, never 0, so Decrypt always has a count to read. "A" is 2 bytes and
    // gets six bytes of 6; four such letters fill 8 bytes and get a whole extra block of 8s. Empty
    // text therefore still encrypts to one block, 12 Base64 characters.
    const std::size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));

    des_ctx ctx;
    des_set_key(&ctx, key.data());
    Block chain = iv;  // cbc_encrypt advances the IV it is given
    std::vector<std::uint8_t> cipher(plain.size());
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(), plain.size(),
                cipher.data(), plain.data());

    std::string out(BASE64_ENCODE_RAW_LENGTH(cipher.size()), '\0');
    base64_encode_raw(out.data(), cipher.size(), cipher.data());
    return out;
}

std::optional<std::string> StringCipher::Decrypt(std::string_view base64Text, const Block& key, const Block& iv) {
    // The extra byte keeps the buffer non-empty even for empty input.
    std::vector<std::uint8_t> cipher(BASE64_DECODE_LENGTH(base64Text.size()) + 1);
    base64_decode_ctx b64;
    base64_decode_init(&b64);
    std::size_t decoded = cipher.size();
    if (!base64_decode_update(&b64, &decoded, cipher.data(), base64Text.size(), base64Text.data()) ||
        !base64_decode_final(&b64)) {
        return std::nullopt;
    }
    cipher.resize(decoded);
    // CBC works on whole blocks only, and the read of the last byte below needs at least one.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;

    des_ctx ctx;
    des_set_key(&ctx, key.data());
    // Decrypting also advances the IV, so it works on a copy and the caller's block stays as it
    // was.
    Block chain = iv;
    std::vector<std::uint8_t> plain(cipher.size());
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain.data(), cipher.size(),
                plain.data(), cipher.data());

    const std::uint8_t pad = plain.back();
    if (pad == 0 || pad > DES_BLOCK_SIZE) return std::nullopt;
    // Each padding byte must repeat the count: a last byte of 3 needs the final three bytes to be
    // 3.
    for (std::size_t i = plain.size() - pad; i < plain.size(); ++i) {
        if (plain[i] != pad) return std::nullopt;
    }
    return FromUtf16Le(plain.data(), plain.size() - pad);
}

}  // namespace Pavane::Quillet::Util
