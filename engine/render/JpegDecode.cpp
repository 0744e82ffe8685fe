/*
 * Decodes a JPEG from memory with libjpeg and turns the library's fatal errors into a null result
 * with a message. DecodeJpeg passes the bytes to Decode, which reads the header and then writes
 * rows straight into a new SDL surface. A fatal error runs OnError, which jumps back into Decode
 * to release what was made. The caller frees the returned surface.
 */
#include "engine/render/JpegDecode.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace engine {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
struct ErrorManager {
    // Must stay the first member: OnError casts the library's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr, int) {}

// Kept apart from anything with a destructor: longjmp skips them.
SDL_Surface* Decode(const unsigned char* data, unsigned long size, char* message) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    // Volatile because it is assigned after setjmp and read after longjmp; an ordinary local would
    // have an indeterminate value there.
    SDL_Surface* volatile surface = nullptr;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    errors.message[0] = '\0';
    if (setjmp(errors.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        jpeg_destroy_decompress(&info);
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                             static_cast<int>(info.output_height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::snprintf(message, JMSG_LENGTH_MAX, "no memory for %ux%u pixels", info.output_width, info.output_height);
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    while (info.output_scanline < info.output_height) {
        // output_scanline advances with the rows read, and the pitch may exceed width * 4, so the
        // address is computed afresh.
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) + static_cast<size_t>(info.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

}  // namespace

bool LooksLikeJpeg(const void* data, std::size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    // The size is tested first, so shorter input is not read.
    return size >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

SDL_Surface* DecodeJpeg(const void* data, std::size_t size, std::string& error) {
    char message[JMSG_LENGTH_MAX] = "";
    SDL_Surface* surface = Decode(static_cast<const unsigned char*>(data), static_cast<unsigned long>(size), message);
    if (!surface) error = message;
    return surface;
}

}  // namespace engine
