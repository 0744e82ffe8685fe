// Preferences store latency on a real file: one durable write of a 5 KB string,
// and one read of it back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

namespace {

class PrefsFile {
public:
    PrefsFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) folder_ = made;
        engine::SetStderrLevel(engine::LogLevel::Warning);
        engine::Prefs::Open(folder_ / "prefs.db");
    }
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

}  // namespace
