// Test-only data folder, until the engine's one is in the tree.
#include "engine/storage/DataDir.h"

namespace engine {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = std::filesystem::temp_directory_path();
    return folder;
}

}  // namespace

void DataDir::Set(const std::filesystem::path& folder) { Folder() = folder; }
const std::filesystem::path& DataDir::Get() { return Folder(); }

}  // namespace engine
