// Manifest JSON reading and writing, with the checks on every entry.
#include "engine/assets/PackageManifest.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetName.h"
#include "engine/base/Log.h"
#include "engine/storage/JsonNesting.h"

namespace engine {

namespace {

bool IsHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string PackageManifest::VersionFileName(std::string_view package) { return std::string(package) + ".version"; }

std::string PackageManifest::ManifestFileName(std::string_view package, std::string_view version) {
    return std::string(package) + "_" + std::string(version) + ".json";
}

std::optional<PackageManifest> PackageManifest::Parse(std::string_view json, std::string& error) {
    // A manifest is three levels deep; one nested far deeper is refused unparsed.
    if (!JsonNestingWithin(json, 8)) {
        error = "manifest nests too deeply";
        return std::nullopt;
    }
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "manifest is not a JSON object";
        return std::nullopt;
    }
    const auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_array()) {
        error = "manifest has no asset list";
        return std::nullopt;
    }
    PackageManifest manifest;
    for (auto [key, field] : {std::pair{"package", &manifest.package}, std::pair{"version", &manifest.version}}) {
        const auto it = root.find(key);
        if (it == root.end()) continue;
        if (!it->is_string()) {
            error = std::string("manifest \"") + key + "\" is not a text";
            return std::nullopt;
        }
        *field = it->get<std::string>();
    }

    std::unordered_set<std::string> names;
    for (const auto& item : *assets) {
        if (!item.is_object()) {
            LogError("Asset manifest: an entry is not an object; dropped");
            continue;
        }
        ManifestEntry entry;
        const auto name = item.find("name");
        const auto bundle = item.find("bundle");
        const auto size = item.find("size");
        const auto sha = item.find("sha256");
        if (name != item.end() && name->is_string()) entry.name = name->get<std::string>();
        if (bundle != item.end() && bundle->is_string()) entry.bundle = bundle->get<std::string>();
        if (sha != item.end() && sha->is_string()) entry.sha256 = sha->get<std::string>();
        const bool sizeOk = size != item.end() && size->is_number_unsigned();
        if (sizeOk) entry.size = size->get<std::uint64_t>();
        if (!IsSafeAssetName(entry.name) || !IsSafeAssetName(entry.bundle)) {
            LogError("Asset manifest: refused entry with unsafe name \"" + entry.name + "\" / \"" + entry.bundle + "\"");
            continue;
        }
        if (!sizeOk || !IsHexDigest(entry.sha256)) {
            LogError("Asset manifest: entry \"" + entry.name + "\" lacks a size or SHA-256; dropped");
            continue;
        }
        if (!names.insert(entry.name).second) {
            LogError("Asset manifest: duplicate entry \"" + entry.name + "\"; the first is kept");
            continue;
        }
        manifest.assets.push_back(std::move(entry));
    }
    return manifest;
}

std::string PackageManifest::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : assets) {
        list.push_back({{"name", entry.name}, {"bundle", entry.bundle}, {"size", entry.size}, {"sha256", entry.sha256}});
    }
    nlohmann::ordered_json root = {{"package", package}, {"version", version}, {"assets", std::move(list)}};
    return root.dump(2) + "\n";
}

const ManifestEntry* PackageManifest::Find(std::string_view assetName) const {
    auto found = std::find_if(assets.begin(), assets.end(), [&](const auto& e) { return e.name == assetName; });
    return found == assets.end() ? nullptr : &*found;
}

}  // namespace engine
