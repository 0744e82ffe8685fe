// CSV line splitting and cell reading.
#include "core/util/CsvHelper.h"

#include <charconv>

#include "core/base/AsciiCase.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

std::vector<std::string> CsvHelper::SmartSplit(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!inQuotes) {
            if (c == '"') {
                inQuotes = true;
            } else if (c == separator) {
                fields.push_back(std::move(field));
                field.clear();
            } else {
                field += c;
            }
        } else if (c == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                inQuotes = false;
            }
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

std::vector<std::string> CsvHelper::ReadAllLines(std::string_view resourcePath) {
    const auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return {};
    const std::string_view trimmed = Pavane::Quillet::Util::TrimAscii(*text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = trimmed.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(trimmed.substr(start));
            return lines;
        }
        lines.emplace_back(trimmed.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<std::int64_t> CsvHelper::GetCellValue(std::string_view cell) {
    std::string digits;
    for (char c : Pavane::Quillet::Util::TrimAscii(cell)) {
        if (c != ',') digits += c;
    }
    std::string_view number = digits;
    const bool plus = !number.empty() && number.front() == '+';
    if (plus) number.remove_prefix(1);
    std::int64_t value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || (plus && (number.front() < '0' || number.front() > '9')) || result.ec != std::errc{} || result.ptr != number.data() + number.size()) {
        engine::LogError("CsvHelper::GetCellValue: not an integer: " + std::string(cell));
        return std::nullopt;
    }
    return value;
}
