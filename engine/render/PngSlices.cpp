/*
 * Spreads the decoding of a PNG over several Step calls by feeding blocks of the file to libpng's
 * progressive reader. The first Step loads the file's bytes and checks the signature; later ones
 * carry on from fed_. During feeding libpng calls back into Reader, which makes the surface and
 * copies rows into it. Finish makes the texture, from that surface or by loading the file anew,
 * and drops the reader and the bytes.
 */
#include "engine/render/PngSlices.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Bytes handed to the reader per call; small enough that one call never
// decodes far past the budget.
constexpr std::size_t kBlock = 4 << 10;

}  // namespace

struct PngSlices::Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface* surface = nullptr;
    long rows = 0;        // rows written so far
    bool fallback = false; // a kind of file this reader leaves to SDL_image
    bool ended = false;

    Reader() {
        // With no error handlers given, libpng reports a fatal error by jumping to png_jmpbuf,
        // which Step sets.
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png) info = png_create_info_struct(png);
    }
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (surface) SDL_FreeSurface(surface);
    }

    static Reader& Of(png_structp png) { return *static_cast<Reader*>(png_get_progressive_ptr(png)); }

    // libpng calls this once the chunks ahead of the image data are read, so a tRNS chunk is
    // already known.
    static void OnInfo(png_structp png, png_infop info) {
        Reader& r = Of(png);
        const int depth = png_get_bit_depth(png, info);
        const int kind = png_get_color_type(png, info);
        const bool plain = depth == 8 && (kind == PNG_COLOR_TYPE_RGBA || kind == PNG_COLOR_TYPE_RGB) &&
                           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                           !png_get_valid(png, info, PNG_INFO_tRNS);
        const auto w = static_cast<int>(png_get_image_width(png, info));
        const auto h = static_cast<int>(png_get_image_height(png, info));
        if (plain) r.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!r.surface) {
            r.fallback = true;
            png_process_data_pause(png, 0);
            return;
        }
        // The filler makes an RGB row four bytes a pixel, as OnRow's copy expects. It has to be
        // requested before png_read_update_info.
        if (kind == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
    }
    static void OnRow(png_structp png, png_bytep row, png_uint_32 number, int) {
        Reader& r = Of(png);
        if (!row || !r.surface || number >= static_cast<png_uint_32>(r.surface->h)) return;
        std::memcpy(static_cast<unsigned char*>(r.surface->pixels) + std::size_t(number) * r.surface->pitch, row,
                    std::size_t(r.surface->w) * 4);
        r.rows = static_cast<long>(number) + 1;
    }
    static void OnEnd(png_structp png, png_infop) { Of(png).ended = true; }
};

PngSlices::PngSlices(std::filesystem::path file) : file_(std::move(file)) {}

// Defined here, where Reader is a complete type, since the unique_ptr needs its destructor.
PngSlices::~PngSlices() = default;

long PngSlices::Step(long pixels) {
    if (done_) return 0;
    if (!reader_) {
        std::ifstream in(file_, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        reader_ = std::make_unique<Reader>();
        // An unreadable file gives no bytes and takes this route too.
        if (!reader_->info || bytes_.size() < 8 || png_sig_cmp(bytes_.data(), 0, 8) != 0) {
            Finish(true);
            return 0;
        }
        png_set_progressive_read_fn(reader_->png, reader_.get(), &Reader::OnInfo, &Reader::OnRow, &Reader::OnEnd);
    }
    Reader& r = *reader_;
    // At width 1000, a request for 5500 pixels sets the goal 5 rows on, and one for 300 sets it 1
    // row on. The lambda reads the surface, so the loop tests for that first.
    const long before = r.rows;
    // Whole rows, at least one, once the header has told the width.
    const auto goal = [&] { return before + std::max(1L, pixels / std::max(1, r.surface->w)); };
    // Set again on each decoding call: the jump must land in a stack frame that is still live, and
    // the previous Step has returned.
    if (setjmp(png_jmpbuf(r.png))) {
        Finish(true);
        return 0;
    }
    while (!r.ended && !r.fallback && fed_ < bytes_.size() && (!r.surface || r.rows < goal())) {
        const std::size_t n = std::min(kBlock, bytes_.size() - fed_);
        png_process_data(r.png, r.info, bytes_.data() + fed_, n);
        fed_ += n;
    }
    const long decoded = r.surface ? (r.rows - before) * r.surface->w : 0;
    // Bytes that run out before the end chunk mean a cut-off file, which goes to the whole-file
    // loader.
    if (r.fallback || (fed_ >= bytes_.size() && !r.ended)) {
        Finish(true);
    } else if (r.ended) {
        Finish(false);
    }
    return decoded;
}

void PngSlices::Finish(bool whole) {
    done_ = true;
    if (whole) {
        texture_ = Texture::FromFile(file_);
    } else {
        texture_ = Texture::FromSurface(reader_->surface, file_.stem().string());
        // Cleared so that the Reader destructor, run by the reset below, does not free the surface
        // handed to the texture.
        reader_->surface = nullptr;
    }
    reader_.reset();
    bytes_ = {};
}

// Moves the texture out, so a second call gives null.
std::shared_ptr<Texture> PngSlices::Take() { return std::move(texture_); }

}  // namespace engine
