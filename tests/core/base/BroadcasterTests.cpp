// The string-keyed broadcast bus.
#include <gtest/gtest.h>

#include "core/base/Broadcaster.h"

using Pavane::Quillet::Base::Broadcaster;

namespace {

class BroadcasterTest : public ::testing::Test {
protected:
    // The bus is static and outlives each test. A listener left behind would still be called
    // later, with references to locals of a test that has ended.
    void TearDown() override { Broadcaster::RemoveAllListeners(); }
};

TEST_F(BroadcasterTest, only_listeners_of_the_name_hear_it) {
    int heard = 0, other = 0;
    Broadcaster::AddListener("language_changed", [&] { ++heard; });
    Broadcaster::AddListener("OnLocalize", [&] { ++other; });
    Broadcaster::Broadcast("language_changed");
    Broadcaster::Broadcast("nobody_listens");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(BroadcasterTest, a_listener_removing_itself_and_the_next_one_mid_broadcast) {
    std::vector<std::string> calls;
    int first = 0, second = 0;
    // Both ids are declared before the lambda so that it can capture them by reference. By the
    // time of the broadcast they hold the values AddListener returned, which RemoveListener needs.
    first = Broadcaster::AddListener("e", [&] {
        calls.push_back("first");
        Broadcaster::RemoveListener("e", first);
        Broadcaster::RemoveListener("e", second);
    });
    second = Broadcaster::AddListener("e", [&] { calls.push_back("second"); });
    Broadcaster::AddListener("e", [&] { calls.push_back("third"); });
    // In the first round "second" is removed before its turn and is skipped, yet "third" still
    // runs. The second round reaches "third" alone.
    Broadcaster::Broadcast("e");
    Broadcaster::Broadcast("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_EQ(Broadcaster::ListenerCount("e"), 1u);
}

TEST_F(BroadcasterTest, clearing_the_bus_from_a_listener_is_safe) {
    int calls = 0;
    Broadcaster::AddListener("e", [&] {
        ++calls;
        // The running listener removes itself here and goes on using its captures, so its callable
        // must stay alive until it returns.
        Broadcaster::RemoveAllListeners();
        Broadcaster::AddListener("e", [&] { calls += 10; });
    });
    Broadcaster::AddListener("e", [&] { calls += 100; });
    Broadcaster::Broadcast("e");
    // Calls is 1: the listener worth 100 was removed before its turn, and the one added during the
    // broadcast has to wait. The next broadcast runs that one and gives 11.
    EXPECT_EQ(calls, 1);
    Broadcaster::Broadcast("e");
    EXPECT_EQ(calls, 11);
}

}  // namespace
