// Growable list: growth steps, insert and remove shifting, trim, stable sort,
// lazy enumeration, and indexes outside the storage refused.
#include "core/base/BetterList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Pavane::Quillet::Base::BetterList;

namespace {

// Reads through the list's own range-for, so the result holds the first size items and none of the
// old values left in spare slots. The order checks in the tests below rest on this enumeration.
template <typename T>
std::vector<T> Items(const BetterList<T>& list) {
    std::vector<T> items;
    for (const T& item : list) items.push_back(item);
    return items;
}

// Built by repeated Add, so a short list has a capacity of 32 rather than its own length. Tests
// that index past size rely on those spare slots.
BetterList<int> ListOf(std::initializer_list<int> values) {
    BetterList<int> list;
    for (int v : values) list.Add(v);
    return list;
}

TEST(BetterListTest, growth_doubles_from_a_floor_of_32) {
    BetterList<int> list;
    EXPECT_EQ(list.buffer, nullptr);
    list.Add(0);
    EXPECT_EQ(list.Capacity(), 32);
    // Values 0 to 31 fill the 32 slots exactly. Adding the value 32, the 33rd item, is what forces
    // the doubling to 64.
    for (int i = 1; i < 33; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.size, 33);
    EXPECT_EQ(list[32], 32);

    struct Case { int trimmedTo; int grownTo; };
    // ToArray trims the capacity to the item count, so the next Add has to grow. Doubling 5 gives
    // 10, which the floor lifts to 32; doubling 20 gives 40, which is already above the floor.
    for (const Case c : {Case{5, 32}, Case{20, 40}}) {
        BetterList<int> trimmed;
        for (int i = 0; i < c.trimmedTo; ++i) trimmed.Add(i);
        trimmed.ToArray();
        EXPECT_EQ(trimmed.Capacity(), c.trimmedTo);
        trimmed.Add(99);
        EXPECT_EQ(trimmed.Capacity(), c.grownTo) << c.trimmedTo;
        // The last old item and the new one sit side by side, so the growth kept the old items and
        // appended after them.
        EXPECT_EQ(trimmed[c.trimmedTo - 1], c.trimmedTo - 1);
        EXPECT_EQ(trimmed[c.trimmedTo], 99);
    }
}

TEST(BetterListTest, insert_shifts_or_appends) {
    auto list = ListOf({1, 2, 3});
    list.Insert(0, 10);
    list.Insert(2, 20);
    list.Insert(list.size, 30);
    // The list is 10, 1, 20, 2, 3, 30 here. An index below zero or above size appends instead of
    // throwing, and -4 is not clamped to the front, so 40 and then 50 land at the end.
    list.Insert(-4, 40);
    list.Insert(100, 50);
    EXPECT_EQ(Items(list), (std::vector<int>{10, 1, 20, 2, 3, 30, 40, 50}));

    BetterList<int> full;
    for (int i = 0; i < 32; ++i) full.Add(i);
    full.Insert(500, 32);  // grows before the index is looked at
    EXPECT_EQ(full.Capacity(), 64);
    EXPECT_EQ(full[32], 32);

    // A list without storage takes an insert at any of these odd indexes too: 3 is past size 0, so
    // the value becomes item 0.
    BetterList<int> empty;
    empty.Insert(3, 7);
    EXPECT_EQ(Items(empty), (std::vector<int>{7}));
}

TEST(BetterListTest, clear_keeps_storage_release_drops_it) {
    auto list = ListOf({4, 5, 6});
    auto storage = list.buffer;
    list.Clear();
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list.buffer, storage);
    // The indexer checks against the storage and not against size, so slot 1 is still readable
    // although the list is empty. Contains and enumeration stop at size and do not see it.
    EXPECT_EQ(list[1], 5);  // old items stay in the storage
    EXPECT_TRUE(Items(list).empty());
    EXPECT_FALSE(list.Contains(5));

    // Forty items push the capacity past 32, so the 32 seen after Release shows growth starting
    // again from the floor rather than from a remembered capacity.
    for (int i = 0; i < 40; ++i) list.Add(i);
    list.Release();
    EXPECT_EQ(list.buffer, nullptr);
    EXPECT_EQ(list.size, 0);
    list.Add(1);
    EXPECT_EQ(list.Capacity(), 32);
}

TEST(BetterListTest, remove_shifts_down_and_resets_vacated_slots) {
    BetterList<std::string> list;
    for (const char* s : {"a", "b", "c", "b"}) list.Add(s);
    // Only the first match goes: the "b" at index 1 is taken out, and the later one moves from
    // index 3 to index 2.
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(list[3], "");  // the old last slot
    EXPECT_FALSE(list.Remove("zz"));
    EXPECT_EQ(list.IndexOf("b"), 2);
    EXPECT_EQ(list.IndexOf("zz"), -1);

    // An index equal to size is one past the last item. RemoveAt ignores it, and -1 as well,
    // whereas Insert would append for both.
    list.RemoveAt(list.size);
    list.RemoveAt(-1);
    EXPECT_EQ(list.size, 3);
    list.RemoveAt(0);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(list[2], "");

    // This list has had no Add and so has no storage. The searches and the removal must cope with
    // a null buffer.
    BetterList<std::string> none;
    EXPECT_FALSE(none.Remove("a"));
    EXPECT_FALSE(none.Contains("a"));
    EXPECT_EQ(none.IndexOf("a"), -1);
    none.RemoveAt(0);
}

TEST(BetterListTest, pop_takes_the_last_item_or_gives_the_default) {
    BetterList<std::shared_ptr<int>> list;
    EXPECT_EQ(list.Pop(), nullptr);
    auto item = std::make_shared<int>(8);
    list.Add(item);
    list.Add(nullptr);  // absent values are items like any other
    EXPECT_TRUE(list.Contains(nullptr));
    // This null is the stored item, while the first Pop gave null because the list was empty. The
    // result alone cannot tell the two apart; size can.
    EXPECT_EQ(list.Pop(), nullptr);
    EXPECT_EQ(list.Pop(), item);
    EXPECT_EQ(list[0], nullptr);  // the vacated slot no longer holds the item
    // The popped copy was a temporary and is gone by now. A count of 1 therefore means that the
    // storage slot gave up its reference as well.
    EXPECT_EQ(item.use_count(), 1);
    EXPECT_EQ(list.Pop(), nullptr);
    EXPECT_EQ(list.size, 0);
}

TEST(BetterListTest, to_array_trims_and_hands_out_the_storage_itself) {
    BetterList<int> empty;
    empty.Add(1);
    // Pop brings size to 0 but leaves the storage in place. ToArray then drops that storage and
    // answers null instead of an empty array, so callers have to check for null.
    empty.Pop();
    EXPECT_EQ(empty.ToArray(), nullptr);
    EXPECT_EQ(empty.buffer, nullptr);

    auto list = ListOf({1, 2, 3});
    auto array = list.ToArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(*array, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(array, list.buffer);
    list[1] = 20;
    EXPECT_EQ((*array)[1], 20);
    EXPECT_EQ(list.ToArray(), array);  // already trimmed: the same storage

    // A growth copies into new storage and leaves the handed-out array whole.
    list.Add(4);
    // The trimmed list had room for 3, so Add(4) moved it to new storage. This write lands there,
    // and the array handed out earlier keeps its 1.
    list[0] = 100;
    EXPECT_EQ(*array, (std::vector<int>{1, 20, 3}));
}

TEST(BetterListTest, sort_is_stable_and_orders_by_the_comparison) {
    // The comparison answers a negative, zero or positive int. Subtraction is enough here because
    // the values are small and the difference cannot overflow.
    auto byValue = [](const int& l, const int& r) { return l - r; };
    struct Case { std::vector<int> input; std::vector<int> sorted; };
    const Case cases[] = {{{}, {}}, {{5}, {5}}, {{3, 1, 2}, {1, 2, 3}}, {{2, 1}, {1, 2}},
                          {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, {{9, 8, 7, 6, 5, 4}, {4, 5, 6, 7, 8, 9}},
                          {{1, 2, 9, 3, 4, 0, 5}, {0, 1, 2, 3, 4, 5, 9}}};
    for (const auto& c : cases) {
        BetterList<int> list;
        for (int v : c.input) list.Add(v);
        list.Sort(byValue);
        EXPECT_EQ(Items(list), c.sorted);
    }

    // Equal keys keep their order; a comparison that always says 0 changes nothing.
    BetterList<std::pair<int, char>> pairs;
    for (auto p : {std::pair{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}, {2, 'f'}}) pairs.Add(p);
    pairs.Sort([](const auto&, const auto&) { return 0; });
    EXPECT_EQ(pairs[0].second, 'a');
    EXPECT_EQ(pairs[5].second, 'f');
    // Key 0 gives e, key 1 gives b then d, key 2 gives a, c, f. Each group stays in the order it
    // was added, which spells "ebdacf".
    pairs.Sort([](const auto& l, const auto& r) { return l.first - r.first; });
    std::string order;
    for (const auto& p : pairs) order += p.second;
    EXPECT_EQ(order, "ebdacf");
}

TEST(BetterListTest, enumeration_is_lazy_and_cannot_be_reset) {
    BetterList<int> none;
    EXPECT_FALSE(none.GetEnumerator().MoveNext());
    EXPECT_TRUE(Items(none).empty());

    auto list = ListOf({1, 2});
    std::vector<int> seen;
    // Visiting 1 appends 10, 2 appends 20, 10 appends 100 and 20 appends 200; the last two are not
    // below 40 and append nothing. The end of the loop has to be judged against the current size
    // at each step.
    for (int v : list) {
        seen.push_back(v);
        if (v < 40) list.Add(v * 10);  // appended while enumerating: visited too
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 10, 20, 100, 200}));

    BetterList<int> growing;
    growing.Add(0);
    auto e = growing.GetEnumerator();
    int visited = 0;
    // The list gains one item per visit until it holds 40. The 33rd item replaces the 32-slot
    // storage, so an enumerator that held on to the old buffer would miss what follows.
    while (e.MoveNext()) {
        ++visited;
        if (growing.size < 40) growing.Add(e.Current() + 1);  // crosses a growth while enumerating
    }
    EXPECT_EQ(visited, 40);
    EXPECT_THROW(e.Reset(), std::logic_error);

    auto shrinking = ListOf({1, 2, 3, 4});
    seen.clear();
    // After visiting 1 the size is 3, after visiting 2 it is 2. The next index, 2, is no longer
    // below size, so 3 and 4 are not seen.
    for (int v : shrinking) {
        seen.push_back(v);
        shrinking.RemoveAt(shrinking.size - 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(BetterListTest, indexes_outside_the_storage_throw) {
    BetterList<int> none;
    EXPECT_THROW(none[0], std::out_of_range);
    auto list = ListOf({1, 2, 3});
    // Three items sit in 32 slots, so 32 is the first index to be refused, not 3. The assignment
    // form must throw as well, before anything is written.
    for (int index : {-1, 32, 1000}) {
        EXPECT_THROW(list[index], std::out_of_range) << index;
        EXPECT_THROW(list[index] = 5, std::out_of_range) << index;
    }
    const auto& constList = list;
    EXPECT_THROW(constList[-1], std::out_of_range);
    list[31] = 9;  // beyond size but inside the storage: a slot outside the list, no error
    EXPECT_EQ(list[31], 9);
    EXPECT_EQ(list.size, 3);
}

}  // namespace
