// The rating prompt through the real game: a player due for it who wins a
// level and goes home finds the pop-up in the lobby, with all five stars lit
// and the finger shown for 2.4 s. Fewer than five stars open the feedback
// mail, five the store page; every answer, "later" included, sends its
// analytics event, is stored under "RateManager" and decides the next ask.
#include <algorithm>

#include "core/profile/LocalPlayer.h"
#include "core/profile/RateManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "lobby/hall/GameManager.h"
#include "lobby/rate/RateUI.h"
#include "platform/url/UrlOpener.h"
#include "play/model/Board.h"
#include "play/win/WinUI.h"
#include "services/analytics/AnalyticsRun.h"
#include "services/analytics/IStaticDelegate.h"
#include "tests/e2e/GamePopUpFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/UIManager.h"

namespace play::test {
namespace {

constexpr const char* kFeedbackMail =
    "mailto:support@vorn-tessel.example?subject=Suggestion%20about%20Vorn%20Tessel%20Bright%20Muse"
    "&body=Hello%20Vorn%20Tessel%20Bright%20Muse%20Team%2C%20%0A";
constexpr const char* kStorePage = "https://vorn-tessel.example/store";

class RatePromptTest : public GamePopUpTest {
protected:
    void TearDown() override {
        IStaticDelegate::_statics().resize(sinks_);
        calls.clear();
        opened.clear();
        GamePopUpTest::TearDown();
    }
    // A player at `level` whose record is stored, booted again into the lobby;
    // links and analytics calls are recorded from then on.
    void BootReturning(int level) {
        Boot();
        TestPlayer().level = level;
        SaveModel::ForceStorageSave();
        Boot();
        ASSERT_TRUE(MainUI::Current());
        platform::UrlOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        sinks_ = IStaticDelegate::_statics().size();
        IStaticDelegate::_statics().push_back(std::make_unique<::test::RecordingStatic>(calls));
    }
    // Back in the lobby from a game, as the win screen's home button leaves.
    void ReturnFromGame() {
        Vorn3D::GameManager::Instance()->showInterstitial = true;
        MainUI::Create();
        Run(2.0);
    }
    bool Shown(const UIBase& ui, const std::string& path) {
        engine::Node* node = ui.FindAChild(path);
        return node != nullptr && node->ActiveSelf();
    }
    // The lit stars, as a string of 1 (on) and 0 (off).
    std::string Lit(const UIBase& ui) {
        std::string lit;
        for (int i = 0; i < RateUI::kStars; ++i) {
            const bool on = Shown(ui, RateUI::Paths::Star(i) + "/on");
            const bool off = Shown(ui, RateUI::Paths::Star(i) + "/off");
            lit += on == off ? '?' : on ? '1' : '0';
        }
        return lit;
    }
    nlohmann::json StoredRate() { return nlohmann::json::parse(engine::Prefs::GetString("RateManager", "{}")); }
    // The analytics calls of the answers.
    std::vector<std::string> Reviews() {
        std::vector<std::string> out;
        for (const auto& call : calls)
            if (call.find("ia_review_") != std::string::npos) out.push_back(call);
        return out;
    }

    std::vector<std::string> opened;
    std::vector<std::string> calls;

private:
    std::size_t sinks_ = 1;
};

TEST_F(RatePromptTest, a_due_player_back_from_a_won_level_is_asked_and_three_stars_send_the_feedback_mail) {
    BootReturning(6);
    EXPECT_FALSE(Open<RateUI>()) << "never right after start-up";
    // One match wins the level, so the trip through the game stays short.
    engine::Prefs::SetInt("StepDone", 1);
    PlayFromLobby();
    ASSERT_TRUE(Screen());
    const auto pair = Screen()->BoardModel().LinkablePairs().front();
    TapPair(pair);
    Run(4.0);
    std::shared_ptr<WinUI> win;
    ASSERT_TRUE(UIManager::TryGetAView(win)) << "the level was won";
    EXPECT_FALSE(Open<RateUI>());
    // The claim buttons fade in, then take taps.
    for (int i = 0; i < 120; ++i) {
        auto* group = win->FindAChild<engine::CanvasGroup>("Content/SpinnerContent");
        if (group != nullptr && group->alpha >= 1 && group->blocksRaycasts) break;
        app->Frame();
    }
    Tap(*win, "Content/SpinnerContent/NothanksBtn");
    Run(3.0);
    EXPECT_TRUE(Shown(*win, "Content/Buttons")) << "claimed";
    EXPECT_TRUE(Shown(*win, "Content/Buttons/BackBtn")) << "claimed";
    Tap(*win, "Content/Buttons/BackBtn");
    std::shared_ptr<RateUI> rate;
    for (int i = 0; i < 100 && !rate; ++i) {
        app->Frame();
        rate = Open<RateUI>();
    }
    ASSERT_TRUE(MainUI::Current()) << "home in the lobby";
    ASSERT_TRUE(rate) << "due at level 7 with no answer yet, once the lobby's loading panel has gone";

    EXPECT_EQ(TextOf(*rate, RateUI::Paths::Title), "Enjoy Bright Muse");
    EXPECT_EQ(TextOf(*rate, RateUI::Paths::BtnSubmitText), "SUBMIT");
    EXPECT_EQ(TextOf(*rate, RateUI::Paths::BtnLaterText), "LATER");
    EXPECT_EQ(Lit(*rate), "11111") << "all five stars at the start";
    EXPECT_EQ(rate->star, 5);
    EXPECT_TRUE(Shown(*rate, RateUI::Paths::GuideFinger));
    Run(2.0);
    EXPECT_TRUE(Shown(*rate, RateUI::Paths::GuideFinger));
    Shot("rate_ui.png");
    Run(0.5);
    EXPECT_FALSE(Shown(*rate, RateUI::Paths::GuideFinger)) << "the finger goes after 2.4 s";

    Tap(*rate, RateUI::Paths::Star(0));
    EXPECT_EQ(Lit(*rate), "10000");
    Tap(*rate, RateUI::Paths::Star(2));
    EXPECT_EQ(Lit(*rate), "11100");
    EXPECT_EQ(rate->star, 3);
    Shot("rate_ui_three_stars.png");

    // Taps in the frame before the root goes change nothing.
    engine::Node* submit = rate->FindAChild(RateUI::Paths::BtnSubmit);
    ASSERT_NE(submit, nullptr);
    engine::UiSystem::Tap(*submit);
    engine::UiSystem::Tap(*submit);
    app->Frame();
    rate->OnClickLater();
    Run(0.3);
    EXPECT_FALSE(Open<RateUI>()) << "an answer closes the pop-up";
    EXPECT_EQ(opened, std::vector<std::string>{kFeedbackMail}) << "one mail, however often it was tapped";
    EXPECT_EQ(Reviews(), std::vector<std::string>{"LogEvent(ia_review_3, pos, \"7\")"});
    const auto stored = StoredRate();
    EXPECT_EQ(stored["lastScore"], 3);
    EXPECT_EQ(stored["lastActionLevel"], 7);
    EXPECT_EQ(stored["rated"], false);
    EXPECT_EQ(stored["lastActionTimeStr"].get<std::string>().size(), 14u);

    ReturnFromGame();
    EXPECT_FALSE(Open<RateUI>()) << "three stars wait 72 hours";
}

TEST_F(RatePromptTest, five_stars_open_the_store_page_and_the_player_is_never_asked_again) {
    BootReturning(9);
    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ReturnFromGame();
    auto rate = Open<RateUI>();
    ASSERT_TRUE(rate);
    Tap(*rate, RateUI::Paths::BtnSubmit);
    Run(0.3);
    EXPECT_FALSE(Open<RateUI>());
    EXPECT_EQ(opened, std::vector<std::string>{kStorePage});
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("Device.RequestStoreReview()") != std::string::npos; }),
              lines.end());
    EXPECT_EQ(Reviews(), std::vector<std::string>{"LogEvent(ia_review_5, pos, \"9\")"});
    EXPECT_EQ(StoredRate()["rated"], true);

    // Not after a restart either: the record comes back from the store.
    Boot();
    ASSERT_TRUE(MainUI::Current());
    EXPECT_TRUE(Pavane::Quillet::Model::LocalPlayer::Instance()->rateManager.rated);
    ReturnFromGame();
    EXPECT_FALSE(Open<RateUI>());
}

TEST_F(RatePromptTest, later_asks_again_at_the_next_return_below_level_20_and_waits_a_day_from_it) {
    struct Case {
        int level;
        bool askedAgain;
    };
    for (const Case row : {Case{12, true}, Case{25, false}}) {
        SCOPED_TRACE("later at level " + std::to_string(row.level));
        BootReturning(row.level);
        ReturnFromGame();
        auto rate = Open<RateUI>();
        ASSERT_TRUE(rate);
        Tap(*rate, RateUI::Paths::BtnLater);
        Run(0.3);
        EXPECT_FALSE(Open<RateUI>());
        EXPECT_TRUE(opened.empty()) << "later opens nothing";
        EXPECT_EQ(Reviews(), std::vector<std::string>{"LogEvent(ia_review_N, pos, \"" + std::to_string(row.level) + "\")"});
        EXPECT_EQ(StoredRate()["lastScore"], -1);
        EXPECT_EQ(StoredRate()["lastActionLevel"], row.level);
        ReturnFromGame();
        EXPECT_EQ(static_cast<bool>(Open<RateUI>()), row.askedAgain);
        TearDown();
        SetUp();
    }
}

TEST_F(RatePromptTest, below_level_5_the_player_is_never_asked) {
    BootReturning(4);
    ReturnFromGame();
    EXPECT_FALSE(Open<RateUI>());
    EXPECT_TRUE(MainUI::Current());
}

}  // namespace
}  // namespace play::test
