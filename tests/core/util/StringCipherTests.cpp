// The string cipher: known cipher texts, round trips, and refusal of bad input.
#include <gtest/gtest.h>

#include "core/util/StringCipher.h"
#include "core/util/Utils.h"
#include "engine/storage/Settings.h"

using Pavane::Quillet::Util::StringCipher;
using Pavane::Quillet::Util::Utils;

namespace {

// Key and start block are read from the settings, so both are set before each case and cleared
// after it, leaving nothing for the next test.
class StringCipherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::Set("localization.cipher_key_secret", "5E919356A62673FD");
        engine::Settings::Set("localization.cipher_iv_secret", "5E919356A62673FD");
    }
    void TearDown() override { engine::Settings::Reset(); }
};

// Even an empty text gives a cipher text, because padding fills a whole block: 8 bytes, written as
// 12 Base64 characters.
TEST_F(StringCipherTest, known_texts_encipher_to_known_cipher_texts) {
    EXPECT_EQ(Utils::Crypt(""), "AweYtr0Q16I=");
    EXPECT_EQ(Utils::Crypt("A"), "NRdmkZN8Bno=");
}

// Decrypt answers an optional, so an empty text that was deciphered differs from a refusal, which
// holds no value.
TEST_F(StringCipherTest, known_cipher_texts_decipher) {
    EXPECT_EQ(Utils::Decrypt("AweYtr0Q16I="), "");
    EXPECT_EQ(Utils::Decrypt("NRdmkZN8Bno="), "A");
}

TEST_F(StringCipherTest, round_trip_keeps_every_text) {
    const std::vector<std::string> texts = {
        "",
        "Level {0}",
        "exactly8",  // a full padding block after whole blocks
        "Ağ bağlantısı yok, İstanbul’da ışık",
        "加载中 読み込み中 로딩 중 Загрузка",
        "emoji \xF0\x9F\x98\x80 and \xF0\x9D\x84\x9E (surrogate pairs)",
        "line one\nline two, \"quoted\"",
    };
    for (const auto& text : texts) {
        const std::string cipher = Utils::Crypt(text);
        // Base64 with its padding comes in groups of four characters. "exactly8" is 16 bytes and
        // gains a block of padding: 24 bytes, 32 characters.
        EXPECT_EQ(cipher.size() % 4, 0u) << text;
        EXPECT_EQ(Utils::Decrypt(cipher), text) << text;
    }
}

TEST_F(StringCipherTest, each_character_weighs_two_bytes_before_padding) {
    // Three UTF-16 units are six bytes: one block. Four units are eight: two blocks.
    EXPECT_EQ(Utils::Crypt("abc").size(), 12u);
    // Eight cipher bytes take 12 Base64 characters and sixteen take 24, so the text length shows
    // the number of blocks.
    EXPECT_EQ(Utils::Crypt("abcd").size(), 24u);
    EXPECT_EQ(Utils::Crypt("\xF0\x9F\x98\x80").size(), 12u);  // one surrogate pair, four bytes
}

TEST_F(StringCipherTest, bad_cipher_texts_answer_nothing) {
    // The cases fail at different stages: bad Base64, a missing "=", a length that is no multiple
    // of 8 ("AAAA" is 3 bytes), and padding that is wrong after deciphering.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not base64", "Not Base64!!"},
        {"truncated base64", "AweYtr0Q16I"},
        {"not whole blocks", "AAAA"},
        {"empty", ""},
        {"cut short of a block", "NRdmkZN8Bno"},
        {"padding does not check out", "MRdmkZN8Bno="},
    };
    for (const auto& [name, text] : cases) EXPECT_FALSE(Utils::Decrypt(text).has_value()) << name;
}

TEST_F(StringCipherTest, missing_or_malformed_key_setting_refuses_to_work) {
    // The changed setting counts from the very next call. Crypt reports the refusal as an empty
    // string, which no successful call returns, and Decrypt as no value.
    engine::Settings::Set("localization.cipher_key_secret", "5E0B7A92C41F6D3");  // 15 digits
    EXPECT_EQ(Utils::Crypt("A"), "");
    EXPECT_FALSE(Utils::Decrypt("NRdmkZN8Bno=").has_value());
    engine::Settings::Reset();
    EXPECT_FALSE(Utils::Decrypt("NRdmkZN8Bno=").has_value());
}

TEST(StringCipherHex, parses_only_sixteen_hex_digits) {
    EXPECT_EQ(StringCipher::ParseHexBlock("5e0b7a92c41f6d38"),
              (StringCipher::Block{0x5E, 0x0B, 0x7A, 0x92, 0xC4, 0x1F, 0x6D, 0x38}));
    EXPECT_FALSE(StringCipher::ParseHexBlock("").has_value());
    // One wrong digit at the end is enough for a refusal, and the 18 digits below are refused too,
    // not cut to 16.
    EXPECT_FALSE(StringCipher::ParseHexBlock("5E0B7A92C41F6D3G").has_value());
    EXPECT_FALSE(StringCipher::ParseHexBlock("5E919356A62673FD00").has_value());
}

TEST(StringCipherIv, the_caller_iv_is_left_unchanged) {
    const auto key = *StringCipher::ParseHexBlock("5E919356A62673FD");
    const StringCipher::Block iv = key;
    const StringCipher::Block before = iv;
    // Enciphering the same text twice with the same start block must give the same result, so any
    // chaining between blocks has to work on a copy.
    const std::string first = StringCipher::Encrypt("sixteen bytes!!", key, iv);
    EXPECT_EQ(iv, before);
    EXPECT_EQ(StringCipher::Encrypt("sixteen bytes!!", key, iv), first);
}

}  // namespace
