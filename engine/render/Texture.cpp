/*
 * Turns image files, encoded bytes or ready surfaces into textures held as RGBA32 pixels, with GPU
 * copies made on demand. The loaders check the leading bytes, decode with DecodeJpeg or SDL_image
 * and pass the surface to FromSurface, which settles its format and ownership. The pixels stay the
 * source for everything later: uploads, the cached opacity answer and the grey copy. At most one
 * GPU copy exists per texture, tied to the id of its render target, so drawing on another target
 * uploads again.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/JpegDecode.h"
#include "engine/render/PixelOps.h"
#include "engine/render/RenderTarget.h"

namespace engine {
namespace {
std::uint64_t nextSerial = 1;
}

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), serial_(nextSerial++) {}

bool Texture::IsOpaque() const {
    // The scan over the pixels runs once; the empty optional means not yet scanned, which a stored
    // false could not express.
    if (!opaque_) opaque_ = pixels::IsOpaque(surface_);
    return *opaque_;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    // The surface belongs to this function from here on: it is freed after conversion whether or
    // not that succeeded, so callers must not touch it again.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char magic[3] = {0, 0, 0};
    // The content decides, not the file extension. A file shorter than three bytes fails the read
    // and goes on to SDL_image.
    if (in.read(reinterpret_cast<char*>(magic), 3) && LooksLikeJpeg(magic, 3)) {
        // The check consumed three bytes, so the read goes back to the start to hand over the
        // whole file.
        std::vector<char> bytes{std::istreambuf_iterator<char>(in.seekg(0)), std::istreambuf_iterator<char>()};
        std::string error;
        SDL_Surface* surface = DecodeJpeg(bytes.data(), bytes.size(), error);
        if (!surface) {
            LogWarning("Cannot decode image " + file.string() + ": " + error);
            return nullptr;
        }
        return FromSurface(surface, file.stem().string());
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        LogWarning("Cannot decode image " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, file.stem().string());
}

std::shared_ptr<Texture> Texture::FromMemory(const void* data, size_t size, std::string name) {
    if (LooksLikeJpeg(data, size)) {
        std::string error;
        SDL_Surface* surface = DecodeJpeg(data, size, error);
        if (!surface) {
            LogWarning("Cannot decode image " + name + ": " + error);
            return nullptr;
        }
        return FromSurface(surface, std::move(name));
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream even when decoding fails.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        LogWarning("Cannot decode image " + name + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface, std::move(name));
}

Texture::~Texture() {
    Release();
    SDL_FreeSurface(surface_);
}

int Texture::Width() const { return surface_->w; }
int Texture::Height() const { return surface_->h; }

void Texture::Release() {
    // A texture made for a render target that is gone was freed with it.
    if (uploaded_ && RenderTarget::IsAlive(uploadedFor_)) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    uploadedFor_ = 0;
}

SDL_Texture* Texture::For(SDL_Renderer* renderer, unsigned rendererId) {
    // Compared by id and not by pointer, as a new renderer may get the address of a destroyed one.
    if (uploaded_ && uploadedFor_ == rendererId) return uploaded_;
    Release();
    uploaded_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!uploaded_) {
        LogWarning("Cannot upload texture " + name_ + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    uploadedFor_ = rendererId;
    return uploaded_;
}

std::shared_ptr<Texture> Texture::Grayscale() const {
    // Held weakly: users share one grey copy while any of them keeps it, and it is rebuilt after
    // the last lets go.
    if (auto existing = gray_.lock()) return existing;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        // Rows are stepped by pitch, since a row may be padded beyond four bytes per pixel.
        auto* row = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            Uint8* p = row + x * 4;
            // The weights sum to 1 and 0.5 rounds to nearest: pure red gives 76.245 + 0.5, stored
            // as 76, and white gives 255.5, stored as 255, so the byte cannot overflow.
            auto lum = static_cast<Uint8>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
            p[0] = p[1] = p[2] = lum;
        }
    }
    SDL_UnlockSurface(copy);
    auto gray = FromSurface(copy, name_ + "_gray");
    gray_ = gray;
    return gray;
}

}  // namespace engine
