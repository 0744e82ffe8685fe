// The coin-fly effect: ten pooled coins pop in, fly to the counter's icon and
// go back to their pool; the counter counts to the saved amount in 2 s after
// a 0.5 s wait, then the game screen and the lobby are told to refresh.
#include <algorithm>
#include <any>
#include <utility>
#include <vector>

#include "UiFrameworkFixture.h"
#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/util/ObjectPool.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Text.h"
#include "ui/effects/Gold.h"
#include "ui/effects/GoldFlyAnim.h"
#include "tests/support/SaveModelTestAccess.h"

namespace ui_test {
namespace {

// Puts together what one burst touches: a pool holding the coins, a counter with its icon and
// text, a burst node the coins appear under, and the saved amounts the counter is to reach. It
// also listens on the two UI channels and records each message in order. The tests start
// GoldFlyAnim, let time pass with Seconds(), and then compare the text, the coins under the burst
// node, the pool's idle count and the recorded messages.
class GoldFlyAnimTest : public UiFrameworkTest {
protected:
    GoldFlyAnimTest() {
        engine::Node* holder = engine::CreateNode("ObjectPool");
        holder->SetActive(false);
        pool = holder->AddComponent<ObjectPool>();
        holder->SetActive(true);
        RegisterCoinPools(*pool);

        screen = engine::CreateNode("Screen");
        screen->AddComponent<engine::Canvas>();
        counter = screen->CreateChild("Counter");
        counter->SetLocalPosition({300, 800, 0});
        icon = counter->CreateChild("Icon");
        icon->SetLocalPosition({-100, 0, 0});
        text = counter->CreateChild("Text")->AddComponent<engine::Text>();
        text->SetText("300");
        burst = screen->CreateChild("Burst");
        burst->SetLocalPosition({0, -500, 0});

        for (int channel : {MyMessageType::GAME_UI, MyMessageType::MAIN_UI}) {
            MessageCenter::DelMessageDelivery handler([this, channel](const KeyValuesUpdate& m) {
                // A payload that is not an int is recorded as 0, so the -1 the tests expect can
                // only come from a real int payload.
                const auto* payload = std::any_cast<int>(&m.Values());
                messages.push_back({channel, m.Key(), payload ? *payload : 0});
            });
            // The handler is kept with its channel because removing it needs both again.
            listeners.emplace_back(channel, handler);
            MessageCenter::AddMsgListener(channel, handler);
        }
        // The saved gold equals the text on the counter, so a test that wants to see counting has
        // to change one of the two first.
        TestPlayer().gold = 300;
        TestPlayer().gem = 20;
        Step();  // laid out, as a counter on screen is
    }
    ~GoldFlyAnimTest() override {
        // The handlers hold a pointer to this fixture, so they must be off the message centre
        // before it is destroyed.
        for (auto& [channel, handler] : listeners) MessageCenter::RemoveMsgListener(channel, handler);
    }

    // Coins of the tag that are out of the pool, alive and shown.
    std::vector<engine::Node*> CoinsUnder(engine::Node* parent) const {
        std::vector<engine::Node*> out;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            engine::Node* child = parent->Child(i);
            if (child->GetComponent<Gold>() != nullptr && child->ActiveSelf()) out.push_back(child);
        }
        return out;
    }
    // The virtual clock runs at 64 frames a second, and adding 0.5 rounds to the nearest whole
    // frame: 0.45 s is 28.8 frames and becomes 29.
    void Seconds(double s) { Step(static_cast<int>(s * 64 + 0.5)); }

    struct Message {
        int channel, key, payload;
        // Member-wise equality lets a whole list of messages be compared at once, order included.
        bool operator==(const Message&) const = default;
    };
    ObjectPool* pool = nullptr;
    engine::Node* screen = nullptr;
    engine::Node* counter = nullptr;
    engine::Node* icon = nullptr;
    engine::Text* text = nullptr;
    engine::Node* burst = nullptr;
    std::vector<Message> messages;
    std::vector<std::pair<int, MessageCenter::DelMessageDelivery>> listeners;
};

TEST_F(GoldFlyAnimTest, ten_coins_fly_to_the_icon_the_counter_reaches_the_saved_value_and_both_screens_refresh) {
    EXPECT_EQ(pool->IdleCount("Gold"), 10u);
    EXPECT_EQ(pool->IdleCount("Gem"), 10u);
    // The save goes up to 325 before the effect starts while the text still shows 300; the effect
    // takes its end value from the save and its start from the text.
    SaveModel::AddGold(25);
    ASSERT_TRUE(GoldFlyAnim("Gold", counter, burst));

    auto coins = CoinsUnder(burst);
    ASSERT_EQ(coins.size(), 10u);
    EXPECT_EQ(pool->IdleCount("Gold"), 0u);
    for (engine::Node* coin : coins) {
        const engine::Vec3 p = coin->LocalPosition();
        // Coins start within a 200-unit square around the burst node. The upper limit is 99 and
        // not 100 because the top of the range is left out.
        EXPECT_TRUE(p.x >= -100 && p.x <= 99 && p.y >= -100 && p.y <= 99) << p.x << "," << p.y;
        EXPECT_FLOAT_EQ(coin->Rect().localScale.x, 0) << "it pops in from nothing";
    }

    Seconds(0.45);
    EXPECT_EQ(text->GetText(), "300") << "the counter waits half a second";
    for (engine::Node* coin : coins) {
        EXPECT_NEAR(coin->Rect().localScale.x, 1.0f, 1e-3) << "popped in after 0.4 s";
        // flyFlag is true while a coin is still waiting to fly.
        EXPECT_TRUE(coin->GetComponent<Gold>()->flyFlag) << "not flying yet";
    }
    Seconds(1.2);  // 1.65 s: the last coin (0.95 s of flight) has arrived
    const engine::Vec3 target = icon->WorldPosition();
    // The list is fetched again because CoinsUnder leaves out coins that have gone back to the
    // pool; those no longer need to be at the icon.
    for (engine::Node* coin : CoinsUnder(burst)) {
        EXPECT_NEAR(coin->WorldPosition().x, target.x, 0.5f);
        EXPECT_NEAR(coin->WorldPosition().y, target.y, 0.5f);
    }
    const int midway = std::stoi(text->GetText());
    // Both bounds are strict: the counter must have started and must not be finished, since the
    // count runs from 0.5 s to 2.5 s.
    EXPECT_GT(midway, 300);
    EXPECT_LT(midway, 325);
    EXPECT_TRUE(messages.empty()) << "no refresh while counting";

    Seconds(0.9);  // 2.55 s
    EXPECT_EQ(text->GetText(), "325");
    // The game screen is told before the lobby, once each, and only after the counter has reached
    // its value.
    EXPECT_EQ(messages, (std::vector<Message>{{MyMessageType::GAME_UI, MyMessage::REFRESH_RES, -1},
                                              {MyMessageType::MAIN_UI, MyMessage::REFRESH_RES, -1}}));
    Seconds(0.3);  // every coin went back 0.8 s after it arrived
    EXPECT_TRUE(CoinsUnder(burst).empty());
    EXPECT_EQ(pool->IdleCount("Gold"), 10u) << "the same ten coins, back in the pool";
}

TEST_F(GoldFlyAnimTest, counters_count_to_the_saved_amount_of_their_tag) {
    struct Case {
        const char* tag;
        const char* shown;
        const char* expected;
    } cases[] = {
        {"Gold", "300", "300"},  // already at the saved value: still coins and refreshes
        {"Gem", "5", "20"},
        {"Gold", "0", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + std::string(" from ") + c.shown);
        // Messages pile up over the cases, so the list is emptied to check that each run sends
        // exactly two.
        messages.clear();
        text->SetText(c.shown);
        ASSERT_TRUE(GoldFlyAnim(c.tag, counter, burst));
        EXPECT_EQ(CoinsUnder(burst).size(), 10u);
        // 3.5 s cover the whole effect, both the count that ends at 2.5 s and the return of the
        // last coin, so the next case starts with a full pool.
        Seconds(3.5);
        EXPECT_EQ(text->GetText(), c.expected);
        EXPECT_EQ(messages.size(), 2u);
        EXPECT_TRUE(CoinsUnder(burst).empty());
    }
}

// The refresh messages hang on the count and not on the coins: with no number to start from,
// neither screen is told, yet all ten coins fly and return.
TEST_F(GoldFlyAnimTest, a_counter_without_an_integer_does_not_count_but_the_coins_still_fly) {
    text->SetText("lots");
    ASSERT_TRUE(GoldFlyAnim("Gold", counter, burst));
    EXPECT_EQ(CoinsUnder(burst).size(), 10u);
    Seconds(3.5);
    EXPECT_EQ(text->GetText(), "lots");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(pool->IdleCount("Gold"), 10u);
}

TEST_F(GoldFlyAnimTest, a_pool_name_the_pool_does_not_hold_shows_nothing) {
    LogLines warnings(engine::LogLevel::Warning);
    // The false return goes with the whole effect being left out: no coins, no counting and no
    // refresh, even after three seconds.
    EXPECT_FALSE(GoldFlyAnim("Ruby", counter, burst));
    EXPECT_TRUE(CoinsUnder(burst).empty());
    EXPECT_TRUE(warnings.Has("Ruby"));
    Seconds(3);
    EXPECT_EQ(text->GetText(), "300");
    EXPECT_TRUE(messages.empty());
}

TEST_F(GoldFlyAnimTest, a_second_burst_reusing_coins_of_the_first_keeps_the_half_second_wait) {
    ASSERT_TRUE(GoldFlyAnim("Gold", counter, burst));
    Seconds(0.2);
    // The pool has no idle coin left: it grows, the first ten fly on.
    ASSERT_TRUE(GoldFlyAnim("Gold", counter, burst));
    EXPECT_EQ(CoinsUnder(burst).size(), 20u);
    // About 2.4 s after the first burst its coins have arrived and been put back, ready to be
    // taken again.
    Seconds(2.2);
    EXPECT_GE(pool->IdleCount("Gold"), 10u) << "the first burst is back";
    // A third burst now takes coins that flew before: each waits again.
    ASSERT_TRUE(GoldFlyAnim("Gold", counter, burst));
    // This list may still hold coins of the second burst that have already flown, so the check
    // below asks for at least ten waiting coins and not for exactly ten.
    auto again = CoinsUnder(burst);
    Seconds(0.45);
    int waiting = 0;
    // The flag adds 1 for each coin still waiting. A reused coin that kept the cleared flag of its
    // last flight would be missing from the sum.
    for (engine::Node* coin : again) waiting += coin->GetComponent<Gold>()->flyFlag;
    EXPECT_GE(waiting, 10) << "reused coins wait 0.5 s before they fly";
    Seconds(3);
    EXPECT_TRUE(CoinsUnder(burst).empty());
    RegisterCoinPools(*pool);  // again: nothing doubles
    EXPECT_EQ(std::count_if(pool->pools.begin(), pool->pools.end(), [](const auto& p) { return p.tag == "Gold"; }), 1);
}

}  // namespace
}  // namespace ui_test
