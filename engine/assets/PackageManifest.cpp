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

// Accepts exactly 64 characters with letters in lower case only, the form Sha256::HexDigest
// writes; a digest containing A to F is refused.
bool IsHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string PackageManifest::VersionFileName(std::string_view package) { return std::string(package) + ".version"; }

// Package "BgResources" with version "V3" gives "BgResources_V3.json".
std::string PackageManifest::ManifestFileName(std::string_view package, std::string_view version) {
    return std::string(package) + "_" + std::string(version) + ".json";
}

// Faults of the document as a whole return null and set `error`; a fault in one entry only drops
// that entry. A returned manifest may therefore hold fewer assets than the text lists, or none. On
// success `error` is left untouched.
std::optional<PackageManifest> PackageManifest::Parse(std::string_view json, std::string& error) {
    // A manifest is three levels deep; one nested far deeper is refused unparsed.
    if (!JsonNestingWithin(json, 8)) {
        error = "manifest nests too deeply";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of a throw.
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
    // Both keys are optional and leave their field empty when absent, but a value of another type
    // refuses the whole manifest.
    for (auto [key, field] : {std::pair{"package", &manifest.package}, std::pair{"version", &manifest.version}}) {
        const auto it = root.find(key);
        if (it == root.end()) continue;
        if (!it->is_string()) {
            error = std::string("manifest \"") + key + "\" is not a text";
            return std::nullopt;
        }
        *field = it->get<std::string>();
    }

    // A hostile or broken manifest may hold any number of bad entries: each
    // kind of fault is one line with its count and its first example.
    struct Fault {
        const char* what;
        std::size_t count = 0;
        std::string first;
    };
    Fault notObject{"entries are not objects; dropped", 0, {}};
    Fault unsafe{"entries have an unsafe name; refused", 0, {}};
    Fault incomplete{"entries lack a size or SHA-256; dropped", 0, {}};
    Fault duplicate{"entries repeat an earlier name; the first is kept", 0, {}};
    // Stores an example only while the count is still 0; later faults of the same kind just raise
    // the count.
    auto note = [](Fault& fault, std::string example) {
        if (fault.count++ == 0) fault.first = std::move(example);
    };

    // Holds the names of accepted entries only: a "cat_01" without a size does not block a
    // complete "cat_01" later in the list.
    std::unordered_set<std::string> names;
    for (const auto& item : *assets) {
        if (!item.is_object()) {
            note(notObject, {});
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
        // Negative and fractional numbers fail this test, so the conversion to 64 bits cannot
        // wrap; 0 passes.
        const bool sizeOk = size != item.end() && size->is_number_unsigned();
        if (sizeOk) entry.size = size->get<std::uint64_t>();
        // The bundle must pass the same check as the name. The quoted texts have just failed it
        // and may be long, so each is cut to 80 bytes.
        if (!IsSafeAssetName(entry.name) || !IsSafeAssetName(entry.bundle)) {
            note(unsafe, "\"" + entry.name.substr(0, 80) + "\" / \"" + entry.bundle.substr(0, 80) + "\"");
            continue;
        }
        if (!sizeOk || !IsHexDigest(entry.sha256)) {
            note(incomplete, "\"" + entry.name + "\"");
            continue;
        }
        // The set keeps its own copy of the name, so the entry can be moved into the list
        // afterwards.
        if (!names.insert(entry.name).second) {
            note(duplicate, "\"" + entry.name + "\"");
            continue;
        }
        manifest.assets.push_back(std::move(entry));
    }
    for (const Fault* fault : {&notObject, &unsafe, &incomplete, &duplicate}) {
        if (fault->count == 0) continue;
        LogError("Asset manifest: " + std::to_string(fault->count) + " " + fault->what +
                 (fault->first.empty() ? std::string() : " (the first: " + fault->first + ")"));
    }
    return manifest;
}

// The ordered JSON type keeps keys in the order they are added; the plain one would sort them and
// put "assets" first. Entries are written as they stand, without the checks that Parse makes.
std::string PackageManifest::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : assets) {
        list.push_back({{"name", entry.name}, {"bundle", entry.bundle}, {"size", entry.size}, {"sha256", entry.sha256}});
    }
    nlohmann::ordered_json root = {{"package", package}, {"version", version}, {"assets", std::move(list)}};
    return root.dump(2) + "\n";
}

// Linear search that returns the first match. The pointer leads into `assets`, so it holds only
// until that vector changes or the manifest goes away.
const ManifestEntry* PackageManifest::Find(std::string_view assetName) const {
    auto found = std::find_if(assets.begin(), assets.end(), [&](const auto& e) { return e.name == assetName; });
    return found == assets.end() ? nullptr : &*found;
}

}  // namespace engine
