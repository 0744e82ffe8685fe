// Dictionary wrapper: forgiving reads, put rules, creation on demand, snapshots.
#include "core/base/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

using Actions = std::vector<std::string>;

TEST(MapTest, reading_a_missing_key_gives_the_default_and_creates_nothing) {
    Map<std::string, int> map;
    // The indexer serves both reads and writes; the cast makes this use a read. It must not insert
    // the key, unlike the indexer of std::map.
    EXPECT_EQ(static_cast<int>(map["missing"]), 0);
    EXPECT_EQ(map.Get("missing"), 0);
    EXPECT_EQ(map.Get("missing", false), 0);
    EXPECT_TRUE(map.Empty());
    EXPECT_FALSE(map.Contains("missing"));
}

TEST(MapTest, indexer_write_replaces_and_put_without_override_refuses_a_present_key) {
    Map<std::string, int> map(8);
    map["a"] = 1;
    map["a"] = 2;
    map.Put("b", 3);
    // Put overrides by default, so b ends up as 4. Refusing a present key has to be asked for with
    // false.
    map.Put("b", 4);
    EXPECT_EQ(map.Get("a"), 2);
    EXPECT_EQ(map.Get("b"), 4);
    EXPECT_THROW(map.Put("a", 5, false), std::invalid_argument);
    // The refused Put threw before it changed anything, so a still holds 2.
    EXPECT_EQ(map.Get("a"), 2);
    map.Put("c", 6, false);
    EXPECT_EQ(map.Size(), 3);
    EXPECT_TRUE(map.NotEmpty());
}

TEST(MapTest, remove_answers_the_value_that_was_there) {
    Map<int, std::string> map;
    map[1] = "one";
    // A missing key answers the default value, here "", and leaves the size alone. The result
    // cannot tell a missing key from a stored empty string.
    EXPECT_EQ(map.Remove(2), "");
    EXPECT_EQ(map.Size(), 1);
    EXPECT_EQ(map.Remove(1), "one");
    EXPECT_TRUE(map.Empty());
}

TEST(MapTest, get_with_auto_new_stores_one_new_value) {
    Map<std::string, std::shared_ptr<Actions>> queues;
    // With a shared pointer as the value type, auto-new builds the object pointed to, so the
    // result is an empty list and not a null pointer.
    auto made = queues.Get("Global", true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->empty());
    made->push_back("open");
    EXPECT_EQ(queues.Get("Global", true), made);  // the same object the second time
    EXPECT_EQ(static_cast<std::shared_ptr<Actions>>(queues["Global"])->size(), 1u);

    Map<std::string, std::string> texts;
    // The extra arguments go to the value's constructor, here three times 'x'. The plain Get that
    // follows shows that the value was stored and not just returned.
    EXPECT_EQ(texts.Get("k", true, 3, 'x'), "xxx");  // built from the arguments
    EXPECT_EQ(texts.Get("k"), "xxx");
}

struct Fragile {
    Fragile() { throw std::runtime_error("cannot build"); }
};

TEST(MapTest, failures_of_auto_new_are_logged_and_store_nothing) {
    std::vector<std::string> errors;
    // The sink stays in place for the whole test, so errors adds up over both failures: one after
    // the constructor, two after the null key.
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });

    Map<int, std::shared_ptr<Fragile>> fragile;
    // Get catches the constructor's exception, logs its text and answers the default. The caller
    // sees a null pointer and the key stays absent.
    EXPECT_EQ(fragile.Get(1, true), nullptr);
    EXPECT_TRUE(fragile.Empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot build"), std::string::npos);

    // A pointer key may be absent; the dictionary refuses it.
    Map<std::shared_ptr<int>, int> byPointer;
    // With auto-new a null key is logged and answered with the default. Get does not throw for it
    // in either form, while Put, Contains and Remove do.
    EXPECT_EQ(byPointer.Get(nullptr, true), 0);
    EXPECT_TRUE(byPointer.Empty());
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(byPointer.Get(nullptr), 0);
    EXPECT_THROW(byPointer.Put(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(byPointer.Contains(nullptr), std::invalid_argument);
    EXPECT_THROW(byPointer.Remove(nullptr), std::invalid_argument);
}

TEST(MapTest, snapshots_are_copies_and_empty_maps_give_empty_ones) {
    Map<std::string, int> map;
    EXPECT_EQ(map.GetFirst(), 0);
    EXPECT_TRUE(map.Keys().empty());
    EXPECT_TRUE(map.Values().empty());
    EXPECT_TRUE(map.EntryArray().empty());

    map["a"] = 1;
    map["b"] = 2;
    auto keys = map.Keys();
    auto values = map.Values();
    auto entries = map.EntryArray();
    // Clearing after the snapshots were taken makes the checks below fail if any of them were a
    // view into the map.
    map.Clear();
    EXPECT_TRUE(map.Empty());

    // Sorting first keeps the checks free of any assumption about the order in which the map lists
    // its entries.
    std::sort(keys.begin(), keys.end());
    std::sort(values.begin(), values.end());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));

    // With a single entry GetFirst has one possible answer, whatever the map's order.
    map["only"] = 7;
    EXPECT_EQ(map.GetFirst(), 7);
}

}  // namespace
