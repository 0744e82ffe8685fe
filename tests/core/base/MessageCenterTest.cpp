// Message bus: order of delivery, removal rules, and sends that see the chain as it stood.
#include "core/base/MessageCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"

namespace {

// The bus is static, and many handlers here capture the fixture or locals of a test. Clearing
// before each test removes what others left; clearing after it ensures that no handler outlives
// what it refers to.
class MessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override { MessageCenter::RemoveAllMsgListener(); }
    void TearDown() override { MessageCenter::RemoveAllMsgListener(); }

    // A handler that notes its name and the message it got.
    MessageCenter::DelMessageDelivery Recorder(const std::string& name) {
        // Each delivery is noted as name and key, so key 1 sent to "twice" gives "twice:1". The
        // name is captured by value because the argument is gone once Recorder returns.
        return [this, name](const KeyValuesUpdate& m) { calls.push_back(name + ":" + std::to_string(m.Key())); };
    }
    // The handlers of a test share this log, so its order is the order of delivery. Tests clear it
    // between sends to look at one send at a time.
    std::vector<std::string> calls;
};

constexpr int kChannel = MyMessageType::GAME_UI;

TEST_F(MessageCenterTest, handlers_run_in_adding_order_with_the_same_record) {
    // Addresses are kept to show that both handlers got one and the same record. They are compared
    // after the send but not followed, since the record need not exist by then.
    const KeyValuesUpdate* seen[2] = {nullptr, nullptr};
    MessageCenter::AddMsgListener(kChannel, [&](const KeyValuesUpdate& m) { seen[0] = &m; calls.push_back("a"); });
    MessageCenter::AddMsgListener(kChannel, [&](const KeyValuesUpdate& m) { seen[1] = &m; calls.push_back("b"); });
    MessageCenter::AddMsgListener(MyMessageType::MAIN_UI, Recorder("other"));
    MessageCenter::SendMessage(kChannel, MyMessage::REFRESH_STAR);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(MessageCenterTest, payload_reaches_the_handler) {
    int got = 0;
    bool empty = false;
    MessageCenter::AddMsgListener(MyMessageType::MAIN_UI, [&](const KeyValuesUpdate& m) {
        // The payload is a std::any, and any_cast throws unless the type matches exactly. It works
        // here because -250 is sent as an int; a sender passing a long would make this handler
        // throw.
        if (m.Key() == MyMessage::REFRESH_RES) got = std::any_cast<int>(m.Values());
        if (m.Key() == MyMessage::CLOSE) empty = !m.Values().has_value();
    });
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::REFRESH_RES, -250);
    // A send without a payload leaves the std::any empty, so handlers should test has_value before
    // casting.
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::CLOSE);
    EXPECT_EQ(got, -250);
    EXPECT_TRUE(empty);
}

TEST_F(MessageCenterTest, a_handler_added_twice_runs_twice_and_one_removal_removes_the_latest) {
    // The handler is kept in a variable because adding and removing must use the same one; the
    // name given to Recorder plays no part in the match.
    auto twice = Recorder("twice");
    auto other = Recorder("other");
    MessageCenter::AddMsgListener(kChannel, twice);
    MessageCenter::AddMsgListener(kChannel, other);
    MessageCenter::AddMsgListener(kChannel, twice);
    MessageCenter::SendMessage(kChannel, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice:1", "other:1", "twice:1"}));

    calls.clear();
    // The chain is twice, other, twice. Taking out the latest match leaves twice, other; taking
    // out the earliest would leave other in front, and the order check would fail.
    MessageCenter::RemoveMsgListener(kChannel, twice);
    MessageCenter::SendMessage(kChannel, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice:2", "other:2"}));

    // A handler made separately from the same callable is another handler.
    calls.clear();
    MessageCenter::RemoveMsgListener(kChannel, Recorder("other"));
    MessageCenter::SendMessage(kChannel, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice:3", "other:3"}));
}

TEST_F(MessageCenterTest, removal_rules_for_entries) {
    auto h = Recorder("h");
    // The handler overload does not create an entry for a channel it does not know, which
    // HasChannel confirms.
    MessageCenter::RemoveMsgListener(kChannel, h);  // absent channel: ignored, no entry made
    EXPECT_FALSE(MessageCenter::HasChannel(kChannel));

    MessageCenter::AddMsgListener(kChannel, h);
    MessageCenter::RemoveMsgListener(kChannel, h);
    EXPECT_TRUE(MessageCenter::HasChannel(kChannel));  // the entry stays with an empty chain
    MessageCenter::SendMessage(kChannel, 1);
    EXPECT_TRUE(calls.empty());

    MessageCenter::AddMsgListener(kChannel, h);
    // Without a handler argument the whole channel goes, entry included. Removing the last handler
    // one by one, as above, leaves the entry behind.
    MessageCenter::RemoveMsgListener(kChannel);
    EXPECT_FALSE(MessageCenter::HasChannel(kChannel));
    MessageCenter::SendMessage(kChannel, 2);
    MessageCenter::SendMessage(MyMessageType::HINT_UI, 2);  // never had an entry
    EXPECT_TRUE(calls.empty());

    MessageCenter::AddMsgListener(kChannel, h);
    MessageCenter::AddMsgListener(MyMessageType::HINT_UI, h);
    MessageCenter::RemoveAllMsgListener();
    MessageCenter::SendMessage(kChannel, 3);
    MessageCenter::SendMessage(MyMessageType::HINT_UI, 3);
    EXPECT_TRUE(calls.empty());
    // Clearing does not shut the bus down: a handler added afterwards is delivered to as usual.
    MessageCenter::AddMsgListener(kChannel, h);
    MessageCenter::SendMessage(kChannel, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"h:4"}));
}

TEST_F(MessageCenterTest, changes_during_a_send_take_effect_from_the_next_send) {
    auto late = Recorder("late");
    auto second = Recorder("second");
    MessageCenter::AddMsgListener(kChannel, [&](const KeyValuesUpdate& m) {
        calls.push_back("first:" + std::to_string(m.Key()));
        // The change is limited to key 1, so the second send shows the result without adding late
        // a second time.
        if (m.Key() == 1) {
            MessageCenter::AddMsgListener(kChannel, late);
            MessageCenter::RemoveMsgListener(kChannel, second);
        }
    });
    MessageCenter::AddMsgListener(kChannel, second);
    // The send works on the chain as it was at the start: second still runs although it has just
    // been removed, and late does not run yet. Both changes show in the send of key 2.
    MessageCenter::SendMessage(kChannel, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:1"}));
    calls.clear();
    MessageCenter::SendMessage(kChannel, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:2", "late:2"}));
}

TEST_F(MessageCenterTest, a_handler_may_drop_every_channel_during_a_send) {
    // This handler removes itself and the one after it while the send is under way. The rest of
    // the chain must stay alive until the send ends, because "after" is still called.
    MessageCenter::AddMsgListener(kChannel, [](const KeyValuesUpdate&) { MessageCenter::RemoveAllMsgListener(); });
    MessageCenter::AddMsgListener(kChannel, Recorder("after"));
    MessageCenter::SendMessage(kChannel, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after:1"}));
    EXPECT_FALSE(MessageCenter::HasChannel(kChannel));
}

TEST_F(MessageCenterTest, an_exception_stops_the_send_and_reaches_the_sender) {
    MessageCenter::AddMsgListener(kChannel, Recorder("before"));
    MessageCenter::AddMsgListener(kChannel, [](const KeyValuesUpdate&) { throw std::runtime_error("handler"); });
    MessageCenter::AddMsgListener(kChannel, Recorder("after"));
    // The bus does not catch what a handler throws. Handlers earlier in the chain have already
    // run, and later ones miss the message.
    EXPECT_THROW(MessageCenter::SendMessage(kChannel, 1), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"before:1"}));
}

}  // namespace
