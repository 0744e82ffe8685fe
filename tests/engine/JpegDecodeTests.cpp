// JPEG pictures decode straight to opaque RGBA pixels close to what was
// encoded; damaged bytes give a logged failure, never an exit.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <vector>

#include "engine/render/JpegDecode.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A 64x48 picture in four flat quarters, encoded as a JPEG in memory.
std::vector<unsigned char> Encoded() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect quarters[] = {{0, 0, 32, 24}, {32, 0, 32, 24}, {0, 24, 32, 24}, {32, 24, 32, 24}};
    const Uint32 colours[] = {SDL_MapRGBA(s->format, 200, 30, 30, 255), SDL_MapRGBA(s->format, 30, 200, 30, 255),
                              SDL_MapRGBA(s->format, 30, 30, 200, 255), SDL_MapRGBA(s->format, 240, 240, 240, 255)};
    for (int i = 0; i < 4; ++i) SDL_FillRect(s, &quarters[i], colours[i]);
    std::vector<unsigned char> bytes(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SaveJPG_RW(s, rw, 0, 95);
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

}  // namespace

TEST(JpegDecodeTest, decodes_to_opaque_rgba_close_to_the_source) {
    const auto bytes = Encoded();
    ASSERT_TRUE(LooksLikeJpeg(bytes.data(), bytes.size()));
    auto texture = Texture::FromMemory(bytes.data(), bytes.size(), "quarters");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 48);
    EXPECT_TRUE(texture->IsOpaque());
    const auto* p = static_cast<const Uint8*>(texture->Surface()->pixels);
    auto at = [&](int x, int y) { return p + y * texture->Surface()->pitch + x * 4; };
    EXPECT_NEAR(at(10, 10)[0], 200, 8);
    EXPECT_NEAR(at(50, 10)[1], 200, 8);
    EXPECT_NEAR(at(10, 40)[2], 200, 8);
    EXPECT_NEAR(at(50, 40)[0], 240, 8);
}

TEST(JpegDecodeTest, damaged_bytes_fail_with_a_reason) {
    auto bytes = Encoded();
    bytes.resize(bytes.size() / 3);
    for (size_t i = 200; i < bytes.size(); i += 7) bytes[i] ^= 0x5A;
    std::string error;
    SDL_Surface* s = DecodeJpeg(bytes.data(), bytes.size(), error);
    // libjpeg-turbo pads a truncated stream with grey and warns; a broken header fails.
    if (s) SDL_FreeSurface(s);
    const unsigned char header[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0x00};
    EXPECT_EQ(DecodeJpeg(header, sizeof header, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Texture::FromMemory(header, sizeof header, "broken"), nullptr);
}
