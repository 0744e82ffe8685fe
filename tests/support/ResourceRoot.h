// A fresh folder that the engine's resources are read from while the object
// lives; the roots before it come back, and the folder goes, when it does.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "support/TempFolder.h"

namespace test {

class ResourceRoot {
public:
    explicit ResourceRoot(const std::string& tag) : folder_(tag), saved_(engine::Resources::Roots()) {
        engine::Resources::SetRoots({folder_.Path()});
    }
    ~ResourceRoot() { engine::Resources::SetRoots(saved_); }
    ResourceRoot(const ResourceRoot&) = delete;
    ResourceRoot& operator=(const ResourceRoot&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

private:
    TempFolder folder_;
    std::vector<std::filesystem::path> saved_;
};

}  // namespace test
