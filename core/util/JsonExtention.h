// Forgiving accessors over parsed JSON trees (tables, indexes, the save check):
// each checks the node, the key and the value's kind, and otherwise logs a
// fixed warning and answers a default instead of failing.
//
// An absent node is a null pointer. "int" means an integer that fits in 32
// bits; a wider integer is a "long".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class JsonExtention {
public:
    using Json = nlohmann::ordered_json;
    using Condition = std::function<bool(const Json&)>;

    // ---- guarded getters ----
    static int GetInt(const Json* node, std::string_view key, bool require = true, int defaultValue = 0);
    static std::int64_t GetLong(const Json* node, std::string_view key, bool require = true);
    static bool GetBool(const Json* node, std::string_view key, bool require = true, bool defaultValue = false);
    // A present value of another kind always warns and answers its plain text form.
    static std::string GetString(const Json* node, std::string_view key, bool require = true,
                                 const std::string& defaultValue = "");
    static float GetFloat(const Json* node, std::string_view key);
    // The child under the key (any kind), the node itself for an empty key, else null.
    static const Json* GetNode(const Json* node, std::string_view key, bool require = true);
    static bool ContainsKey(const Json* node, std::string_view key);

    static int GetInt(const Json& node, std::string_view key, bool require = true, int defaultValue = 0) {
        return GetInt(&node, key, require, defaultValue);
    }
    static std::int64_t GetLong(const Json& node, std::string_view key, bool require = true) {
        return GetLong(&node, key, require);
    }
    static bool GetBool(const Json& node, std::string_view key, bool require = true, bool defaultValue = false) {
        return GetBool(&node, key, require, defaultValue);
    }
    static std::string GetString(const Json& node, std::string_view key, bool require = true,
                                 const std::string& defaultValue = "") {
        return GetString(&node, key, require, defaultValue);
    }
    static float GetFloat(const Json& node, std::string_view key) { return GetFloat(&node, key); }
    static const Json* GetNode(const Json& node, std::string_view key, bool require = true) {
        return GetNode(&node, key, require);
    }
    static bool ContainsKey(const Json& node, std::string_view key) { return ContainsKey(&node, key); }

    // ---- conversions of the node itself ----
    static int ToInt(const Json* node);
    static std::string ToStr(const Json* node);
    static double ToDouble(const Json* node);
    static float ToFloat(const Json* node);
    static const Json* GetArrayMember(const Json* node, int index);

    // The values of an object node, in key order, each mapped to T.
    template <class T>
    static std::vector<T> ToList(const Json* node) {
        std::vector<T> result;
        if (!node || node->is_null()) return result;
        if (!node->is_object()) {
            WarnNotObject(*node);
            return result;
        }
        for (const auto& item : node->items()) {
            try {
                result.push_back(item.value().template get<T>());
            } catch (const nlohmann::json::exception& e) {
                WarnBadItem(item.key(), e.what());
            }
        }
        return result;
    }

    // ---- arrays: results are new arrays; the input is never changed ----
    static int FindIndex(const Json* node, const Condition& condition);
    static const Json* Find(const Json* node, const Condition& condition);
    static std::optional<Json> FindAll(const Json* node, const Condition& condition);
    static std::optional<Json> Remove(const Json* node, const Json& item);
    static std::optional<Json> RemoveAll(const Json* node, const Condition& condition);
    static std::optional<Json> RemoveAt(const Json* node, int index);
    // Appends to an array node: the new element count, or -1.
    static int ArrAdd(Json* node, const Json& child);

    // ---- writes: 0 when handled, -1 for an absent node ----
    static int SetValue(Json* node, std::string_view key, const std::string& value);
    static int SetValue(Json* node, std::string_view key, const char* value);
    static int SetValue(Json* node, std::string_view key, bool value);
    static int SetValue(Json* node, std::string_view key, int value);
    static int SetValue(Json* node, std::string_view key, std::int64_t value);
    static int SetValue(Json* node, std::string_view key, const Json& value);
    // A double is stored by `type`: "int", "float", "long" or "double"; any
    // other type logs "The value unknown: " and stores nothing.
    static int SetValue(Json* node, std::string_view key, double value, std::string_view type = "");

    // The plain text form: a number's digits, a text's text, "True"/"False".
    static std::string PlainText(const Json& node);

private:
    static void WarnNotObject(const Json& node);
    static void WarnBadItem(const std::string& key, const char* why);
};
