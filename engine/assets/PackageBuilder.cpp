// Writes the version file, the manifest and the bundles of one version.
#include "engine/assets/PackageBuilder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/assets/AssetName.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/Sha256.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Build turns each photo of a folder into a scrambled bundle named after the file's stem, and
// records its size and digest in the manifest. It checks the names first, then writes the bundles,
// the manifest and last the version file. Photos with an unsafe or repeated name are logged and
// skipped, while a read or write error ends the build through Failure.
bool IsPhoto(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

bool ReadFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write error that shows up only then still counts in
    // the result.
    out.close();
    return static_cast<bool>(out);
}

PackageBuildResult Failure(std::string error) {
    LogError("Package builder: " + error);
    PackageBuildResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

PackageBuildResult PackageBuilder::Build(const PackageBuildOptions& options) {
    if (!IsSafeAssetName(options.package)) return Failure("unsafe package name \"" + options.package + "\"");
    if (!options.version.empty() && !IsSafeAssetName(options.version)) {
        return Failure("unsafe version \"" + options.version + "\"");
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.photoFolder, ec)) {
        return Failure("no photo folder " + options.photoFolder.string());
    }
    // The set sorts the paths, so the order in which the folder is listed affects neither the
    // manifest nor the content hash.
    std::set<std::filesystem::path> photos;
    for (const auto& item : std::filesystem::directory_iterator(options.photoFolder, ec)) {
        if (item.is_regular_file() && IsPhoto(item.path())) photos.insert(item.path());
    }
    std::filesystem::create_directories(options.outputFolder, ec);
    if (ec) return Failure("cannot create " + options.outputFolder.string());

    PackageManifest manifest;
    manifest.package = options.package;
    Sha256 contentHash;
    for (const auto& photo : photos) {
        const std::string name = photo.stem().string();
        if (!IsSafeAssetName(name)) {
            LogError("Package builder: skipped " + photo.filename().string() + ": unsafe asset name");
            continue;
        }
        // Assets are keyed by stem, so "a.jpg" and "a.png" collide; the first in sorted order,
        // "a.jpg", is kept.
        if (manifest.Find(name)) {
            LogError("Package builder: skipped " + photo.filename().string() + ": asset \"" + name + "\" exists");
            continue;
        }
        std::string bytes;
        if (!ReadFile(photo, bytes)) return Failure("cannot read " + photo.string());
        const std::string bundle = BundleFormat::Encode(bytes, options.scrambleKey, BundleFormat::NonceFor(name));
        // Size and digest cover the whole encoded bundle, header included, because FileCheck
        // compares them with the file as downloaded. A 2500-byte photo is listed with 2516 bytes.
        ManifestEntry entry{name, name + ".bundle", bundle.size(), Sha256::Hex(bundle)};
        if (!WriteFile(options.outputFolder / entry.bundle, bundle)) return Failure("cannot write " + entry.bundle);
        contentHash.Update(entry.name + ":" + entry.sha256 + ";");
        manifest.assets.push_back(std::move(entry));
    }
    // Without a given version, the first 16 of the 64 hex digits of the content hash serve as one.
    // The same names, photos and key give the same version again, and a changed photo gives a new
    // one.
    manifest.version = options.version.empty() ? contentHash.HexDigest().substr(0, 16) : options.version;

    // The operands run left to right and stop at the first failure, so the version file is written
    // only once the manifest it points to has been stored.
    if (!WriteFile(options.outputFolder / PackageManifest::ManifestFileName(manifest.package, manifest.version),
                   manifest.ToJson()) ||
        !WriteFile(options.outputFolder / PackageManifest::VersionFileName(manifest.package), manifest.version + "\n")) {
        return Failure("cannot write the manifest or version file");
    }
    PackageBuildResult result;
    result.ok = true;
    result.version = manifest.version;
    result.assetCount = static_cast<int>(manifest.assets.size());
    return result;
}

}  // namespace engine
