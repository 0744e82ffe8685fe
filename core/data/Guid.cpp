// Version-4 GUID text from the seeded random source.
#include "core/data/Guid.h"

#include <cstdint>

#include "engine/base/Random.h"

std::string NewGuidText() {
    std::uint8_t bytes[16];
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = engine::Random::Engine()();
        for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : bytes) {
        text += kHex[b >> 4];
        text += kHex[b & 0x0F];
    }
    return text;
}
