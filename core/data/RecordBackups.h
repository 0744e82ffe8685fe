// The backups of stored records that could not be read as they were: each
// under its own key ("<key>", then "<key>_2", "<key>_3" ...; the higher the
// number the newer), never replacing another. They are few and bounded:
// - a text equal to a kept backup is not kept again;
// - at most kKeep are kept; the oldest goes when a new one comes;
// - a text longer than kMaxBytes is kept cut to its first kMaxBytes, so one
//   huge stored field cannot weigh on every later start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class RecordBackups {
public:
    static constexpr std::size_t kKeep = 5;
    static constexpr std::size_t kMaxBytes = 1u << 20;

    // The key the text was kept under, or empty when an equal backup was kept already.
    static std::string Keep(std::string_view key, const std::string& text);
    // The backup keys of `key`, oldest first.
    static std::vector<std::string> Keys(std::string_view key);
};
