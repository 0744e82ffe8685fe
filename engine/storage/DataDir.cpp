// The player's data folder: the one chosen on the command line, else SDL's pref
// path for the game. The folder exists once Get or Set has answered.
#include "engine/storage/DataDir.h"

#include <SDL.h>

#include <optional>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kOrganisation = "Vorn";
constexpr const char* kApplication = "VornTesselBrightMuse";

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) LogError("DataDir: cannot create " + folder.string() + ": " + ec.message());
}

std::filesystem::path DefaultFolder() {
    char* pref = SDL_GetPrefPath(kOrganisation, kApplication);
    if (pref) {
        std::filesystem::path folder(pref);
        SDL_free(pref);
        // SDL ends the path with a separator; drop it so joined names read normally.
        return folder.parent_path();
    }
    std::error_code ec;
    auto fallback = std::filesystem::temp_directory_path(ec) / kApplication;
    LogError(std::string("DataDir: no pref path (") + SDL_GetError() + "); using " + fallback.string());
    return fallback;
}

}  // namespace

void DataDir::Set(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Chosen().reset();
        return;
    }
    Chosen() = folder;
    CreateFolder(folder);
}

const std::filesystem::path& DataDir::Get() {
    auto& chosen = Chosen();
    if (!chosen) {
        chosen = DefaultFolder();
        CreateFolder(*chosen);
    }
    return *chosen;
}

}  // namespace engine
