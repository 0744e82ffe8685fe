// Reads a file of JSON lines (one object per line) for tests; a missing file
// reads as no lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

inline std::vector<nlohmann::ordered_json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

inline std::vector<std::string> EventNames(const std::vector<nlohmann::ordered_json>& records) {
    std::vector<std::string> names;
    for (const auto& r : records) names.push_back(r.value("event", ""));
    return names;
}

}  // namespace test
