#include "core/data/JsonUtil.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/base/AsciiCase.h"
#include "engine/base/Log.h"
#include "engine/storage/JsonNesting.h"

namespace {

using Json = JsonUtil::Json;

// Deeper than any file this game writes or reads.
constexpr int kMaxNesting = 64;

using Pavane::Quillet::Util::AsciiLower;
constexpr auto Trim = Pavane::Quillet::Util::TrimAscii;

void Store(Json& node, std::string_view key, const JsonUtil::Value& value) {
    const std::string k(key);
    if (auto v = std::get_if<int>(&value)) node[k] = *v;
    else if (auto t = std::get_if<std::string>(&value)) node[k] = *t;
    else if (auto f = std::get_if<float>(&value)) node[k] = static_cast<double>(*f);
    else if (auto b = std::get_if<bool>(&value)) node[k] = *b;
    else if (auto j = std::get_if<Json>(&value)) node[k] = *j;
    // longs and doubles are not among the stored kinds
}

bool Stores(const JsonUtil::Value& value) {
    return !std::holds_alternative<std::int64_t>(value) && !std::holds_alternative<double>(value);
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    const std::string trimmed(Trim(text));
    if (trimmed.empty()) return std::nullopt;
    std::istringstream in(trimmed);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    if (in.fail() || !in.eof()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto lower = AsciiLower(std::string(Trim(text)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

template <class T, class Parse>
T Parsed(const Json* node, std::string_view key, T defaultValue, bool ignoreError, Parse parse,
         std::string_view what) {
    const auto text = JsonUtil::GetString(node, key, "", ignoreError);
    if (auto value = parse(text)) return *value;
    if (!ignoreError) engine::LogError(text + std::string(what) + std::string(key));
    return defaultValue;
}

}  // namespace

std::string JsonUtil::PlainText(const Json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_boolean()) return node.get<bool>() ? "True" : "False";
    if (node.is_null()) return "";
    return node.dump();
}

void JsonUtil::SetValue(Json& node, std::string_view key, const std::optional<Value>& value) {
    if (value) Store(node, key, *value);
}

void JsonUtil::AddUnderDataNode(Json& node, std::string_view key, const std::optional<Value>& value) {
    if (!node.is_object() || !node.contains("data")) node["data"] = Json();
    if (value && Stores(*value)) Store(node["data"], key, *value);
}

bool JsonUtil::WriteJson(const std::filesystem::path& path, const Json& node, bool prettyPrint) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Trim(prettyPrint ? node.dump(4) : node.dump());
    out.close();
    if (!out) {
        engine::LogError("JsonUtil could not write " + path.filename().string());
        return false;
    }
    return true;
}

std::optional<Json> JsonUtil::ReadJson(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The parser recurses once per level: a file nested absurdly deep would run it out of stack.
    if (!engine::JsonNestingWithin(text.str(), kMaxNesting)) {
        engine::LogError("JsonUtil: " + path.filename().string() + " is nested too deeply");
        return std::nullopt;
    }
    auto parsed = Json::parse(Trim(text.str()), nullptr, false);
    if (parsed.is_discarded()) {
        engine::LogError("JsonUtil: " + path.filename().string() + " is not JSON");
        return std::nullopt;
    }
    return parsed;
}

const Json* JsonUtil::GetJson(const Json* node, std::string_view key, bool ignoreError) {
    if (!node) {
        engine::LogError("Json data is null");
        return nullptr;
    }
    if (node->is_object()) {
        auto it = node->find(key);
        if (it != node->end()) return &*it;
    }
    if (!ignoreError) engine::LogError("Json key not found: " + std::string(key));
    return nullptr;
}

std::string JsonUtil::GetJsonString(const Json* node, std::string_view key, bool ignoreError) {
    const Json* child = GetJson(node, key, ignoreError);
    return child ? child->dump() : std::string();
}

bool JsonUtil::ContainsKey(const Json& node, std::string_view key) {
    return node.is_object() && node.find(key) != node.end();
}

std::string JsonUtil::GetString(const Json* node, std::string_view key, const std::string& defaultValue,
                                bool ignoreError) {
    if (!node) {
        engine::LogWarning("Json data is null");
        return defaultValue;
    }
    if (node->is_object()) {
        auto it = node->find(key);
        if (it != node->end()) return PlainText(*it);
    }
    if (!ignoreError) engine::LogWarning("Json key not found: " + std::string(key));
    return defaultValue;
}

int JsonUtil::GetInt(const Json* node, std::string_view key, int defaultValue, bool ignoreError) {
    return Parsed(node, key, defaultValue, ignoreError, ParseInteger<int>, " is not a int, key:");
}

std::int64_t JsonUtil::GetLong(const Json* node, std::string_view key, std::int64_t defaultValue,
                               bool ignoreError) {
    return Parsed(node, key, defaultValue, ignoreError, ParseInteger<std::int64_t>, " is not a long, key:");
}

bool JsonUtil::GetBool(const Json* node, std::string_view key, bool defaultValue, bool ignoreError) {
    return Parsed(node, key, defaultValue, ignoreError, ParseBool, " is not a bool, key:");
}

float JsonUtil::GetFloat(const Json* node, std::string_view key, float defaultValue, bool ignoreError) {
    return Parsed(node, key, defaultValue, ignoreError, ParseReal<float>, " is not a float, key:");
}

double JsonUtil::GetDouble(const Json* node, std::string_view key, double defaultValue, bool ignoreError) {
    return Parsed(node, key, defaultValue, ignoreError, ParseReal<double>, " is not a double, key:");
}

std::string JsonUtil::GetStrValue(const Json* node, std::string_view key, const std::string& defaultStr) {
    if (!node || !ContainsKey(*node, key)) return defaultStr;
    return PlainText(node->find(key).value());
}

bool JsonUtil::UpdateValue(const std::filesystem::path& path, std::string_view key, const Json& value) {
    auto tree = ReadJson(path);
    if (!tree) {
        engine::LogWarning("JsonUtil: nothing to update in " + path.filename().string());
        return false;
    }
    (*tree)[std::string(key)] = value;
    return WriteJson(path, *tree);
}

void JsonUtil::Union(Json& src, const Json& dst) {
    if (!dst.is_object()) return;
    for (const auto& item : dst.items()) {
        if (ContainsKey(src, item.key()))
            engine::LogWarning("Duplicated key [" + item.key() + "], Override!");
        src[item.key()] = item.value();
    }
}
