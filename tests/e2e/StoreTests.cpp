// The store's watch-a-video items through the real game and the ad networks'
// stand-in: each entry pays its amount for a watched video up to its limit
// per run, with its badge, its red dot, the lobby's red dot and the coins
// flying into the counter; a failed video gives the button back and grants
// nothing; a restart offers every video again.
#include "engine/scene/SceneManager.h"
#include "lobby/hall/GameManager.h"
#include "lobby/store/StoreVideoItem.h"
#include "platform/consent/ConsentInformation.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "services/sdk/SDKManager.h"
#include "tests/e2e/LobbyPopUpFixture.h"
#include "ui/effects/Gold.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/AdVideoUI.h"
#include "tests/support/SaveModelTestAccess.h"

namespace lobby::test {
namespace {

// Ends in a slash so that an item's name, such as CoinItem, can be appended directly.
constexpr const char* kList = "ShopArea/StoreLayout/Scroll View/Viewport/Content/";
constexpr const char* kShopDot = "BottomArea/ShopBtn/TweenTarget/Normal/tixing";

// Drives the store by taps and reads the outcome from the screen, the player in memory and the
// stored record. The usual order is BootIntoShop, a tap on an item's buy button, then WatchVideo
// while the request is open.
class StoreTest : public LobbyPopUpTest {
protected:
    // Shortens the wait for an ad and the ad itself so that several videos fit in one test. The
    // options come back by value, so a test can append its own settings before it boots.
    game::GameOptions QuickVideos() {
        game::GameOptions o = Options();
        o.settings.push_back({"ads.fill_seconds", 0.2});
        o.settings.push_back({"ads.video_seconds", 1.0});
        return o;
    }
    // Boots twice: the first run provides a player to edit and save, the second starts from that
    // stored record. Both use the same options. The balances set here, 200 gold and 3 gems, are
    // the ones the tests count from.
    void BootIntoShop(const game::GameOptions& options) {
        Boot(&options);
        Save& player = TestPlayer();
        player.level = 6;
        player.gold = 200;
        player.gem = 3;
        SaveModel::ForceStorageSave();
        Boot(&options);
        ASSERT_TRUE(Lobby());
        Tap("BottomArea/ShopBtn");
        ASSERT_TRUE(Shown("ShopArea"));
    }
    // Takes the bare item name and looks the button up afresh on every call. Gives null when the
    // node or its button is absent.
    engine::Button* Buy(const std::string& item) {
        engine::Node* node = Node(kList + item + "/BtnBuy");
        return node ? node->GetComponent<engine::Button>() : nullptr;
    }
    // Watches the stand-in video to its end and closes it.
    bool WatchVideo() {
        std::shared_ptr<AdVideoUI> video;
        // The video opens some frames after the tap, so frames are run until it appears, at most
        // 200 of them.
        for (int i = 0; i < 200 && !video; ++i) {
            app->Frame();
            video = Open<AdVideoUI>();
        }
        if (!video) return false;
        // The margin carries the video past its end; it has to be completed before it is closed,
        // or this returns false and the caller's assertion fails.
        Run(video->SecondsLeft() + 0.2);
        if (!video->Completed()) return false;
        TapIn(*video, AdVideoUI::Paths::CloseBtn);
        return true;
    }
    // Coins (or gems) of the fly effect under the lobby's root.
    template <class T>
    int Flying() {
        int n = 0;
        // Counts only active pieces directly under the lobby's root, so pieces parented elsewhere
        // do not count as flying.
        for (const T* piece : app->Engine().Scenes().FindObjectsOfType<T>(false))
            n += piece->GetNode().ActiveInHierarchy() && piece->GetNode().Parent() == Lobby()->Root();
        return n;
    }
};

TEST_F(StoreTest, each_entry_pays_for_a_video_up_to_its_limit_and_then_is_used_up) {
    BootIntoShop(QuickVideos());
    struct Entry {
        const char* item;
        const char* event;
        int amount;
        // A pointer to member lets one loop read either balance. With the starting values gold
        // goes 200, 300, 400, 500 and gems go 3, 8, 13, 18.
        int Save::*balance;
        const char* counter;
    } entries[] = {
        {"CoinItem", "LogEvent(shp_icon_coin_free)", 100, &Save::gold, "TopArea/Gold/Text"},
        {"GemItem", "LogEvent(shp_icon_diamond_free)", 5, &Save::gem, "TopArea/Gem/Text"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.item);
        const std::string item = std::string(kList) + e.item;
        EXPECT_EQ(TextOf(item + "/biaoqian/Text"), "0/3");
        EXPECT_TRUE(Shown(item + "/biaoqian/tixing"));
        EXPECT_EQ(TextOf(item + "/Icon/Text"), std::to_string(e.amount));
        // On the second pass the coin videos are already used up, so the gem videos alone keep
        // this dot lit.
        EXPECT_TRUE(Shown(kShopDot));
        const int start = SaveModel::GetPlayer().*e.balance;
        for (int use = 1; use <= 3; ++use) {
            SCOPED_TRACE(use);
            EventWatch events;
            Tap(item + "/BtnBuy");
            EXPECT_TRUE(events.Has(e.event));
            EXPECT_FALSE(Buy(e.item)->interactable) << "off while its video is asked for";
            ASSERT_TRUE(WatchVideo());
            EXPECT_TRUE(Buy(e.item)->interactable);
            EXPECT_EQ(SaveModel::GetPlayer().*e.balance, start + use * e.amount);
            EXPECT_EQ(StoredRecord()[e.balance == &Save::gold ? "gold" : "gem"], start + use * e.amount)
                << "stored at once";
            EXPECT_EQ(TextOf(item + "/biaoqian/Text"), std::to_string(use) + "/3");
            // The item's dot stays after the first and second video and goes out with the third.
            EXPECT_EQ(Shown(item + "/biaoqian/tixing"), use < 3);
            // Has to be looked at before the run of three seconds below, while the coins are still
            // in the air. Gems are not checked for flight.
            if (e.balance == &Save::gold) {
                EXPECT_GT(Flying<Gold>(), 0) << "coins fly into the lobby's counter";
            }
            // The balance is already paid and stored here; only the counter's text needs this time
            // to catch up.
            Run(3.0);
            EXPECT_EQ(TextOf(e.counter), std::to_string(start + use * e.amount)) << "the counter counts up to it";
        }
        EventWatch events;
        Tap(item + "/BtnBuy");
        EXPECT_TRUE(events.Has(e.event));
        EXPECT_EQ(Toast(), "Used up");
        EXPECT_FALSE(Open<AdLoadingUI>()) << "no video is asked for";
        EXPECT_FALSE(SDKManager::RewardPending());
        // Leaves time for a late payment to show before the balance is compared again.
        Run(2.5);
        EXPECT_EQ(SaveModel::GetPlayer().*e.balance, start + 3 * e.amount);
    }
    auto* manager = Vorn3D::GameManager::Instance();
    EXPECT_EQ(manager->StoreFreeCoinUsed, 3);
    EXPECT_EQ(manager->StoreFreeGemUsed, 3);
    // The dot is read after an explicit refresh, once both counts stand at their limit of three.
    Lobby()->Refresh();
    EXPECT_FALSE(Shown(kShopDot)) << "no free video of either kind left";

    // A new run offers them all again; nothing of it was stored.
    Boot();
    Tap("BottomArea/ShopBtn");
    EXPECT_EQ(TextOf(std::string(kList) + "CoinItem/biaoqian/Text"), "0/3");
    EXPECT_EQ(TextOf(std::string(kList) + "GemItem/biaoqian/Text"), "0/3");
    EXPECT_TRUE(Shown(kShopDot));
}

TEST_F(StoreTest, a_video_that_does_not_come_gives_the_button_back_and_grants_nothing) {
    game::GameOptions options = QuickVideos();
    options.settings.push_back({"ads.fail_loads", true});
    BootIntoShop(options);
    const std::string item = std::string(kList) + "CoinItem";
    Tap(item + "/BtnBuy");
    EXPECT_FALSE(Buy("CoinItem")->interactable);
    // Derived from the manager's own number of checks and their interval, so the wait follows
    // those constants if they change. The extra half second lets the last check pass.
    Run(SDKManager::kRewardChecks * SDKManager::kRewardCheckSeconds + 0.5);
    EXPECT_FALSE(SDKManager::RewardPending());
    EXPECT_TRUE(Buy("CoinItem")->interactable) << "the button comes back";
    EXPECT_EQ(SaveModel::GetPlayer().gold, 200);
    EXPECT_EQ(TextOf(item + "/biaoqian/Text"), "0/3") << "nothing counted";
    EXPECT_EQ(Vorn3D::GameManager::Instance()->StoreFreeCoinUsed, 0);
    // And it asks again.
    Run(3.0);
    Tap(item + "/BtnBuy");
    // The failed request must leave no trace that blocks a new one: the second tap opens a request
    // and turns the button off again.
    EXPECT_TRUE(SDKManager::RewardPending());
    EXPECT_FALSE(Buy("CoinItem")->interactable);
}

TEST_F(StoreTest, with_consent_declined_a_video_offer_says_at_once_that_no_video_can_come) {
    // Settings outlive a run in this process: the next test starts with the packed consent setting.
    struct RestoreConsent {
        // A destructor also runs when a failed assertion leaves the test early, so the setting is
        // put back in that case too.
        ~RestoreConsent() { engine::Settings::Set(platform::consent::ConsentInformation::kStatusSetting, "not_required"); }
    } restore;
    game::GameOptions options = QuickVideos();
    // This plain run comes first so that the refusal is in the preferences before BootIntoShop
    // starts the game with consent required.
    Boot();
    // The player answered the consent form with no on an earlier run.
    engine::Prefs::SetInt(platform::consent::ConsentInformation::kAnswerKey, 0);
    options.settings.push_back({"consent.status", "required"});
    BootIntoShop(options);
    const std::string item = std::string(kList) + "CoinItem";
    // The second round shows that a refused offer changes nothing: the button still works and
    // gives the same answer.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap(item + "/BtnBuy");
        EXPECT_EQ(Toast(), "No video can be shown: ads were declined.");
        EXPECT_FALSE(Open<AdLoadingUI>()) << "no overlay waits for a video that cannot come";
        EXPECT_FALSE(SDKManager::RewardPending());
        EXPECT_TRUE(Buy("CoinItem")->interactable);
        // Waits past the manager's toast interval before the next tap, and gives a wrongly granted
        // reward time to show up in the balance.
        Run(SDKManager::kNotReadyToastSeconds + 0.5);
        EXPECT_EQ(SaveModel::GetPlayer().gold, 200);
        EXPECT_EQ(TextOf(item + "/biaoqian/Text"), "0/3");
    }
}

}  // namespace
}  // namespace lobby::test
