// A decoded image kept in memory as RGBA pixels, uploaded lazily to whichever
// render target draws it through SDL's renderer (the software target draws
// most pictures from these pixels directly). The pixels never change. Decoding needs no window, so headless runs and tests
// load art exactly as the game does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes ownership of the surface (converted to RGBA32 when needed).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // PNG or JPEG file; null with a logged warning when it cannot be decoded.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
    // Encoded bytes (a downloaded picture); null with a logged warning when undecodable.
    static std::shared_ptr<Texture> FromMemory(const void* data, size_t size, std::string name);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    const std::string& Name() const { return name_; }
    SDL_Surface* Surface() const { return surface_; }
    // Told apart from every other texture of the run, also one that reuses a freed one's address.
    std::uint64_t Serial() const { return serial_; }
    // No pixel below alpha 255: drawn untinted and unfaded, it covers what lies under it.
    bool IsOpaque() const;

    // A grey copy (luminance, alpha kept): the greyed look of disabled art.
    std::shared_ptr<Texture> Grayscale() const;

    // The GPU copy for `renderer`, made on first use and remade when the renderer changes.
    SDL_Texture* For(SDL_Renderer* renderer, unsigned rendererId);

private:
    Texture(SDL_Surface* surface, std::string name);
    void Release();

    SDL_Surface* surface_ = nullptr;
    std::string name_;
    std::uint64_t serial_;
    mutable std::optional<bool> opaque_;
    SDL_Texture* uploaded_ = nullptr;
    unsigned uploadedFor_ = 0;
    mutable std::weak_ptr<Texture> gray_;
};

}  // namespace engine
