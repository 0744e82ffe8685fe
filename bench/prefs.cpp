// Preferences store latency on a real file: one write of a 5 KB string, one
// read of it back, and what a burst of star saves costs the main thread, on a
// free file and on one another program holds locked.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/data/LocalSave.h"
#include "core/data/Save.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

namespace {

class PrefsFile {
public:
    PrefsFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) folder_ = made;
        engine::SetStderrLevel(engine::LogLevel::Warning);
        engine::Prefs::Open(Path());
    }
    std::filesystem::path Path() const { return folder_ / "prefs.db"; }
    ~PrefsFile() {
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

const std::string& Value5K() {
    static const std::string value(5 * 1024, 'r');
    return value;
}

void BM_PrefsWriteString5K(benchmark::State& state) {
    PrefsFile file;
    for (auto _ : state) engine::Prefs::SetString("USER_SAVE", Value5K());
}
BENCHMARK(BM_PrefsWriteString5K)->Unit(benchmark::kMicrosecond);

void BM_PrefsReadString5K(benchmark::State& state) {
    PrefsFile file;
    engine::Prefs::SetString("USER_SAVE", Value5K());
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetString("USER_SAVE"));
}
BENCHMARK(BM_PrefsReadString5K)->Unit(benchmark::kNanosecond);

// A player some way into the game: forty photos owned and a 12x8 board in progress.
Save MidGameRecord() {
    Save save;
    save.name = "0123456789abcdef0123456789abcdef";
    save.level = 40;
    save.gold = 12345;
    save.galleryIds = {1, 2, 3, 4};
    save.currentGalleryIds = {1, 2};
    for (int id = 0; id < 40; ++id) {
        auto photo = std::make_shared<Photo>();
        photo->ID = id;
        photo->AssetPath = "Images/Photos/Level";
        photo->AssetName = "photo_" + std::to_string(id);
        photo->PreviewAssetName = photo->AssetName + "_preview";
        photo->Status = PhotoStatus::Own;
        save.ownPhotoIds.push_back(std::move(photo));
    }
    save.currentLevel->level = 40;
    for (int cell = 0; cell < 14 * 10; ++cell) save.currentLevel->itemTypeList.push_back(cell % 17 - 1);
    return save;
}

// The part of a save that is not the store's: the record written as JSON text.
void BM_SaveRecordToText(benchmark::State& state) {
    const Save save = MidGameRecord();
    for (auto _ : state) benchmark::DoNotOptimize(save.ToText());
}
BENCHMARK(BM_SaveRecordToText)->Unit(benchmark::kMicrosecond);

// 300 star saves spread over one second, as a fast match streak asks for
// them: each serialises the record and hands it to the store. Only the time
// spent inside the saves counts; the gaps between them are the frames.
void RunStarSaveBurst(benchmark::State& state, Save& save) {
    constexpr int kSaves = 300;
    const auto gap = std::chrono::microseconds(1'000'000 / kSaves);
    std::chrono::nanoseconds longest{0};
    for (auto _ : state) {
        std::chrono::nanoseconds inside{0};
        for (int i = 0; i < kSaves; ++i) {
            save.currentLevel->star = i;
            const auto start = std::chrono::steady_clock::now();
            LocalSave::SaveUser(save.ToText());
            const auto spent = std::chrono::steady_clock::now() - start;
            inside += spent;
            longest = std::max(longest, std::chrono::duration_cast<std::chrono::nanoseconds>(spent));
            std::this_thread::sleep_until(start + gap);
        }
        state.SetIterationTime(std::chrono::duration<double>(inside).count());
    }
    state.counters["longest_save_us"] = std::chrono::duration<double, std::micro>(longest).count();
}

void BM_PrefsStarSaveBurst(benchmark::State& state) {
    PrefsFile file;
    Save save = MidGameRecord();
    RunStarSaveBurst(state, save);
}
BENCHMARK(BM_PrefsStarSaveBurst)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The same burst while another program holds the file's write lock the whole
// second: the saves must still cost the main thread no more than above.
void BM_PrefsStarSaveBurstWhileLocked(benchmark::State& state) {
    PrefsFile file;
    Save save = MidGameRecord();
    LocalSave::SaveUser(save.ToText());
    engine::Prefs::Flush();
    sqlite3* other = nullptr;
    sqlite3_open(file.Path().c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    RunStarSaveBurst(state, save);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(BM_PrefsStarSaveBurstWhileLocked)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
