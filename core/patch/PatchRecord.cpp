// Reading and writing the patch record.
#include "core/patch/PatchRecord.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/JsonNesting.h"

namespace PavaneGameV2 {

void PatchRecord::SetBundleDownloaded(const std::string& bundleName) {
    // The linear search before the append keeps the list free of duplicates and in order of first
    // arrival; a repeated name changes nothing.
    if (!IsBundleDownloaded(bundleName)) downloadedBundleNames.push_back(bundleName);
}

bool PatchRecord::IsBundleDownloaded(std::string_view bundleName) const {
    return std::find(downloadedBundleNames.begin(), downloadedBundleNames.end(), bundleName) !=
           downloadedBundleNames.end();
}

std::string PatchRecord::ToJson() const {
    // ordered_json keeps members in insertion order; the plain json type would sort them by name
    // and put downloadedBundleNames first.
    nlohmann::ordered_json json;
    json["isDownloadTipEnabled"] = isDownloadTipEnabled;
    json["useLocalServer"] = useLocalServer;
    json["downloadedBundleNames"] = downloadedBundleNames;
    return json.dump(2);
}

std::optional<PatchRecord> PatchRecord::FromJson(std::string_view text, std::string& error) {
    // The record is two levels deep; anything far deeper is refused before it is parsed.
    if (!engine::JsonNestingWithin(text, 8)) {
        error = "the patch record nests too deeply";
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, so
    // the next test covers both bad syntax and a valid non-object such as [1].
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the patch record is no JSON object";
        return std::nullopt;
    }
    PatchRecord record;
    auto readBool = [&json](const char* name, bool& field) {
        auto it = json.find(name);
        if (it == json.end()) return;
        // No conversion is tried: 1 or "true" is not a JSON boolean and leaves the field as it
        // was.
        if (it->is_boolean()) {
            field = it->get<bool>();
        } else {
            engine::LogWarning(std::string("Patch record: \"") + name + "\" is no bool; the default stays");
        }
    };
    readBool("isDownloadTipEnabled", record.isDownloadTipEnabled);
    readBool("useLocalServer", record.useLocalServer);
    if (auto it = json.find("downloadedBundleNames"); it != json.end()) {
        if (it->is_array()) {
            for (const auto& name : *it) {
                // Going through SetBundleDownloaded collapses duplicates in the text: ["a", 5,
                // "b", "a"] gives a, b, with the number skipped silently.
                if (name.is_string()) record.SetBundleDownloaded(name.get<std::string>());
            }
        } else {
            engine::LogWarning("Patch record: \"downloadedBundleNames\" is no list; the default stays");
        }
    }
    return record;
}

}  // namespace PavaneGameV2
