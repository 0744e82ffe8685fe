// Strict, field-by-field reading of JSON objects into records.
#include "core/data/RecordReader.h"

#include <cstdint>
#include <limits>

RecordReader::RecordReader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) error_ = where_ + " is not an object";
}

bool RecordReader::IsInt(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return false;
}

std::string RecordReader::Where(std::string_view key) const {
    std::string text = where_;
    text += '.';
    text += key;
    return text;
}

void RecordReader::Fail(std::string_view key, std::string_view what) {
    if (!error_.empty()) return;
    error_ = Where(key);
    error_ += ' ';
    error_ += what;
}

const RecordReader::Json* RecordReader::Value(std::string_view key) const {
    if (!Ok()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void RecordReader::Int(std::string_view key, int& out) {
    const Json* value = Value(key);
    if (!value) return;
    if (!IsInt(*value)) return Fail(key, "is not a 32-bit integer");
    out = value->get<int>();
}

void RecordReader::Bool(std::string_view key, bool& out) {
    const Json* value = Value(key);
    if (!value) return;
    if (!value->is_boolean()) return Fail(key, "is not a boolean");
    out = value->get<bool>();
}

void RecordReader::Float(std::string_view key, float& out) {
    const Json* value = Value(key);
    if (!value) return;
    if (!value->is_number()) return Fail(key, "is not a number");
    out = static_cast<float>(value->get<double>());
}

void RecordReader::Text(std::string_view key, std::string& out) {
    const Json* value = Value(key);
    if (!value) return;
    if (value->is_null()) {
        out.clear();
        return;
    }
    if (!value->is_string()) return Fail(key, "is not a text");
    out = value->get<std::string>();
}

void RecordReader::IntList(std::string_view key, std::vector<int>& out) {
    const Json* value = Value(key);
    if (!value) return;
    if (value->is_null()) {
        out.clear();
        return;
    }
    if (!value->is_array()) return Fail(key, "is not an array");
    std::vector<int> list;
    for (const auto& element : *value) {
        if (!IsInt(element)) return Fail(key, "holds an element that is not a 32-bit integer");
        list.push_back(element.get<int>());
    }
    out = std::move(list);
}
