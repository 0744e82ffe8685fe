// Checks the generated photos and sounds that the default build writes into
// the generated resource folder: every file is there, loads, has its size,
// is not flat, and no two photos look alike; sounds load, stay below clipping,
// carry no DC offset, and the music loop joins without a click.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Compares what the build generated with lists kept in the code: picture paths and sizes from
// ExpectedImages, sound names from kSounds. Pictures go through LoadRgb into plain RGB bytes,
// which LumaDeviation reduces to one measure of contrast and Thumbnail to a coarse colour grid, so
// that pictures of different sizes can be compared. Sounds go through LoadWav into 16-bit samples,
// from which the tests take peak, mean, ends and loop seam. A newly generated file is not checked
// until one of the lists names it.
const std::filesystem::path kRoot = GAME_GENERATED_RESOURCE_DIR;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Returns null when loading or converting fails, with the reason left in the SDL error text. The
// result has three bytes per pixel in R, G, B order, which the x * 3 indexing in LumaDeviation and
// Thumbnail depends on.
SurfacePtr LoadRgb(const std::string& relative) {
    SurfacePtr raw(IMG_Load((kRoot / relative).string().c_str()));
    if (!raw) return raw;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB24, 0));
}

struct ExpectedImage {
    std::string path;
    int width, height;
};

// The upper bounds are exclusive: 48 level, 10 reward and 45 special photos, each with a preview,
// give 206 entries; 20 backgrounds in two sizes and two placeholders bring the list to 248.
std::vector<ExpectedImage> ExpectedImages() {
    std::vector<ExpectedImage> out;
    auto photo = [&](const std::string& folder, int id) {
        out.push_back({folder + "photo_" + std::to_string(id) + ".jpg", 1080, 1920});
        out.push_back({folder + "photo_" + std::to_string(id) + "_preview.jpg", 360, 640});
    };
    for (int id = 0; id < 48; ++id) photo("Images/Photos/Level/", id);
    for (int id = 100; id < 110; ++id) photo("Images/Photos/Rewards/", id);
    for (int id = 200; id < 245; ++id) photo("Images/Photos/Special/", id);
    for (int n = 0; n < 20; ++n) {
        out.push_back({"Images/Bg/photo_bg_" + std::to_string(n) + ".jpg", 1080, 1920});
        out.push_back({"Images/Bg/photo_bg_preview_" + std::to_string(n) + ".jpg", 360, 640});
    }
    out.push_back({"Images/Common/photo_default.png", 360, 640});
    out.push_back({"Images/Bg/photo_default.jpg", 1080, 1920});
    return out;
}

// Standard deviation of brightness, taken from every fourth pixel of every fourth row. One flat
// colour gives 0, and a picture half black and half white gives 127.5.
double LumaDeviation(const SDL_Surface& s) {
    double sum = 0, sq = 0;
    int count = 0;
    for (int y = 0; y < s.h; y += 4) {
        const auto* row = static_cast<const std::uint8_t*>(s.pixels) + static_cast<size_t>(y) * s.pitch;
        for (int x = 0; x < s.w; x += 4) {
            const double l = 0.299 * row[x * 3] + 0.587 * row[x * 3 + 1] + 0.114 * row[x * 3 + 2];
            sum += l;
            sq += l * l;
            ++count;
        }
    }
    const double mean = sum / count;
    // Rounding can push the variance of a flat picture just below zero; the max keeps sqrt from
    // returning NaN.
    return std::sqrt(std::max(0.0, sq / count - mean * mean));
}

// 9x16 average colours: enough to tell two pictures apart at a glance.
std::vector<float> Thumbnail(const SDL_Surface& s) {
    std::vector<float> out(9 * 16 * 3, 0.0f);
    std::vector<int> counts(9 * 16, 0);
    for (int y = 0; y < s.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s.pixels) + static_cast<size_t>(y) * s.pitch;
        for (int x = 0; x < s.w; ++x) {
            // Integer division maps the pixel to one of 16 rows and 9 columns. In a 360x640
            // picture the last pixel (359, 639) falls in row 15, column 8, which is cell 143, the
            // last one.
            const int cell = (y * 16 / s.h) * 9 + x * 9 / s.w;
            for (int k = 0; k < 3; ++k) out[cell * 3 + k] += row[x * 3 + k];
            ++counts[cell];
        }
    }
    // Sums become averages, so a photo and its smaller preview end up on the same 0 to 255 scale.
    // The max avoids dividing by zero for cells that a picture smaller than the grid leaves empty.
    for (int i = 0; i < 9 * 16; ++i)
        for (int k = 0; k < 3; ++k) out[i * 3 + k] /= std::max(1, counts[i]);
    return out;
}

class GeneratedArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG); }
};

TEST_F(GeneratedArt, every_image_loads_with_its_size_and_is_not_flat) {
    for (const ExpectedImage& e : ExpectedImages()) {
        SCOPED_TRACE(e.path);
        SurfacePtr s = LoadRgb(e.path);
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_EQ(s->w, e.width);
        EXPECT_EQ(s->h, e.height);
        EXPECT_GT(LumaDeviation(*s), 2.0) << "picture is flat";
    }
}

TEST_F(GeneratedArt, no_two_photos_look_alike) {
    std::vector<std::string> previews;
    // Width 360 selects the small pictures and the ".jpg" test drops the PNG placeholder, which
    // leaves 103 photo previews and 20 background previews.
    for (const ExpectedImage& e : ExpectedImages())
        if (e.width == 360 && e.path.find(".jpg") != std::string::npos) previews.push_back(e.path);
    std::vector<std::vector<float>> thumbs;
    for (const std::string& p : previews) {
        SurfacePtr s = LoadRgb(p);
        ASSERT_TRUE(s) << p;
        thumbs.push_back(Thumbnail(*s));
    }
    // Starting b after a compares each pair once and no picture with itself; 123 previews make
    // 7503 pairs.
    for (size_t a = 0; a < thumbs.size(); ++a)
        for (size_t b = a + 1; b < thumbs.size(); ++b) {
            double diff = 0;
            for (size_t i = 0; i < thumbs[a].size(); ++i) diff += std::fabs(thumbs[a][i] - thumbs[b][i]);
            // The mean difference per colour value. A thumbnail has 9 * 16 * 3 = 432 values, so
            // the summed difference must exceed 1296 to pass the limit of 3.
            diff /= static_cast<double>(thumbs[a].size());
            EXPECT_GT(diff, 3.0) << previews[a] << " and " << previews[b] << " are near copies";
        }
}

TEST_F(GeneratedArt, previews_show_the_same_picture_as_the_full_photo) {
    // Each entry is a path without its ending, not a folder; one photo is sampled from each of the
    // three photo groups.
    for (const std::string folder : {"Images/Photos/Level/photo_0", "Images/Photos/Special/photo_230", "Images/Photos/Rewards/photo_104"}) {
        SurfacePtr full = LoadRgb(folder + ".jpg"), preview = LoadRgb(folder + "_preview.jpg");
        ASSERT_TRUE(full && preview) << folder;
        const std::vector<float> a = Thumbnail(*full), b = Thumbnail(*preview);
        double diff = 0;
        for (size_t i = 0; i < a.size(); ++i) diff += std::fabs(a[i] - b[i]);
        // The same measure and limit as in no_two_photos_look_alike, turned round: a preview must
        // be closer to its photo than two different previews may be to each other.
        EXPECT_LT(diff / static_cast<double>(a.size()), 3.0) << folder;
    }
}

struct Wav {
    SDL_AudioSpec spec{};
    std::vector<std::int16_t> samples;
    bool ok = false;
};

// On failure ok stays false and samples stays empty. The sample format is not checked here but in
// the first sound test.
Wav LoadWav(const std::string& name) {
    Wav w;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    const std::string path = (kRoot / "Sound" / (name + ".wav")).string();
    if (!SDL_LoadWAV(path.c_str(), &w.spec, &buffer, &length)) return w;
    // length counts bytes, so half of it is the number of 16-bit samples across all channels. They
    // are copied because SDL_FreeWAV releases the buffer next.
    w.samples.assign(reinterpret_cast<std::int16_t*>(buffer), reinterpret_cast<std::int16_t*>(buffer) + length / 2);
    SDL_FreeWAV(buffer);
    w.ok = true;
    return w;
}

const char* const kSounds[] = {"bg",        "click",      "clear",    "coinfly", "rocket2", "bomb",
                               "blackhole", "gameFinish", "yinzhang", "chouka",  "openbox2"};

TEST(GeneratedSound, every_sound_loads_as_16_bit_pcm_below_clipping_without_dc) {
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        const Wav w = LoadWav(name);
        ASSERT_TRUE(w.ok) << SDL_GetError();
        EXPECT_EQ(w.spec.freq, 44100);
        EXPECT_EQ(w.spec.format, AUDIO_S16LSB);
        ASSERT_FALSE(w.samples.empty());
        // Kept as int because the magnitude of the lowest sample, -32768, does not fit in 16 bits.
        int peak = 0;
        double mean = 0;
        for (std::int16_t v : w.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            mean += v;
        }
        mean /= static_cast<double>(w.samples.size());
        EXPECT_LT(peak, 32000) << "clips";
        EXPECT_GT(peak, 3000) << "nearly silent";
        EXPECT_LT(std::fabs(mean), 100.0) << "DC offset";
    }
}

TEST(GeneratedSound, effects_start_and_end_in_silence) {
    for (const char* name : kSounds) {
        if (std::string(name) == "bg") continue;
        SCOPED_TRACE(name);
        const Wav w = LoadWav(name);
        ASSERT_TRUE(w.ok);
        // Samples are interleaved, so with several channels this is the first channel's first
        // sample, and the next line reads the last channel's last one.
        EXPECT_LT(std::abs(w.samples.front()), 200);
        EXPECT_LT(std::abs(w.samples.back()), 200);
    }
}

TEST(GeneratedSound, background_music_loops_without_a_click) {
    const Wav w = LoadWav("bg");
    ASSERT_TRUE(w.ok);
    const int channels = w.spec.channels;
    ASSERT_GE(channels, 1);
    // A frame holds one sample per channel, and channel ch of frame i sits at i * channels + ch.
    // Dividing samples by the rate without this step would double the length of a stereo track.
    const size_t frames = w.samples.size() / channels;
    const double seconds = static_cast<double>(frames) / w.spec.freq;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 90.0);
    for (int ch = 0; ch < channels; ++ch) {
        // The jump from the last sample back to the first must look like any
        // ordinary step inside the music, and both sit near a zero crossing.
        std::vector<int> steps;
        for (size_t i = 1; i < frames; i += 13)
            steps.push_back(std::abs(w.samples[i * channels + ch] - w.samples[(i - 1) * channels + ch]));
        std::sort(steps.begin(), steps.end());
        // The median, so a few loud jumps in the music do not loosen the limit for the seam.
        const int typical = steps[steps.size() / 2];
        const int first = w.samples[ch], last = w.samples[(frames - 1) * channels + ch];
        // The seam may be three times the median step, but 60 is always allowed: a median of 40
        // gives a limit of 120, while a quiet 5 gives 60 and not 15.
        EXPECT_LE(std::abs(first - last), std::max(typical * 3, 60)) << "channel " << ch;
        EXPECT_LT(std::abs(first), 1000) << "channel " << ch;
    }
}

}  // namespace
