// A PNG decoded a slice at a time: each Step feeds the file's bytes until about
// as many pixels as asked for are decoded, so a large picture can be made
// ready over several frames without a thread. The pixels are those of a
// whole decode (SDL_image's, converted to RGBA32): 8-bit RGBA and RGB files
// without interlacing are decoded here, any other kind in one step by SDL_image.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

class PngSlices {
public:
    explicit PngSlices(std::filesystem::path file);
    ~PngSlices();
    PngSlices(const PngSlices&) = delete;
    PngSlices& operator=(const PngSlices&) = delete;

    // Decodes about `pixels` more pixels (at least one row or one block of
    // bytes); answers how many it decoded. Done() tells when the picture is
    // decoded or has failed.
    long Step(long pixels);
    bool Done() const { return done_; }
    // The decoded picture once done; null if it could not be decoded.
    std::shared_ptr<Texture> Take();

private:
    struct Reader;
    void Finish(bool whole);

    std::filesystem::path file_;
    std::vector<unsigned char> bytes_;
    std::size_t fed_ = 0;
    std::unique_ptr<Reader> reader_;
    std::shared_ptr<Texture> texture_;
    bool done_ = false;
};

}  // namespace engine
