// Photo painter: writes the game's photos, previews, backgrounds and
// placeholders into a resource folder. Run in shards so a build can spread
// the work over several processes:
//   photo_painter --out DIR [--shard I --shards N]
//   photo_painter --out DIR --sheet FILE.png [--first I --count N]   (contact sheet of previews)
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tools/photos/PhotoCatalog.h"

namespace {

// Paints one shard's share of the photo catalogue into the output folder, or tiles finished
// previews into a single contact sheet. main reads the flags, builds the job list and passes it
// either to WriteSheet or, job by job, to WriteJob. The sheet loads its previews from disk, so an
// earlier run must have written them. The exit code is 0 on success, 1 when saving fails and 2 for
// bad arguments.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// True only when each file the format asks for was saved. With a preview, a failed photo ends the
// job before the preview is tried.
bool WriteJob(const art::PhotoJob& job, const std::filesystem::path& out) {
    const art::Canvas canvas = art::PaintJob(job);
    const std::string full = (out / job.path).string();
    switch (job.format) {
        case art::PhotoFormat::Card: return canvas.SavePng(full);
        case art::PhotoFormat::Plain: return canvas.SaveJpg(full, 88);
        case art::PhotoFormat::PhotoWithPreview:
            return canvas.SaveJpg(full, 88) && canvas.Downscaled(3).SaveJpg((out / job.previewPath).string(), 88);
    }
    return false;
}

// Tiles previews six to a row at half their size, for looking over the set.
int WriteSheet(const std::vector<art::PhotoJob>& jobs, const std::filesystem::path& out, const std::string& sheet,
               int first, int count) {
    // Holds pointers into jobs, so that vector must stay alive and unchanged while the sheet is
    // built.
    std::vector<const art::PhotoJob*> picked;
    // first counts catalogue entries, but count counts only those with a preview: from entry 10
    // with a count of 24, the scan passes over jobs without one until it has 24.
    for (size_t i = static_cast<size_t>(first); i < jobs.size() && static_cast<int>(picked.size()) < count; ++i)
        if (!jobs[i].previewPath.empty()) picked.push_back(&jobs[i]);
    const int cols = 6, tw = 180, th = 320;
    // Rounds up, so 24 previews take 4 rows and 25 take 5.
    const int rows = static_cast<int>((picked.size() + cols - 1) / cols);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> sheetSurface(
        SDL_CreateRGBSurfaceWithFormat(0, cols * tw, rows * th, 32, SDL_PIXELFORMAT_RGBA32));
    for (size_t i = 0; i < picked.size(); ++i) {
        std::unique_ptr<SDL_Surface, SurfaceDeleter> img(IMG_Load((out / picked[i]->previewPath).string().c_str()));
        // A preview that can't be loaded leaves its cell empty, and the others keep their places.
        if (!img) continue;
        SDL_Rect dst{static_cast<int>(i % cols) * tw, static_cast<int>(i / cols) * th, tw, th};
        SDL_BlitScaled(img.get(), nullptr, sheetSurface.get(), &dst);
    }
    return IMG_SavePNG(sheetSurface.get(), sheet.c_str()) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    int shard = 0, shards = 1, first = 0, count = 24;
    std::string sheet;
    // Flags are read in pairs. Unknown keys are skipped with their value, and a last flag without
    // a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--out") out = value;
        else if (key == "--shard") shard = std::atoi(value.c_str());
        else if (key == "--shards") shards = std::max(1, std::atoi(value.c_str()));
        else if (key == "--sheet") sheet = value;
        else if (key == "--first") first = std::max(0, std::atoi(value.c_str()));
        else if (key == "--count") count = std::max(1, std::atoi(value.c_str()));
    }
    // Shards count from zero, so four shards accept 0 to 3.
    if (out.empty() || shard < 0 || shard >= shards) {
        engine::LogError("usage: photo_painter --out DIR [--shard I --shards N] [--sheet FILE --first I --count N]");
        return 2;
    }
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    const std::vector<art::PhotoJob> jobs = art::BuildPhotoCatalog();
    if (!sheet.empty()) return WriteSheet(jobs, out, sheet, first, count);
    const auto start = std::chrono::steady_clock::now();
    int failures = 0, written = 0;
    // Steps by the shard count: shard 1 of 4 takes jobs 1, 5, 9 and so on. Each job falls to
    // exactly one shard, as long as the processes agree on the shard count and catalogue order.
    for (size_t i = static_cast<size_t>(shard); i < jobs.size(); i += static_cast<size_t>(shards)) {
        if (!WriteJob(jobs[i], out)) ++failures;
        ++written;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::LogInfo("photo painter: shard " + std::to_string(shard) + "/" + std::to_string(shards) + " wrote " +
                    std::to_string(written) + " pictures in " + std::to_string(seconds) + " s");
    IMG_Quit();
    return failures == 0 ? 0 : 1;
}
