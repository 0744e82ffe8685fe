// Sound synthesiser: writes the game's effects and background music as
// 16-bit PCM WAV files under <out>/Sound/.
//   sound_synth --out DIR
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "tools/sounds/Effects.h"
#include "tools/sounds/Music.h"

// Renders a fixed table of named sounds, one after another, into WAV files below the --out folder.
// Each entry pairs a file name with the function that builds its Sound, which goes straight to
// WriteWav. The exit code is 0 when all were written, 1 when at least one failed and 2 when no
// folder was given.
int main(int argc, char** argv) {
    std::filesystem::path out;
    // Arguments are read in pairs, so a last flag without a value is ignored, and a repeated --out
    // takes the later folder.
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--out") out = argv[i + 1];
    if (out.empty()) {
        engine::LogError("usage: sound_synth --out DIR");
        return 2;
    }
    const std::vector<std::pair<std::string, std::function<synth::Sound()>>> sounds = {
        {"bg", synth::MakeBackgroundLoop},     {"click", synth::MakeClick},
        {"clear", synth::MakeClear},           {"coinfly", synth::MakeCoinFly},
        {"rocket2", synth::MakeRocket},        {"bomb", synth::MakeBomb},
        {"blackhole", synth::MakeBlackHole},   {"gameFinish", synth::MakeGameFinish},
        {"yinzhang", synth::MakeStamp},        {"chouka", synth::MakeCardDraw},
        {"openbox2", synth::MakeOpenBox},
    };
    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    std::uint64_t seed = 7001;
    for (const auto& [name, make] : sounds) {
        // Reseeding before each make() keeps a sound's noise independent of how many random
        // numbers the earlier ones drew. The seed follows the table position, bg 7001 and click
        // 7002, so inserting an entry changes the seeds of those after it.
        engine::Random::Seed(seed++);
        if (!synth::WriteWav(make(), (out / "Sound" / (name + ".wav")).string())) ++failures;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::LogInfo("sound synth: wrote " + std::to_string(sounds.size()) + " sounds in " + std::to_string(seconds) + " s");
    return failures == 0 ? 0 : 1;
}
