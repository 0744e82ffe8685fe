// The patch system's small record in the preferences store ("PATCH_SYSTEM"),
// kept as indented JSON:
//   { "isDownloadTipEnabled": true, "useLocalServer": false, "downloadedBundleNames": [] }
// A member that is absent (or of another JSON type) keeps its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PavaneGameV2 {

struct PatchRecord {
    bool isDownloadTipEnabled = true;
    bool useLocalServer = false;
    // No duplicates.
    std::vector<std::string> downloadedBundleNames;

    // Appends the name when the list lacks it.
    void SetBundleDownloaded(const std::string& bundleName);
    bool IsBundleDownloaded(std::string_view bundleName) const;

    // Two spaces per level, members in the order above.
    std::string ToJson() const;
    // Null (with `error`) when the text is no JSON object.
    static std::optional<PatchRecord> FromJson(std::string_view text, std::string& error);

    bool operator==(const PatchRecord&) const = default;
};

}  // namespace PavaneGameV2
