// Field-by-field reading of one JSON object into a record: a key that names a
// field replaces it, a missing key keeps the default, an unknown key is skipped.
//
// A value of the wrong kind, or outside the range a field is read with, is a
// fault. A strict reader (the packed tables) stops at the first fault with a
// message naming the field. A repairing reader (the player's stored record)
// keeps the field's default, notes the fault by name in Repairs() and reads on,
// so one bad field never costs the others.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The values a field may hold, both ends included.
template <class T>
struct ValueRange {
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
};

class RecordReader {
public:
    using Json = nlohmann::ordered_json;
    enum class Mode { Strict, Repair };

    template <class T>
    using Range = ValueRange<T>;
    using IntRange = ValueRange<int>;
    // What a faulty element of a list costs.
    enum class ListFault { WholeList, Element };

    // `where` names the object in messages ("USER_SAVE", "LevelConfig.level[3]").
    // An object that is not an object is an error in either mode.
    RecordReader(const Json& object, std::string where, Mode mode = Mode::Strict);
    // A reader of the nested object under `key`, in this reader's mode.
    RecordReader Nested(const Json& object, std::string_view key) const;
    RecordReader Element(const Json& object, std::string_view key, std::size_t index) const;
    // Takes over a nested reader's error (strict) or repairs (repairing).
    void Absorb(const RecordReader& nested);

    // Each replaces `out` when the key is present; null counts as absent for the
    // kinds that have an empty form (text, lists), and as a fault for the rest.
    void Int(std::string_view key, int& out, IntRange range = {});
    void Bool(std::string_view key, bool& out);
    void Float(std::string_view key, float& out, Range<float> range = {});
    void Text(std::string_view key, std::string& out, std::size_t maxLength = std::string::npos);
    void IntList(std::string_view key, std::vector<int>& out, IntRange range = {},
                 std::size_t maxCount = std::numeric_limits<std::size_t>::max(),
                 ListFault fault = ListFault::WholeList);

    template <class E>
    void Enum(std::string_view key, E& out, IntRange range = {}) {
        int value = static_cast<int>(out);
        Int(key, value, range);
        out = static_cast<E>(value);
    }
    template <class E>
    void EnumList(std::string_view key, std::vector<E>& out, IntRange range = {},
                  std::size_t maxCount = std::numeric_limits<std::size_t>::max(),
                  ListFault fault = ListFault::WholeList) {
        std::vector<int> values;
        for (E e : out) values.push_back(static_cast<int>(e));
        IntList(key, values, range, maxCount, fault);
        out.clear();
        for (int v : values) out.push_back(static_cast<E>(v));
    }

    // The present value under the key, or null when the key is missing or a
    // strict read has already failed.
    const Json* Value(std::string_view key) const;
    // A fault of the field: stops a strict read; a repairing one notes it and goes on.
    void Fail(std::string_view key, std::string_view what);
    // Stops the read with the message of a nested record.
    void FailNested(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    std::string Where(std::string_view key) const;
    bool Repairing() const { return mode_ == Mode::Repair; }
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // The faults a repairing read got past, each naming its field.
    const std::vector<std::string>& Repairs() const { return repairs_; }

    // Shared kind tests.
    static bool IsInt(const Json& value);

private:
    const Json& object_;
    std::string where_;
    Mode mode_;
    std::string error_;
    std::vector<std::string> repairs_;
};
