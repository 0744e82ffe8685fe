// JPEG straight to RGBA pixels. SDL_image decodes a JPEG to 24-bit pixels
// that then need converting, so a full-screen photo briefly takes both
// copies; libjpeg-turbo writes the 32-bit rows directly.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

namespace engine {

// Whether the bytes start like a JPEG file.
bool LooksLikeJpeg(const void* data, std::size_t size);
// An RGBA32 surface, or null with the reason in `error`.
SDL_Surface* DecodeJpeg(const void* data, std::size_t size, std::string& error);

}  // namespace engine
