// One CSV line split with double-quote rules, a packed text resource read as
// lines, and numeric cells with thousands separators.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvHelper {
public:
    // Always at least one field; quotes may open and close anywhere in a field.
    static std::vector<std::string> SmartSplit(std::string_view line, char separator = ',');
    // The resource's text, trimmed, split at every line feed; empty when the resource is missing.
    static std::vector<std::string> ReadAllLines(std::string_view resourcePath);
    // "1,234" gives 1234; nothing (logged) for a cell that is not an integer.
    static std::optional<std::int64_t> GetCellValue(std::string_view cell);
};

namespace UlvoUtils::Common::File {
using CsvHelper = ::CsvHelper;
}
