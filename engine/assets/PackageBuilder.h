// Builds a package version folder as the host serves it, from a folder of
// photos: "<package>.version", "<package>_<version>.json" and one bundle per
// photo ("<photo stem>.bundle"; the asset name is the photo's stem).
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct PackageBuildOptions {
    std::filesystem::path photoFolder;
    std::filesystem::path outputFolder;
    std::string package = "BgResources";
    // Empty: derived from the content, so new photos give a new version.
    std::string version;
    std::string scrambleKey;
};

struct PackageBuildResult {
    bool ok = false;
    std::string version;
    int assetCount = 0;
    std::string error;
};

class PackageBuilder {
public:
    // Photos are the .png, .jpg and .jpeg files directly in the folder; a file
    // whose stem is no safe asset name is skipped with a logged error.
    static PackageBuildResult Build(const PackageBuildOptions& options);
};

}  // namespace engine
