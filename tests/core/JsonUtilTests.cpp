// Parsed getters, stores of the kinds it keeps, files and merging.
#include <gtest/gtest.h>

#include <fstream>

#include "CoreTestSupport.h"
#include "core/data/JsonUtil.h"
#include "support/TempFolder.h"

using Json = JsonUtil::Json;

namespace {

// Runs the JsonUtil getters, setters, file functions and merge, and checks both what they return
// and what they log. The getter tests share kNode, whose values are mostly text, so a number comes
// from parsing its text form. The store, file and merge tests build their own nodes and compare
// the exact dump, which also pins the order of the keys. LogCapture collects the lines logged
// during its lifetime, so it has to exist before the call under test.
const Json kNode = Json::parse(R"({"n": "12", "i": 7, "t": true, "f": " 2.5 ", "x": "abc", "big": "5000000000"})");

TEST(JsonUtilGetters, parse_the_text_form_and_log_what_does_not_parse) {
    struct Case {
        const char* name;
        // Held as a callable so that the getter runs inside the loop, once that case's log capture
        // exists. Calling it while the table is built would log too early.
        std::function<std::string()> call;
        std::string expected;
        std::string error;  // "" = none
    };
    // The argument after the key is the fallback. "big" holds 5000000000, above the 32-bit limit
    // of 2147483647, so GetInt returns its fallback 3 and logs an error, while GetLong returns the
    // value itself.
    const std::vector<Case> cases = {
        {"int from text", [] { return std::to_string(JsonUtil::GetInt(&kNode, "n")); }, "12", ""},
        {"int from int", [] { return std::to_string(JsonUtil::GetInt(&kNode, "i")); }, "7", ""},
        {"int from bool", [] { return std::to_string(JsonUtil::GetInt(&kNode, "t", -1)); }, "-1",
         "True is not a int, key:t"},
        {"int too wide", [] { return std::to_string(JsonUtil::GetInt(&kNode, "big", 3)); }, "3",
         "5000000000 is not a int, key:big"},
        {"long", [] { return std::to_string(JsonUtil::GetLong(&kNode, "big")); }, "5000000000", ""},
        {"bool any case", [] { return std::to_string(JsonUtil::GetBool(&kNode, "t")); }, "1", ""},
        {"bool of text", [] { return std::to_string(JsonUtil::GetBool(&kNode, "x", true)); }, "1",
         "abc is not a bool, key:x"},
        {"float trimmed", [] { return std::to_string(JsonUtil::GetFloat(&kNode, "f")); }, "2.500000", ""},
        {"double of text", [] { return std::to_string(JsonUtil::GetDouble(&kNode, "x", 9)); }, "9.000000",
         "abc is not a double, key:x"},
        {"ignored error", [] { return std::to_string(JsonUtil::GetInt(&kNode, "x", 4, true)); }, "4", ""},
        {"string of bool", [] { return JsonUtil::GetString(&kNode, "t"); }, "True", ""},
        {"str value missing", [] { return JsonUtil::GetStrValue(&kNode, "nope", "d"); }, "d", ""},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so an error logged by one row can't fail the Empty() check
        // of the next.
        coretest::LogCapture log;
        EXPECT_EQ(c.call(), c.expected) << c.name;
        if (c.error.empty())
            EXPECT_TRUE(log.Empty()) << c.name;
        else
            EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.error)) << c.name;
    }
}

TEST(JsonUtilGetters, a_missing_key_logs_the_lookup_and_then_the_parse) {
    coretest::LogCapture log;
    EXPECT_EQ(JsonUtil::GetInt(&kNode, "gone", 5), 5);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Json key not found: gone"));
    // The missing value is parsed as empty text, which is why nothing stands before " is not a
    // int".
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, " is not a int, key:gone"));
    EXPECT_EQ(JsonUtil::GetJson(nullptr, "a"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Json data is null"));
}

TEST(JsonUtilStores, keep_int_text_float_bool_and_nodes_and_ignore_longs_and_doubles) {
    Json node = JsonUtil::EmptyData();
    JsonUtil::SetValue(node, "i", 3);
    JsonUtil::SetValue(node, "s", std::string("x"));
    JsonUtil::SetValue(node, "f", 1.5f);
    JsonUtil::SetValue(node, "b", false);
    JsonUtil::SetValue(node, "j", Json::array({1}));
    JsonUtil::SetValue(node, "l", std::int64_t{5});
    JsonUtil::SetValue(node, "d", 2.0);
    JsonUtil::SetValue(node, "none", std::nullopt);
    // Keys stay in the order they were set. The refused values "l", "d" and "none" leave no key
    // behind, not even a null one.
    EXPECT_EQ(node.dump(), R"({"i":3,"s":"x","f":1.5,"b":false,"j":[1]})");

    Json wrapped = JsonUtil::EmptyData();
    JsonUtil::AddUnderDataNode(wrapped, "d", 2.0);
    EXPECT_EQ(wrapped.dump(), R"({"data":null})") << "the data node is made before the value is refused";
    // The null left by the refused double becomes an object as soon as a value is accepted.
    JsonUtil::AddUnderDataNode(wrapped, "k", 4);
    EXPECT_EQ(wrapped.dump(), R"({"data":{"k":4}})");
}

TEST(JsonUtilFiles, write_read_update_and_refuse_what_is_not_json) {
    test::TempFolder folder("jsonutil");
    const auto file = folder.Path() / "a.json";
    ASSERT_TRUE(JsonUtil::WriteJson(file, Json{{"a", 1}}, true));
    EXPECT_EQ(JsonUtil::ReadJson(file)->dump(), R"({"a":1})");
    ASSERT_TRUE(JsonUtil::UpdateValue(file, "b", "two"));
    EXPECT_EQ(JsonUtil::ReadJson(file)->dump(), R"({"a":1,"b":"two"})");

    EXPECT_FALSE(JsonUtil::ReadJson(folder.Path() / "missing.json"));
    EXPECT_FALSE(JsonUtil::UpdateValue(folder.Path() / "missing.json", "b", 1));
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before ReadJson opens it.
    std::ofstream(folder.Path() / "bad.json") << "{ not json";
    coretest::LogCapture log;
    EXPECT_FALSE(JsonUtil::ReadJson(folder.Path() / "bad.json"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "JsonUtil: bad.json is not JSON"));

    // The brackets balance, so this is well-formed JSON and only its 100000 levels of nesting can
    // be the reason for the refusal.
    std::ofstream(folder.Path() / "deep.json") << std::string(100000, '[') << std::string(100000, ']');
    EXPECT_FALSE(JsonUtil::ReadJson(folder.Path() / "deep.json"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "JsonUtil: deep.json is nested too deeply"));
}

TEST(JsonUtilUnion, dst_entries_override_with_a_warning) {
    Json src = Json::parse(R"({"a": 1, "b": 2})");
    coretest::LogCapture log;
    // Union changes src in place: "b" goes from 2 to 3 and keeps its position, "c" is appended and
    // "a" stays. Only the overwritten key logs a line.
    JsonUtil::Union(src, Json::parse(R"({"b": 3, "c": 4})"));
    EXPECT_EQ(src.dump(), R"({"a":1,"b":3,"c":4})");
    EXPECT_EQ(log.Count("Duplicated key [b], Override!"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
