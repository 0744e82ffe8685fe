// What the command line says about a run: where the player's data lives, the
// seed, a window or headless frames on a virtual clock, screenshots, and the
// simulated screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct GameOptions {
    std::filesystem::path dataDir;            // empty: SDL's pref path
    std::optional<std::uint64_t> seed;        // empty: from the clock
    bool headless = false;                    // no window: software target, virtual clock
    int frames = -1;                          // stop after this many frames (-1: until quit)
    double frameSeconds = 1.0 / 60.0;         // length of a headless frame
    std::filesystem::path screenshot;         // PNG of the frame given by screenshotFrame
    int screenshotFrame = -1;                 // -1: the last frame
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool notch = false;                       // a phone's notch: the safe area loses its top
    std::string scene;                        // empty: the settings' first scene (the loader)
    bool exitWhenReady = false;               // end the run at the first lobby frame that takes taps
    std::vector<std::filesystem::path> resourceRoots;  // searched before the packed resources
    std::vector<std::pair<std::string, nlohmann::json>> settings;  // --set key=value
};

struct ParsedOptions {
    GameOptions options;
    bool showHelp = false;
    std::string error;  // non-empty: the command line was wrong
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace game
