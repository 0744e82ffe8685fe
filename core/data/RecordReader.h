// Strict reading of one JSON object into a record: a key that names a field
// replaces it, a missing key keeps the default, an unknown key is skipped, and
// a value of the wrong kind stops the read with a message naming the field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class RecordReader {
public:
    using Json = nlohmann::ordered_json;

    // `where` names the object in messages ("USER_SAVE", "LevelConfig.level[3]").
    RecordReader(const Json& object, std::string where);

    // Each replaces `out` when the key is present; null counts as absent for the
    // kinds that have an empty form (text, lists), and as wrong for the rest.
    void Int(std::string_view key, int& out);
    void Bool(std::string_view key, bool& out);
    void Float(std::string_view key, float& out);
    void Text(std::string_view key, std::string& out);
    void IntList(std::string_view key, std::vector<int>& out);

    template <class E>
    void Enum(std::string_view key, E& out) {
        int value = static_cast<int>(out);
        Int(key, value);
        out = static_cast<E>(value);
    }
    template <class E>
    void EnumList(std::string_view key, std::vector<E>& out) {
        std::vector<int> values;
        for (E e : out) values.push_back(static_cast<int>(e));
        IntList(key, values);
        out.clear();
        for (int v : values) out.push_back(static_cast<E>(v));
    }

    // The present value under the key, or null when the key is missing or the
    // read has already failed.
    const Json* Value(std::string_view key) const;
    // Stops the read with a message about the field.
    void Fail(std::string_view key, std::string_view what);
    // Stops the read with the message of a nested record.
    void FailNested(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    std::string Where(std::string_view key) const;
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    // Shared kind tests.
    static bool IsInt(const Json& value);

private:
    const Json& object_;
    std::string where_;
    std::string error_;
};
