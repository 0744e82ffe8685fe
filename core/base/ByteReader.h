// Reads lines, key=value files and CSV records (quoted, multi-line fields)
// from raw bytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/BetterList.h"

namespace Pavane::Quillet::Base {

class ByteReader {
public:
    explicit ByteReader(std::string bytes);
    // The bytes of a packed text resource (none when it is missing).
    static ByteReader FromResource(std::string_view resourcePath);
    // The whole file at the path; nothing when it cannot be read.
    static std::optional<ByteReader> Open(const std::filesystem::path& path);

    bool canRead() const;

    // The next line without its line end, empty lines skipped; nothing at the end.
    std::optional<std::string> ReadLine();
    // With skipEmptyLines, every byte below 0x20 before the line is passed over.
    std::optional<std::string> ReadLine(bool skipEmptyLines);

    // key=value lines; "//" lines are comments; a later key replaces an earlier one.
    std::map<std::string, std::string> ReadDictionary();

    // The next record's fields, in the row list shared by every reader (valid
    // until the next ReadCSV, which clears it and reuses its storage); nothing
    // at the end of the data.
    const BetterList<std::string>* ReadCSV();
    // The fields of a row list as a plain vector.
    static std::vector<std::string> Fields(const BetterList<std::string>& row);

private:
    std::string mBuffer;
    std::size_t mOffset = 0;
    static BetterList<std::string> mTemp;
};

}  // namespace Pavane::Quillet::Base
