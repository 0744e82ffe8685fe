// Field-by-field reading of JSON objects into records, strict or repairing.
#include "core/data/RecordReader.h"

#include <cmath>
#include <cstdint>

namespace {

// Reads fields of one JSON object into caller variables, checking kind and range before assigning,
// so a refused value leaves the variable as it was. The field readers fetch through Value and
// report through Fail, where the mode decides whether a fault becomes a repair note or the error.
// Once the error is set, Value answers null and the remaining reads do nothing. Nested objects get
// their own reader, whose outcome must be handed back with Absorb.
template <class T>
std::string RangeText(const RecordReader::Range<T>& range) {
    auto number = [](T v) {
        if constexpr (std::is_floating_point_v<T>) {
            // std::to_string gives six decimals: 3.5 becomes "3.500000" and is cut to "3.5"; 10
            // becomes "10.000000", then "10.", then "10".
            std::string text = std::to_string(v);
            text.erase(text.find_last_not_of('0') + 1);
            if (!text.empty() && text.back() == '.') text.pop_back();
            return text;
        } else {
            return std::to_string(v);
        }
    };
    return "is out of range (" + number(range.min) + " to " + number(range.max) + ")";
}

}  // namespace

// The reader keeps a reference to the object, so the JSON must outlive it.
RecordReader::RecordReader(const Json& object, std::string where, Mode mode)
    : object_(object), where_(std::move(where)), mode_(mode) {
    if (!object_.is_object()) error_ = where_ + " is not an object";
}

RecordReader RecordReader::Nested(const Json& object, std::string_view key) const {
    return RecordReader(object, Where(key), mode_);
}

RecordReader RecordReader::Element(const Json& object, std::string_view key, std::size_t index) const {
    return RecordReader(object, Where(key) + "[" + std::to_string(index) + "]", mode_);
}

// A nested error becomes this reader's error even in repair mode, and so ends its reads. Callers
// that want to go on must check nested.Ok() first.
void RecordReader::Absorb(const RecordReader& nested) {
    if (!nested.Ok()) FailNested(nested.Error());
    repairs_.insert(repairs_.end(), nested.repairs_.begin(), nested.repairs_.end());
}

bool RecordReader::IsInt(const Json& value) {
    // Unsigned is tested first because the library also calls unsigned numbers integers;
    // 18446744073709551615 read as a signed 64-bit value would become -1 and pass.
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
    std::string message = Where(key);
    message += ' ';
    message += what;
    if (mode_ == Mode::Repair) {
        repairs_.push_back(std::move(message));
        return;
    }
    // The first fault wins, so the message names the field where the read stopped.
    if (error_.empty()) error_ = std::move(message);
}

const RecordReader::Json* RecordReader::Value(std::string_view key) const {
    // This also keeps find away from a value that is not an object, since the constructor has set
    // the error by then.
    if (!Ok()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void RecordReader::Int(std::string_view key, int& out, IntRange range) {
    const Json* value = Value(key);
    if (!value) return;
    if (!IsInt(*value)) return Fail(key, "is not a 32-bit integer");
    const int v = value->get<int>();
    if (v < range.min || v > range.max) return Fail(key, RangeText(range));
    out = v;
}

void RecordReader::Bool(std::string_view key, bool& out) {
    const Json* value = Value(key);
    if (!value) return;
    if (!value->is_boolean()) return Fail(key, "is not a boolean");
    out = value->get<bool>();
}

void RecordReader::Float(std::string_view key, float& out, Range<float> range) {
    const Json* value = Value(key);
    if (!value) return;
    if (!value->is_number()) return Fail(key, "is not a number");
    // Compared as double before narrowing, so 1e39, too large for a float, is refused by the
    // default range.
    const double v = value->get<double>();
    if (!std::isfinite(v) || v < double(range.min) || v > double(range.max)) return Fail(key, RangeText(range));
    out = static_cast<float>(v);
}

void RecordReader::Text(std::string_view key, std::string& out, std::size_t maxLength) {
    const Json* value = Value(key);
    if (!value) return;
    if (value->is_null()) {
        out.clear();
        return;
    }
    if (!value->is_string()) return Fail(key, "is not a text");
    const auto& text = value->get_ref<const Json::string_t&>();
    // The limit counts bytes, not characters, so accented text reaches it sooner.
    if (text.size() > maxLength) return Fail(key, "is longer than " + std::to_string(maxLength) + " bytes");
    out = text;
}

void RecordReader::IntList(std::string_view key, std::vector<int>& out, IntRange range, std::size_t maxCount,
                           ListFault fault) {
    const Json* value = Value(key);
    if (!value) return;
    if (value->is_null()) {
        out.clear();
        return;
    }
    if (!value->is_array()) return Fail(key, "is not an array");
    if (value->size() > maxCount) return Fail(key, "holds more than " + std::to_string(maxCount) + " elements");
    // Collected apart and moved at the end, so a list refused halfway leaves out unchanged.
    std::vector<int> list;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& element = (*value)[i];
        std::string fault_text;
        if (!IsInt(element)) {
            fault_text = "is not a 32-bit integer";
        } else if (const int v = element.get<int>(); v < range.min || v > range.max) {
            fault_text = RangeText(range);
        } else {
            list.push_back(v);
            continue;
        }
        const std::string name = std::string(key) + "[" + std::to_string(i) + "]";
        // With ListFault::Element in repair mode, [4, "x", 9] gives {4, 9} and a note for element
        // 1. Otherwise the first bad element refuses the whole list and out keeps its old content.
        if (fault == ListFault::Element && mode_ == Mode::Repair) {
            Fail(name, fault_text + "; the element is dropped");
            continue;
        }
        return Fail(name, fault_text);
    }
    out = std::move(list);
}
