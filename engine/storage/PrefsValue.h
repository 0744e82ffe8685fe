// The values of the preferences store as the front and its writer share them.
#pragma once

#include <string>
#include <unordered_map>
#include <variant>

namespace engine::prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::unordered_map<std::string, Value>;
// Rows whose stored value does not fit their kind, by key: their bytes as text.
using UnreadableRows = std::unordered_map<std::string, std::string>;

// The kind column of the file; its numbers are the variant's indices.
enum class StoredKind : int { Int = 0, Float = 1, String = 2 };

}  // namespace engine::prefs
