// Forgiving JSON accessors: values, defaults and the exact warning lines.
#include <gtest/gtest.h>

#include "tests/core/CoreTestSupport.h"
#include "core/util/JsonExtention.h"

using Json = JsonExtention::Json;

namespace {

// Runs the JsonExtention accessors against one constant document that holds a value of each kind,
// and checks both the answer and the exact log line. The getters go through a table of small
// calls, one test per row. Array operations, SetValue and the conversions have tests of their own.
// LogCapture collects what is logged while it lives, so in those tests the quiet calls come first,
// then a check that the log is empty, and only then the calls that must warn.
const Json kNode = Json::parse(R"({"i": 5, "s": "5", "b": true, "d": 2.5, "big": 5000000000, "n": null,
                                   "o": {"k": 1}, "a": [1, 2]})");

// One row of the getter table. Results are turned into text so that getters of different types fit
// the same row type. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct GetterCase {
    const char* name;
    // Run inside the test and not while the table is built, so that its warnings fall into that
    // test's LogCapture.
    std::function<std::string()> call;
    std::string expected;
    std::string warning;  // "" = none
};

class JsonGetterTest : public ::testing::TestWithParam<GetterCase> {};

TEST_P(JsonGetterTest, answers_value_and_logs_fixed_warning) {
    coretest::LogCapture log;
    const auto& c = GetParam();
    EXPECT_EQ(c.call(), c.expected);
    // The message after << is evaluated only when the check fails, that is, when there is a line
    // for front() to read. With an expected warning, the test asks that the line be present, not
    // that it be the only one.
    if (c.warning.empty())
        EXPECT_TRUE(log.Empty()) << log.Lines().front().second;
    else
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.warning));
}

// The rows show that kinds are not converted freely. Text "5" is not an int and gives the default,
// and 5000000000 doesn't fit 32 bits, so GetInt gives its default while GetLong reads it. Passing
// false silences GetInt for a missing key or a wrong kind. GetString does turn an int or a bool
// into text, but warns about the kind even when passed false.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonGetterTest,
    ::testing::Values(
        GetterCase{"int", [] { return std::to_string(JsonExtention::GetInt(kNode, "i")); }, "5", ""},
        GetterCase{"int_from_text_warns", [] { return std::to_string(JsonExtention::GetInt(kNode, "s", true, 9)); },
                   "9", "The jsondata is not int:s"},
        GetterCase{"int_from_text_silent", [] { return std::to_string(JsonExtention::GetInt(kNode, "s", false, 9)); },
                   "9", ""},
        GetterCase{"int_beyond_32_bits_is_long", [] { return std::to_string(JsonExtention::GetInt(kNode, "big")); },
                   "0", "The jsondata is not int:big"},
        GetterCase{"int_missing_key", [] { return std::to_string(JsonExtention::GetInt(kNode, "zz", true, 3)); }, "3",
                   "The jsondata dont have key:zz"},
        GetterCase{"int_missing_key_silent",
                   [] { return std::to_string(JsonExtention::GetInt(kNode, "zz", false, 3)); }, "3", ""},
        GetterCase{"int_absent_node", [] { return std::to_string(JsonExtention::GetInt(nullptr, "i", true, 4)); }, "4",
                   "The jsondata is null"},
        GetterCase{"long_widens_int", [] { return std::to_string(JsonExtention::GetLong(kNode, "i")); }, "5", ""},
        GetterCase{"long_big", [] { return std::to_string(JsonExtention::GetLong(kNode, "big")); }, "5000000000", ""},
        GetterCase{"long_wrong_kind", [] { return std::to_string(JsonExtention::GetLong(kNode, "d")); }, "0",
                   "The jsondata is not long:d"},
        GetterCase{"bool", [] { return std::to_string(JsonExtention::GetBool(kNode, "b")); }, "1", ""},
        GetterCase{"bool_wrong_kind", [] { return std::to_string(JsonExtention::GetBool(kNode, "i", true, true)); },
                   "1", "The jsondata is not bool:i"},
        GetterCase{"string", [] { return JsonExtention::GetString(kNode, "s"); }, "5", ""},
        GetterCase{"string_of_int_warns_even_when_not_required",
                   [] { return JsonExtention::GetString(kNode, "i", false, "x"); }, "5", "The jsondata is not string:i"},
        GetterCase{"string_of_bool_plain_text", [] { return JsonExtention::GetString(kNode, "b"); }, "True",
                   "The jsondata is not string:b"},
        GetterCase{"string_of_null_is_default", [] { return JsonExtention::GetString(kNode, "n", true, "dflt"); },
                   "dflt", "The jsondata is not string:n"},
        GetterCase{"float_of_int", [] { return std::to_string(JsonExtention::GetFloat(kNode, "i")); }, "5.000000", ""},
        GetterCase{"float_of_double", [] { return std::to_string(JsonExtention::GetFloat(kNode, "d")); }, "2.500000",
                   ""},
        GetterCase{"float_wrong_kind_always_warns", [] { return std::to_string(JsonExtention::GetFloat(kNode, "s")); },
                   "0.000000", "The jsondata is not double:s"},
        GetterCase{"float_missing_key_always_warns",
                   [] { return std::to_string(JsonExtention::GetFloat(kNode, "zz")); }, "0.000000",
                   "The jsondata dont have key:zz"},
        GetterCase{"empty_key_reads_node_itself",
                   [] { return std::to_string(JsonExtention::GetInt(&kNode["i"], "")); }, "5", ""},
        GetterCase{"key_on_array_node_is_missing", [] { return std::to_string(JsonExtention::GetInt(kNode["a"], "k")); },
                   "0", "The jsondata dont have key:k"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonExtention, get_node_and_contains_key) {
    coretest::LogCapture log;
    // Compares addresses: the empty key gives the node itself, not a copy.
    EXPECT_EQ(JsonExtention::GetNode(kNode, ""), &kNode);
    ASSERT_NE(JsonExtention::GetNode(kNode, "o"), nullptr);
    EXPECT_EQ(*JsonExtention::GetNode(kNode, "o"), Json::parse(R"({"k": 1})"));
    EXPECT_EQ(JsonExtention::GetNode(kNode, "zz", false), nullptr);
    // A key is not an index: "0" is not found in an array, although the array has a first element.
    EXPECT_FALSE(JsonExtention::ContainsKey(kNode["a"], "0"));
    // A key whose value is JSON null still counts as present.
    EXPECT_TRUE(JsonExtention::ContainsKey(kNode, "n"));
    EXPECT_TRUE(log.Empty());
    EXPECT_FALSE(JsonExtention::ContainsKey(nullptr, "a"));
    EXPECT_TRUE(log.Has("The jsondata is null"));
}

// Each operation that changes something returns a new array; the input is compared with its first
// form at the end.
TEST(JsonExtention, array_operations_leave_the_input_unchanged) {
    coretest::LogCapture log;
    const Json array = Json::parse("[1, 2, 3, 2]");
    auto isTwo = [](const Json& j) { return j == 2; };
    EXPECT_EQ(JsonExtention::FindIndex(&array, isTwo), 1);
    EXPECT_EQ(*JsonExtention::Find(&array, isTwo), 2);
    EXPECT_EQ(*JsonExtention::FindAll(&array, isTwo), Json::parse("[2, 2]"));
    // Remove takes out all equal elements, not just the first: both 2s go.
    EXPECT_EQ(*JsonExtention::Remove(&array, Json(2)), Json::parse("[1, 3]"));
    EXPECT_EQ(*JsonExtention::RemoveAll(&array, isTwo), Json::parse("[1, 3]"));
    EXPECT_EQ(*JsonExtention::RemoveAt(&array, 0), Json::parse("[2, 3, 2]"));
    // An index past the end is no error: the answer is an equal copy of the four elements.
    EXPECT_EQ(*JsonExtention::RemoveAt(&array, 5), array);
    EXPECT_EQ(array, Json::parse("[1, 2, 3, 2]"));
    EXPECT_TRUE(log.Empty());
}

// On an object, the searches give -1, no value or null, and Remove hands the object back
// unchanged. Of these only Find warns, so it has to come after the check for an empty log.
TEST(JsonExtention, array_operations_on_other_kinds) {
    coretest::LogCapture log;
    const Json object = Json::parse(R"({"a":1})");
    auto any = [](const Json&) { return true; };
    EXPECT_EQ(JsonExtention::FindIndex(&object, any), -1);
    EXPECT_FALSE(JsonExtention::FindAll(&object, any).has_value());
    EXPECT_EQ(*JsonExtention::Remove(&object, Json(1)), object);
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(JsonExtention::Find(&object, any), nullptr);
    EXPECT_TRUE(log.Has(R"(The jsondata is not a Array:{"a":1})"));
    EXPECT_EQ(JsonExtention::FindIndex(nullptr, any), -1);
    EXPECT_TRUE(log.Has("The jsondata is null"));

    // ArrAdd changes its target in place, so it gets a copy and not the constant object.
    Json target = object;
    EXPECT_EQ(JsonExtention::ArrAdd(&target, Json(1)), -1);
    EXPECT_TRUE(log.Has("The jsondata is not array"));
    Json list = Json::array();
    // The answer is the new count: the first element added to an empty list gives 1, while its
    // index would be 0.
    EXPECT_EQ(JsonExtention::ArrAdd(&list, Json(1)), 1);
}

TEST(JsonExtention, set_value_converts_doubles_by_type) {
    coretest::LogCapture log;
    // Starts as JSON null; the first SetValue turns it into an object.
    Json node;
    EXPECT_EQ(JsonExtention::SetValue(&node, "i", 2.9, "int"), 0);
    EXPECT_EQ(JsonExtention::SetValue(&node, "n", -2.9, "long"), 0);
    EXPECT_EQ(JsonExtention::SetValue(&node, "f", 0.1, "float"), 0);
    EXPECT_EQ(JsonExtention::SetValue(&node, "d", 0.1, "double"), 0);
    EXPECT_EQ(JsonExtention::SetValue(&node, "s", "text"), 0);
    EXPECT_EQ(JsonExtention::SetValue(&node, "b", true), 0);
    EXPECT_EQ(JsonExtention::SetValue(&node, "huge", 1e300, "int"), 0);
    EXPECT_EQ(node["i"], 2);
    EXPECT_TRUE(node["i"].is_number_integer());
    EXPECT_EQ(node["n"], -2);
    // "float" goes through 32 bits first, so the stored value is 0.1f widened again, which differs
    // from the 0.1 kept under "double".
    EXPECT_EQ(node["f"].get<double>(), double(0.1f));
    EXPECT_EQ(node["d"].get<double>(), 0.1);
    EXPECT_EQ(node["s"], "text");
    EXPECT_EQ(node["b"], true);
    EXPECT_EQ(node["huge"], 2147483647);
    EXPECT_TRUE(log.Empty());

    // A double without a type name is not stored, only logged, yet the answer is 0. A result of 0
    // therefore doesn't prove that the key was written; -1 is the answer for a null node.
    EXPECT_EQ(JsonExtention::SetValue(&node, "u", 2.9), 0);
    EXPECT_FALSE(node.contains("u"));
    EXPECT_TRUE(log.Has("The value unknown: 2.9"));
    EXPECT_EQ(JsonExtention::SetValue(nullptr, "u", 1), -1);
}

TEST(JsonExtention, conversions_and_lists) {
    coretest::LogCapture log;
    EXPECT_EQ(JsonExtention::ToStr(&kNode["b"]), "True");
    EXPECT_EQ(JsonExtention::ToInt(&kNode["i"]), 5);
    EXPECT_FLOAT_EQ(JsonExtention::ToFloat(&kNode["d"]), 2.5f);
    EXPECT_EQ(*JsonExtention::GetArrayMember(&kNode["a"], 1), 2);
    EXPECT_EQ(JsonExtention::GetArrayMember(&kNode["a"], 7), nullptr);
    // For an object the list holds the member values without their keys: {"k": 1} gives {1}.
    EXPECT_EQ(JsonExtention::ToList<int>(&kNode["o"]), std::vector<int>{1});
    // JSON null is a present node and gives an empty list without a warning. A null pointer, as in
    // the two calls further down, is logged each time, hence the count of 2.
    EXPECT_TRUE(JsonExtention::ToList<int>(&kNode["n"]).empty());
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(JsonExtention::ToInt(nullptr), 0);
    EXPECT_EQ(JsonExtention::ToStr(nullptr), "");
    EXPECT_EQ(log.Count("The jsondata is null"), 2);
}

}  // namespace
