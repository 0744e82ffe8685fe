// A package version's manifest: every asset with its bundle file, the bundle's
// size and SHA-256. The host serves it as JSON:
//   { "package": "BgResources", "version": "V3",
//     "assets": [ { "name": "cat_01", "bundle": "cat_01.bundle",
//                   "size": 48213, "sha256": "<64 hex digits>" } ] }
// Beside it the host serves "<package>.version" (the current version as text)
// and the bundle files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ManifestEntry {
    std::string name;
    std::string bundle;
    std::uint64_t size = 0;
    std::string sha256;
};

class PackageManifest {
public:
    // Null with `error` when the text is no manifest. Single entries with an
    // unsafe name, bundle file or digest are dropped with a logged error.
    static std::optional<PackageManifest> Parse(std::string_view json, std::string& error);
    std::string ToJson() const;

    static std::string VersionFileName(std::string_view package);
    static std::string ManifestFileName(std::string_view package, std::string_view version);

    const ManifestEntry* Find(std::string_view assetName) const;

    std::string package;
    std::string version;
    std::vector<ManifestEntry> assets;
};

}  // namespace engine
