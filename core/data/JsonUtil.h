// Typed getters that parse a value's text, file reading and writing, pretty
// printing and merging of JSON trees. The table readers use JsonExtention's
// kind-checked getters; these are for data whose numbers may arrive as text.
//
// An absent node is a null pointer; an absent value is std::nullopt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

class JsonUtil {
public:
    using Json = nlohmann::ordered_json;
    // What SetValue may be handed; only int, text, float, bool and a node are stored.
    using Value = std::variant<int, std::int64_t, float, double, bool, std::string, Json>;

    static Json CreateJsonArray() { return Json::array(); }
    static Json EmptyData() { return Json::object(); }

    // Stores int, text, float, bool and node values under the key; other kinds are ignored.
    static void SetValue(Json& node, std::string_view key, const std::optional<Value>& value);
    // Stores the value under node["data"][key], making "data" first when it is missing.
    static void AddUnderDataNode(Json& node, std::string_view key, const std::optional<Value>& value);

    // The node's text, trimmed, replacing the file. False (logged) when it cannot be written.
    static bool WriteJson(const std::filesystem::path& path, const Json& node, bool prettyPrint = false);
    // The parsed file, or nullopt when it is missing or does not parse (logged).
    static std::optional<Json> ReadJson(const std::filesystem::path& path);
    static std::string GetPrettyPrint(const Json& node) { return node.dump(4); }

    // The child under the key, or null (logged unless ignoreError).
    static const Json* GetJson(const Json* node, std::string_view key, bool ignoreError = false);
    // The child's JSON text, or empty.
    static std::string GetJsonString(const Json* node, std::string_view key, bool ignoreError = false);
    static bool ContainsKey(const Json& node, std::string_view key);
    // The child's plain text form: a number's digits, a text's text, "True"/"False".
    static std::string GetString(const Json* node, std::string_view key, const std::string& defaultValue = "",
                                 bool ignoreError = false);
    static int GetInt(const Json* node, std::string_view key, int defaultValue = 0, bool ignoreError = false);
    static std::int64_t GetLong(const Json* node, std::string_view key, std::int64_t defaultValue = 0,
                                bool ignoreError = false);
    static bool GetBool(const Json* node, std::string_view key, bool defaultValue = false, bool ignoreError = false);
    static float GetFloat(const Json* node, std::string_view key, float defaultValue = 0, bool ignoreError = false);
    static double GetDouble(const Json* node, std::string_view key, double defaultValue = 0,
                            bool ignoreError = false);
    // The child's plain text form when the key is there, else the default; silent.
    static std::string GetStrValue(const Json* node, std::string_view key, const std::string& defaultStr = "");

    // Sets the key in the file's tree and writes the tree back. False when the
    // file is missing, does not parse or cannot be written.
    static bool UpdateValue(const std::filesystem::path& path, std::string_view key, const Json& value);
    // src takes every entry of dst; a key already in src is overridden with a warning.
    static void Union(Json& src, const Json& dst);

    // The plain text form of a node (as GetString gives it).
    static std::string PlainText(const Json& node);
};
