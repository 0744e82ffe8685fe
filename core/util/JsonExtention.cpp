// Forgiving JSON accessors: fixed warnings and defaults instead of failures.
#include "core/util/JsonExtention.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace {

using Json = JsonExtention::Json;

constexpr std::string_view kNull = "The jsondata is null";
constexpr std::string_view kNoKey = "The jsondata dont have key:";

void Warn(std::string_view text) { engine::LogWarning(text); }

void Warn(std::string_view text, std::string_view key) {
    std::string line(text);
    line += key;
    engine::LogWarning(line);
}

bool IsInt(const Json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return false;
}

bool IsLong(const Json& j) {
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max());
    return j.is_number_integer();
}

// Looks the key up the way every guarded getter does; null when the key is
// missing (after its warning). An empty key answers the node itself.
const Json* FindValue(const Json* node, std::string_view key, bool require) {
    if (!node) {
        if (require) Warn(kNull);
        return nullptr;
    }
    if (key.empty()) return node;
    if (node->is_object()) {
        auto it = node->find(key);
        if (it != node->end()) return &*it;
    }
    if (require) Warn(kNoKey, key);
    return nullptr;
}

std::string DoubleText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "NaN";
    return std::string(buffer, end);
}

}  // namespace

std::string JsonExtention::PlainText(const Json& node) {
    switch (node.type()) {
    case Json::value_t::string: return node.get<std::string>();
    case Json::value_t::boolean: return node.get<bool>() ? "True" : "False";
    case Json::value_t::number_integer: return std::to_string(node.get<std::int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(node.get<std::uint64_t>());
    case Json::value_t::number_float: return DoubleText(node.get<double>());
    case Json::value_t::null: return "";
    default: return node.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

void JsonExtention::WarnNotObject(const Json& node) {
    Warn("The jsondata is not an object:", node.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonExtention::WarnBadItem(const std::string& key, const char* why) {
    engine::LogWarning("The jsondata item cannot be mapped:" + key + " (" + why + ")");
}

// ---- guarded getters ----

int JsonExtention::GetInt(const Json* node, std::string_view key, bool require, int defaultValue) {
    const Json* value = FindValue(node, key, require);
    if (!value) return defaultValue;
    if (IsInt(*value)) return value->get<int>();
    if (require) Warn("The jsondata is not int:", key);
    return defaultValue;
}

std::int64_t JsonExtention::GetLong(const Json* node, std::string_view key, bool require) {
    const Json* value = FindValue(node, key, require);
    if (!value) return 0;
    if (IsLong(*value)) return value->get<std::int64_t>();
    if (require) Warn("The jsondata is not long:", key);
    return 0;
}

bool JsonExtention::GetBool(const Json* node, std::string_view key, bool require, bool defaultValue) {
    const Json* value = FindValue(node, key, require);
    if (!value) return defaultValue;
    if (value->is_boolean()) return value->get<bool>();
    if (require) Warn("The jsondata is not bool:", key);
    return defaultValue;
}

std::string JsonExtention::GetString(const Json* node, std::string_view key, bool require,
                                     const std::string& defaultValue) {
    const Json* value = FindValue(node, key, require);
    if (!value) return defaultValue;
    if (value->is_string()) return value->get<std::string>();
    Warn("The jsondata is not string:", key);
    if (value->is_null()) return defaultValue;
    return PlainText(*value);
}

float JsonExtention::GetFloat(const Json* node, std::string_view key) {
    const Json* value = FindValue(node, key, true);
    if (!value) return 0.0f;
    if (value->is_number_float() || IsInt(*value)) return static_cast<float>(value->get<double>());
    Warn("The jsondata is not double:", key);
    return 0.0f;
}

const Json* JsonExtention::GetNode(const Json* node, std::string_view key, bool require) {
    return FindValue(node, key, require);
}

bool JsonExtention::ContainsKey(const Json* node, std::string_view key) {
    if (!node) {
        Warn(kNull);
        return false;
    }
    return node->is_object() && node->contains(key);
}

// ---- conversions of the node itself ----

int JsonExtention::ToInt(const Json* node) {
    if (!node) {
        Warn(kNull);
        return 0;
    }
    return GetInt(node, "", true, 0);
}

std::string JsonExtention::ToStr(const Json* node) {
    if (!node) {
        Warn(kNull);
        return "";
    }
    return PlainText(*node);
}

double JsonExtention::ToDouble(const Json* node) {
    if (!node) {
        Warn(kNull);
        return 0.0;
    }
    if (node->is_number()) return node->get<double>();
    Warn("The jsondata is not double:", "");
    return 0.0;
}

float JsonExtention::ToFloat(const Json* node) { return static_cast<float>(ToDouble(node)); }

const Json* JsonExtention::GetArrayMember(const Json* node, int index) {
    if (!node) {
        Warn(kNull);
        return nullptr;
    }
    if (!node->is_array() || index < 0 || std::size_t(index) >= node->size()) return nullptr;
    return &(*node)[std::size_t(index)];
}

// ---- arrays ----

int JsonExtention::FindIndex(const Json* node, const Condition& condition) {
    if (!node) {
        Warn(kNull);
        return -1;
    }
    if (!node->is_array()) return -1;
    for (std::size_t i = 0; i < node->size(); ++i)
        if (condition((*node)[i])) return static_cast<int>(i);
    return -1;
}

const Json* JsonExtention::Find(const Json* node, const Condition& condition) {
    if (!node) {
        Warn(kNull);
        return nullptr;
    }
    if (!node->is_array()) {
        Warn("The jsondata is not a Array:", node->dump(-1, ' ', false, Json::error_handler_t::replace));
        return nullptr;
    }
    for (const auto& element : *node)
        if (condition(element)) return &element;
    return nullptr;
}

std::optional<Json> JsonExtention::FindAll(const Json* node, const Condition& condition) {
    if (!node) {
        Warn(kNull);
        return std::nullopt;
    }
    if (!node->is_array()) return std::nullopt;
    Json result = Json::array();
    for (const auto& element : *node)
        if (condition(element)) result.push_back(element);
    return result;
}

std::optional<Json> JsonExtention::RemoveAll(const Json* node, const Condition& condition) {
    if (!node) {
        Warn(kNull);
        return std::nullopt;
    }
    if (!node->is_array()) return *node;
    Json result = Json::array();
    for (const auto& element : *node)
        if (!condition(element)) result.push_back(element);
    return result;
}

std::optional<Json> JsonExtention::Remove(const Json* node, const Json& item) {
    return RemoveAll(node, [&item](const Json& element) { return element == item; });
}

std::optional<Json> JsonExtention::RemoveAt(const Json* node, int index) {
    if (!node) {
        Warn(kNull);
        return std::nullopt;
    }
    if (!node->is_array()) return *node;
    Json result = Json::array();
    for (std::size_t i = 0; i < node->size(); ++i)
        if (index < 0 || i != std::size_t(index)) result.push_back((*node)[i]);
    return result;
}

int JsonExtention::ArrAdd(Json* node, const Json& child) {
    if (!node) {
        Warn(kNull);
        return -1;
    }
    if (!node->is_array()) {
        Warn("The jsondata is not array");
        return -1;
    }
    node->push_back(child);
    return static_cast<int>(node->size());
}

// ---- writes ----

namespace {

template <class T>
int Store(Json* node, std::string_view key, T&& value) {
    if (!node) {
        Warn(kNull);
        return -1;
    }
    if (!node->is_object() && !node->is_null()) {
        Warn("The jsondata is not an object:", key);
        return -1;
    }
    (*node)[std::string(key)] = std::forward<T>(value);
    return 0;
}

}  // namespace

int JsonExtention::SetValue(Json* node, std::string_view key, const std::string& value) {
    return Store(node, key, value);
}
int JsonExtention::SetValue(Json* node, std::string_view key, const char* value) {
    return Store(node, key, std::string(value ? value : ""));
}
int JsonExtention::SetValue(Json* node, std::string_view key, bool value) { return Store(node, key, value); }
int JsonExtention::SetValue(Json* node, std::string_view key, int value) { return Store(node, key, value); }
int JsonExtention::SetValue(Json* node, std::string_view key, std::int64_t value) {
    return Store(node, key, value);
}
int JsonExtention::SetValue(Json* node, std::string_view key, const Json& value) {
    return Store(node, key, value);
}

int JsonExtention::SetValue(Json* node, std::string_view key, double value, std::string_view type) {
    if (!node) {
        Warn(kNull);
        return -1;
    }
    // Truncation toward zero, held inside the target range so that a huge or
    // non-finite double cannot overflow the conversion.
    auto truncated = [value](double lo, double hi) {
        if (std::isnan(value)) return 0.0;
        return std::trunc(std::clamp(value, lo, hi));
    };
    if (type == "int")
        return Store(node, key,
                     static_cast<int>(truncated(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    if (type == "long")
        return Store(node, key, static_cast<std::int64_t>(truncated(-9223372036854774784.0, 9223372036854774784.0)));
    if (type == "float") return Store(node, key, static_cast<double>(static_cast<float>(value)));
    if (type == "double") return Store(node, key, value);
    Warn("The value unknown: ", DoubleText(value));
    return 0;
}
