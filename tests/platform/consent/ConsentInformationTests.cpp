// The consent stand-in: the status from the region setting and a kept answer,
// the form shown only while consent is required, and one answer per request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "platform/consent/ConsentInformation.h"

namespace {

using platform::consent::ConsentFormRequest;
using platform::consent::ConsentInformation;
using platform::consent::ConsentStatus;

// Checks how the consent status follows from a setting and a stored answer, and how the form step
// turns a required consent into an obtained one. Settings, stored answer and consent state outlive
// a test, so Fresh() clears all three before and after. The tests call Update() after changing the
// setting and before reading the status. The form tests install a presenter that only records its
// requests, then answer or fail them by hand.
class ConsentTest : public ::testing::Test {
protected:
    ConsentTest() { Fresh(); }
    ~ConsentTest() override { Fresh(); }
    static void Fresh() {
        engine::Settings::Reset();
        // Reset() leaves the stored answer in place, so it has to be deleted separately.
        engine::Prefs::DeleteKey(ConsentInformation::kAnswerKey);
        ConsentInformation::Reset();
    }
    // Runs the form step; the error it called back with so far, or none while it waits.
    std::optional<std::string> Gather() {
        // A value left from an earlier call would trip the check in the callback and pass for this
        // request's answer.
        gathered.reset();
        // The callback may run long after Gather() has returned, so it writes to a member and not
        // to a local.
        ConsentInformation::LoadAndShowConsentFormIfRequired([this](const std::string& error) {
            EXPECT_FALSE(gathered) << "one answer per request";
            gathered = error;
        });
        return gathered;
    }
    // Empty while the form waits, an empty string once the step ended without error, and a text
    // when it failed.
    std::optional<std::string> gathered;
    std::vector<ConsentFormRequest> shown;
};

struct RegionCase {
    const char* setting;  // nullptr: none
    std::optional<int> storedAnswer;
    ConsentStatus status;
    bool canRequestAds;
    bool region;
};

class ConsentRegion : public ConsentTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(ConsentRegion, the_status_comes_from_the_setting_and_the_kept_answer) {
    const auto& c = GetParam();
    // With nullptr the setting stays unset, which the first case expects to mean that consent is
    // not required.
    if (c.setting) engine::Settings::Set(ConsentInformation::kStatusSetting, c.setting);
    if (c.storedAnswer) engine::Prefs::SetInt(ConsentInformation::kAnswerKey, *c.storedAnswer);
    ConsentInformation::Update();
    EXPECT_EQ(ConsentInformation::Status(), c.status);
    EXPECT_EQ(ConsentInformation::CanRequestAds(), c.canRequestAds);
    EXPECT_EQ(ConsentInformation::InConsentRegion(), c.region);
}

// Answering and agreeing are separate: under "required" a stored 0 gives Obtained but no ads.
// "obtained" without a stored answer allows ads, and a stored 0 overrides that. Under
// "not_required" the same 0 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentRegion,
    ::testing::Values(RegionCase{nullptr, std::nullopt, ConsentStatus::NotRequired, true, false},
                      RegionCase{"not_required", 0, ConsentStatus::NotRequired, true, false},
                      RegionCase{"required", std::nullopt, ConsentStatus::Required, false, true},
                      RegionCase{"required", 1, ConsentStatus::Obtained, true, true},
                      RegionCase{"required", 0, ConsentStatus::Obtained, false, true},
                      RegionCase{"obtained", std::nullopt, ConsentStatus::Obtained, true, true},
                      RegionCase{"obtained", 0, ConsentStatus::Obtained, false, true},
                      // A mistyped setting asks the player rather than assuming consent.
                      RegionCase{"yes please", std::nullopt, ConsentStatus::Required, false, true}));

TEST_F(ConsentTest, the_form_shows_only_while_required_and_keeps_the_answer) {
    // Returning true says that the form opened, so the request stays pending until one of its
    // callbacks runs.
    ConsentInformation::SetFormPresenter([this](const ConsentFormRequest& request) {
        shown.push_back(request);
        return true;
    });
    ConsentInformation::Update();
    EXPECT_EQ(Gather(), "") << "not required: at once, without a form";
    EXPECT_TRUE(shown.empty());

    engine::Settings::Set(ConsentInformation::kStatusSetting, "required");
    ConsentInformation::Update();
    EXPECT_EQ(Gather(), std::nullopt) << "waits for the player";
    ASSERT_EQ(shown.size(), 1u);
    // A refusal completes the step without an error: the callback gets an empty string, and ads
    // stay off.
    shown[0].onAnswered(false);
    EXPECT_EQ(gathered, "");
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    // The default of -1 tells a missing key from a stored refusal, which is 0.
    EXPECT_EQ(engine::Prefs::GetInt(ConsentInformation::kAnswerKey, -1), 0);

    // Drops the state in memory. The setting still says "required", so Obtained can only come from
    // the stored 0.
    ConsentInformation::Reset();
    ConsentInformation::Update();
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Obtained) << "a later start remembers";
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
}

TEST_F(ConsentTest, a_form_that_cannot_be_shown_reports_an_error_once_and_consent_stays_required) {
    engine::Settings::Set(ConsentInformation::kStatusSetting, "required");
    ConsentInformation::Update();
    auto error = Gather();
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->empty()) << "no presenter";
    EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Required);

    // A form that opens, fails, and is then answered anyway calls back once, with the failure.
    ConsentInformation::SetFormPresenter([this](const ConsentFormRequest& request) {
        shown.push_back(request);
        return true;
    });
    std::vector<std::string> results;
    // Collects into a list, so a second call would show as a second entry.
    ConsentInformation::LoadAndShowConsentFormIfRequired([&](const std::string& e) { results.push_back(e); });
    ASSERT_EQ(shown.size(), 1u);
    shown[0].onFailed("closed");
    // The failure has already settled this request, so the answer must not call back again.
    shown[0].onAnswered(true);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "closed");
}

}  // namespace
